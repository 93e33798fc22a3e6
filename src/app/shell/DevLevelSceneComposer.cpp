/*
 * Adds one level to the developer scene on its way to the wrapped composer; other scenes, and runs
 * with an empty level path, pass straight through. Compose finds the controller, loads and checks
 * the template, instantiates it, registers its root item and then calls the inner Compose. Each
 * check throws before the inner composer has seen the scene.
 */
#include "app/shell/DevLevelSceneComposer.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/dev/DevLevelsController.h"
#include "game/levels/items/LevelItem.h"

#include <stdexcept>
#include <vector>

namespace Quillmont::Project::Game {

DevLevelSceneComposer::DevLevelSceneComposer(Engine::ISceneComposer& inner, Engine::AssetStore& assets,
    std::string scenePath, std::string levelPath)
    : _inner(inner)
    , _assets(assets)
    , _scenePath(std::move(scenePath))
    , _levelPath(std::move(levelPath))
{
}

void DevLevelSceneComposer::Compose(Engine::Scene& scene)
{
    if (scene.Path() == _scenePath && !_levelPath.empty()) {
        PulpBlitz::Game::DevLevelsController* levels = nullptr;
        // The search ends at the first controller found; passing true includes inactive objects.
        for (std::size_t i = 0; i < scene.RootCount() && levels == nullptr; ++i) {
            levels = scene.GetRoot(i).GetComponentInChildren<PulpBlitz::Game::DevLevelsController>(true);
        }
        if (levels == nullptr) {
            throw std::runtime_error(
                _assets.FileNameOf(_scenePath) + ": the developer scene has no DevLevelsController");
        }
        std::shared_ptr<Engine::Template> level = _assets.Load<Engine::Template>(_levelPath);
        // A scene file can also load as a Template, so IsScene turns it away here.
        if (level == nullptr || level->IsScene()) {
            throw std::runtime_error(
                _assets.FileNameOf(_levelPath) + ": --dev-level: not a level template (see the errors above)");
        }
        std::vector<Engine::ContentError> errors;
        const std::vector<Engine::SceneObject*> roots = Engine::InstantiateHeld(*level, scene, &errors);
        // Only the first content error is reported, and it stops the load before the roots are
        // used.
        if (!errors.empty()) {
            throw std::runtime_error(errors.front().ToString());
        }
        auto* item = roots.empty() ? nullptr : roots.front()->GetComponent<PulpBlitz::Game::LevelItem>();
        if (item == nullptr) {
            throw std::runtime_error(
                _assets.FileNameOf(_levelPath) + ": --dev-level: the template has no LevelItem at its root");
        }
        // This must precede the inner Compose, so the controller already holds the level when the
        // context is composed.
        levels->AddDevLevelItem(*item);
    }
    _inner.Compose(scene);
}

void DevLevelSceneComposer::TearDown(Engine::Scene& scene)
{
    _inner.TearDown(scene);
}

} // namespace Quillmont::Project::Game
