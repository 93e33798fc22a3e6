#pragma once

#include "app/shell/GameTypes.h"
#include "app/shell/LaunchOptions.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/di/ContextComposer.h"
#include "engine/runtime/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Quillmont::Testing {

/// Loads the showcase scene from the game's own content into the current world, the way
/// `--showcase` does (by its path in the build list, with every game type registered), so
/// tests drive the real scene file. The engine systems it needs (renderer, input, UI) are the
/// test's to create first.
class ShowcaseLoader {
public:
    explicit ShowcaseLoader(Engine::World& world)
        : _assets(PB_CONTENT_DIR, Register(_components), Register(_types))
        , _scenes(_assets)
        , _manager(world, _scenes, _composer)
    {
    }

    /// Loads the scene now; a failure names what went wrong.
    ::testing::AssertionResult Load()
    {
        if (!_scenes.Error().empty()) {
            return ::testing::AssertionFailure() << _scenes.Error();
        }
        for (int i = 0; i < _scenes.SceneCount(); ++i) {
            if (_scenes.ScenePath(i) == Project::Game::ShowcaseScenePath) {
                if (!_manager.LoadScene(i)) {
                    return ::testing::AssertionFailure() << "the showcase scene did not load (see the log)";
                }
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "the build list has no " << Project::Game::ShowcaseScenePath;
    }

    /// The object at `path` ("ShowcaseUi/Panel/Button") from a root of the active scene, or
    /// nullptr.
    [[nodiscard]] static Engine::SceneObject* Find(Engine::World& world, std::string_view path)
    {
        const std::size_t slash = path.find('/');
        Engine::SceneObject* root = world.ActiveScene().FindRoot(path.substr(0, slash));
        if (root == nullptr || slash == std::string_view::npos) {
            return root;
        }
        return root->Find(path.substr(slash + 1));
    }

private:
    static Engine::ComponentRegistry& Register(Engine::ComponentRegistry& registry)
    {
        Project::Game::RegisterComponents(registry);
        return registry;
    }
    static Engine::AssetTypeRegistry& Register(Engine::AssetTypeRegistry& registry)
    {
        Project::Game::RegisterAssetTypes(registry);
        return registry;
    }

    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _types;
    Engine::AssetStore _assets;
    Engine::Di::ContextComposer _composer;
    Engine::ContentSceneSource _scenes;
    Engine::SceneManager _manager;
};

} // namespace Quillmont::Testing
