/*
 * Counts the JSON files under a content root, then builds a set of engine modules on the stack and
 * runs the asset store's validation while they are alive. The physics layer table is read first,
 * because the physics world is constructed from it. Problems from both steps land in one report,
 * layer table errors ahead of asset errors.
 */
#include "ContentValidator.h"

#include "app/shell/GameTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/VirtualClock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace Quillmont::Tools::ValidateContent {

namespace {
// Read by the physics module at start-up, not an asset.
constexpr const char* LayersPath = "Physics/Layers";

// Returns the last folder name of the root, used as the prefix in layer table messages. A trailing
// separator leaves the filename empty, so "game/Content/" is first cut to "game/Content" and gives
// "Content", the same as without the slash.
std::string RootName(const std::filesystem::path& root)
{
    std::filesystem::path trimmed = root;
    if (!trimmed.has_filename()) {
        trimmed = trimmed.parent_path();
    }
    return trimmed.filename().generic_string();
}
} // namespace

ValidationReport ValidateContentFolder(const std::filesystem::path& contentRoot)
{
    ValidationReport report;
    std::error_code failure;
    // With the error_code overloads, a missing root or failed step ends the loop instead of
    // throwing, leaving the count at what was reached.
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, std::filesystem::directory_options::skip_permission_denied, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            ++report.fileCount;
        }
    }

    // The engine modules a headless game run has, so every component reads as in the game.
    Engine::Runtime runtime(std::make_unique<Engine::VirtualClock>());
    runtime.SetDeterministic(true);
    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    Project::Game::RegisterComponents(components);
    Project::Game::RegisterAssetTypes(assetTypes);

    const std::filesystem::path layersFile = contentRoot / (std::string(LayersPath) + ".json");
    const std::string layersName = RootName(contentRoot) + "/" + LayersPath + ".json";
    Engine::PhysicsLayers layers;
    // A root that is not a directory matches neither branch, so no layer table error is added and
    // the layers stay default-constructed.
    if (std::filesystem::is_regular_file(layersFile, failure)) {
        std::ifstream in(layersFile);
        std::stringstream text;
        text << in.rdbuf();
        layers = Engine::PhysicsLayers::Parse(text.str(), layersName, report.errors);
    } else if (std::filesystem::is_directory(contentRoot, failure)) {
        report.errors.push_back(layersName + ": no such file (the game does not start without its layer table)");
    }
    // Declared after the runtime, these modules are destroyed before it, in reverse order, once
    // validation has returned.
    Engine::Input input;
    Engine::PhysicsWorld physics(std::move(layers));
    Engine::TweenRunner tweens;
    Engine::AnimationSystem animation;
    Engine::UiSystem ui;
    Engine::NullAudioOutput audio;
    Engine::Renderer renderer(std::make_unique<Engine::NullRenderDevice>());

    for (const Engine::ContentError& error : Engine::AssetStore::ValidateAll(contentRoot, components, assetTypes, {LayersPath})) {
        report.errors.push_back(error.ToString());
    }
    return report;
}

} // namespace Quillmont::Tools::ValidateContent
