/*
 * Turns scene load requests into scene switches. StartLoad asks the source for a prepared scene
 * and queues an operation in `_pending`; EndOfFrame later picks one that is ready and allowed,
 * while LoadScene takes its own back out and switches at once. Both paths meet in Activate, which
 * clears the old scenes in replace mode, then builds, composes and releases the new one. Callers
 * follow the outcome through the shared operation or the events.
 */
#include "engine/scene/SceneManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

SceneManager* SceneManager::_current = nullptr;

float SceneLoadOperation::Progress() const
{
    // Reading covers the first 0.9, so half-read content shows 0.45; the last step to 1 comes when
    // Activate sets `_done`.
    if (_done) {
        return 1.0f;
    }
    if (!_prepared) {
        return 0.0f;
    }
    return _prepared->IsReady() ? 0.9f : std::min(0.9f, 0.9f * _prepared->Progress());
}

SceneManager::SceneManager(World& world, ISceneSource& source, ISceneComposer& composer)
    : _world(world)
    , _source(source)
    , _composer(composer)
{
    _current = this;
    // Without a runtime nothing is registered, so EndOfFrame has to be called by the owner.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->GetLoop().AddSystem(*this);
    }
}

SceneManager::~SceneManager()
{
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->GetLoop().RemoveSystem(*this);
    }
    // A manager constructed later may have taken over `_current`; its registration must survive
    // this destructor.
    if (_current == this) {
        _current = nullptr;
    }
}

SceneManager& SceneManager::Current()
{
    assert(_current != nullptr && "No scene manager is running");
    return *_current;
}

int SceneManager::ActiveSceneBuildIndex() const
{
    return _world.ActiveScene().BuildIndex();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, ELoadSceneMode mode)
{
    return StartLoad(buildIndex, mode, false);
}

std::shared_ptr<SceneLoadOperation> SceneManager::StartLoad(int buildIndex, ELoadSceneMode mode, bool immediate)
{
    std::shared_ptr<IPreparedScene> prepared = _source.Prepare(buildIndex, immediate);
    if (!prepared) {
        spdlog::error("Scene with build index {} is not in the build list", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_buildIndex = buildIndex;
    operation->_mode = mode;
    operation->_prepared = std::move(prepared);
    _pending.push_back(operation);
    return operation;
}

bool SceneManager::LoadScene(int buildIndex)
{
    auto operation = StartLoad(buildIndex, ELoadSceneMode::SINGLE, true);
    if (!operation) {
        return false;
    }
    // StartLoad has queued the operation; left there, EndOfFrame would activate it a second time.
    std::erase(_pending, operation);
    return Activate(*operation);
}

void SceneManager::EndOfFrame()
{
    // One switch per frame, in request order; later requests wait for the next frame.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        std::shared_ptr<SceneLoadOperation> operation = _pending[i];
        if (!operation->_error.empty()) {
            continue;
        }
        if (operation->_allowActivation && operation->_prepared->IsReady()) {
            // Dequeued before Activate because its listeners may request further loads, which
            // append to `_pending`. The local shared pointer keeps the operation alive.
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            Activate(*operation);
            return;
        }
        // A held load blocks the ones behind it, as scenes switch in request order.
        if (!operation->_allowActivation) {
            return;
        }
    }
}

bool SceneManager::Activate(SceneLoadOperation& operation)
{
    const std::string path = _source.ScenePath(operation._buildIndex);
    if (operation._mode == ELoadSceneMode::SINGLE) {
        // Collected first, since unloading removes scenes from the list being indexed.
        std::vector<Scene*> old;
        for (std::size_t i = 0; i < _world.SceneCount(); ++i) {
            Scene& scene = _world.GetScene(i);
            if (!scene.IsPersistent()) {
                old.push_back(&scene);
            }
        }
        for (Scene* scene : old) {
            _composer.TearDown(*scene);
        }
        for (Scene* scene : old) {
            // Copied out because UnloadScene ends the scene's lifetime.
            const int index = scene->BuildIndex();
            const std::string oldPath = scene->Path();
            _world.UnloadScene(*scene);
            // The notification carries a stand-in: the scene's objects are gone already.
            Scene gone(index, oldPath, false);
            onSceneUnloaded.Invoke(gone);
        }
    }
    Scene& scene = _world.CreateScene(operation._buildIndex, path);
    // Made active before Build, so parentless objects created meanwhile through the world land in
    // the new scene. An additive load leaves the active scene alone.
    if (operation._mode == ELoadSceneMode::SINGLE) {
        _world.SetActiveScene(scene);
    }
    std::string error = operation._prepared->Build(scene);
    if (error.empty()) {
        // Compose reports failure by throwing, Build by returning text; both end up in `error`.
        try {
            _composer.Compose(scene);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        operation._error = error;
        spdlog::error("{}", error);
        onLoadFailed.Invoke(error);
        return false;
    }
    // Released only after Build and Compose succeed, so the first `Awake` finds the objects and
    // their context in place.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        _world.Release(scene.GetRoot(i));
    }
    // Set before the event so that listeners see a finished load; code in `Awake` still sees it
    // unfinished.
    operation._done = true;
    spdlog::info("SceneManager -> Loaded -> buildIndex = {} path = {}", scene.BuildIndex(), scene.Path());
    onSceneLoaded.Invoke(scene, operation._mode);
    return true;
}

} // namespace Quillmont::Engine
