#pragma once

#include "engine/scene/ISceneComposer.h"

#include <string>

namespace Quillmont::Engine {
class AssetStore;
}

namespace Quillmont::Project::Game {

/// Puts the command line's developer level into the developer game scene: when the scene at
/// `scenePath` has been built, and before its context is composed, a held copy of the level
/// template at `levelPath` joins the scene and is handed to the scene's developer levels
/// controller as a scene level. Every other step goes to `inner` unchanged. A level that does not
/// load, has no `LevelItem` at its root, or a scene without a developer levels controller fails
/// the scene load with a message naming the path.
class DevLevelSceneComposer final : public Engine::ISceneComposer {
public:
    /// All three must outlive the composer.
    DevLevelSceneComposer(Engine::ISceneComposer& inner, Engine::AssetStore& assets, std::string scenePath,
        std::string levelPath);

    void Compose(Engine::Scene& scene) override;
    void TearDown(Engine::Scene& scene) override;

private:
    Engine::ISceneComposer& _inner;
    Engine::AssetStore& _assets;
    std::string _scenePath;
    std::string _levelPath;
};

} // namespace Quillmont::Project::Game
