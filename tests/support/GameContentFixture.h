#pragma once

#include "EngineFixture.h"
#include "ScratchContentFolder.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/slicing/SlicingSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A headless engine for tests of the game's parts built as content: frames and physics steps
/// of `STEP` seconds (one step a frame), a tween runner, the game's component and asset
/// registries (fixtures add their test kinds to them), and an asset store over a fresh content
/// folder of the running test, which tests fill with `Write` and `Copy`.
class GameContentFixture : public Engine::Testing::EngineFixture {
protected:
    static constexpr float STEP = 0.02f;

    /// `scratchName` names the per-process scratch folder ("pb_level_tests").
    explicit GameContentFixture(const std::string& scratchName)
        : _content(scratchName)
    {
        GetClock().SetFrameSeconds(STEP);
        GetTime().SetFixedDeltaTime(STEP);
        physics = std::make_unique<Engine::PhysicsWorld>();
        tweens = std::make_unique<Engine::TweenRunner>();
        slicing = std::make_unique<Engine::SlicingSystem>(GetRuntime());
        Project::Game::RegisterComponents(components);
        Project::Game::RegisterAssetTypes(assetTypes);
        store = std::make_unique<Engine::AssetStore>(_content.Root(), components, assetTypes);
    }
    ~GameContentFixture() override
    {
        store.reset();
        tweens.reset();
    }

    /// Writes `text` to `<path>.json` in the content folder.
    void Write(const std::string& path, const std::string& text) { _content.Write(path, text); }
    /// Copies a file or folder (from tests/data or content/) to `to` in the content folder.
    void Copy(const std::filesystem::path& from, const std::string& to) { _content.Copy(from, to); }

    /// A copy of the template at `path`, or nullptr when none was made; fails the test on any
    /// content error and throws when there is no template. The template is kept for the test.
    Engine::SceneObject* InstantiateOrNull(const std::string& path) { return InstantiateOrNull(*store, path, _templates); }
    /// A copy of the template at `path`; fails the test on any content error and throws when
    /// no copy was made.
    Engine::SceneObject& Instantiate(const std::string& path) { return Instantiate(*store, path, _templates); }

public:
    /// The same from any store, keeping the loaded template in `kept`.
    static Engine::SceneObject* InstantiateOrNull(Engine::AssetStore& from, const std::string& path,
        std::vector<std::shared_ptr<Engine::Template>>& kept)
    {
        std::vector<Engine::ContentError> errors;
        auto asset = std::dynamic_pointer_cast<Engine::Template>(from.LoadAsset(path, &errors));
        ReportErrors(errors);
        if (asset == nullptr) {
            throw std::runtime_error("no template at " + path);
        }
        kept.push_back(asset);
        Engine::SceneObject* root = Engine::Instantiate(*asset, nullptr, &errors);
        ReportErrors(errors);
        return root;
    }
    static Engine::SceneObject& Instantiate(Engine::AssetStore& from, const std::string& path,
        std::vector<std::shared_ptr<Engine::Template>>& kept)
    {
        Engine::SceneObject* root = InstantiateOrNull(from, path, kept);
        if (root == nullptr) {
            throw std::runtime_error("no copy of " + path);
        }
        return *root;
    }

protected:
    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::PhysicsWorld> physics;
    std::unique_ptr<Engine::TweenRunner> tweens;
    std::unique_ptr<Engine::SlicingSystem> slicing;
    std::unique_ptr<Engine::AssetStore> store;

private:
    static void ReportErrors(const std::vector<Engine::ContentError>& errors)
    {
        for (const Engine::ContentError& error : errors) {
            ADD_FAILURE() << error.ToString();
        }
    }

    Engine::Testing::ScratchContentFolder _content;
    std::vector<std::shared_ptr<Engine::Template>> _templates;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
