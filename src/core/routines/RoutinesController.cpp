/*
 * Starts and stops routines on the engine scheduler while recording each handle in the list of its
 * group. The public methods only choose a list; the static helpers do the work for both groups.
 * Once registered, the instance listens for scene events, and a single-mode load empties the scene
 * list while the global one is left alone.
 */
#include "core/routines/RoutinesController.h"

#include "engine/routine/Scheduler.h"

#include <algorithm>

namespace Quillmont::Tools {

void RoutinesController::Awake()
{
    AutoCreateSingleton::Awake();
    // The base call destroys the object of a duplicate, which must not be kept across loads or
    // subscribe as well.
    if (IsRegistered()) {
        SetAsDontDestroy();
        if (Engine::SceneManager* scenes = Engine::SceneManager::TryCurrent()) {
            _subscriptions.Subscribe(scenes->onSceneLoaded, this, &RoutinesController::OnSceneLoaded);
            _subscriptions.Subscribe(scenes->onSceneUnloaded, this, &RoutinesController::OnSceneUnloaded);
        }
    }
}

void RoutinesController::OnDestroy()
{
    _subscriptions.Clear();
    AutoCreateSingleton::OnDestroy();
}

Engine::RoutineHandle RoutinesController::StartRoutine(RoutinesController& host,
    std::vector<Engine::RoutineHandle>& list, Engine::Routine routine)
{
    const Engine::Scheduler& scheduler = Engine::Scheduler::Current();
    // Ended handles go before the new one is added: three held with two ended become one, then
    // two.
    std::erase_if(list, [&scheduler](Engine::RoutineHandle held) { return !scheduler.IsRunning(held); });
    const Engine::RoutineHandle handle = Engine::StartRoutine(host, std::move(routine));
    list.push_back(handle);
    return handle;
}

Engine::RoutineHandle RoutinesController::StartSceneRoutine(Engine::Routine routine)
{
    return StartRoutine(*this, _sceneRoutines, std::move(routine));
}

bool RoutinesController::StopSceneRoutine(Engine::RoutineHandle handle)
{
    return StopRoutine(_sceneRoutines, handle);
}

void RoutinesController::StopSceneRoutines()
{
    StopRoutines(_sceneRoutines);
}

Engine::RoutineHandle RoutinesController::StartGlobalRoutine(Engine::Routine routine)
{
    return StartRoutine(*this, _globalRoutines, std::move(routine));
}

bool RoutinesController::StopGlobalRoutine(Engine::RoutineHandle handle)
{
    return StopRoutine(_globalRoutines, handle);
}

void RoutinesController::StopGlobalRoutines()
{
    StopRoutines(_globalRoutines);
}

bool RoutinesController::StopRoutine(std::vector<Engine::RoutineHandle>& list, Engine::RoutineHandle handle)
{
    auto it = std::find(list.begin(), list.end(), handle);
    if (it == list.end()) {
        // A handle of the other group is not found here, so its routine keeps running.
        return false;
    }
    Engine::StopRoutine(*it);
    list.erase(it);
    return true;
}

void RoutinesController::StopRoutines(std::vector<Engine::RoutineHandle>& list)
{
    // Stopping may run destructors that start or stop routines; work on a copy.
    std::vector<Engine::RoutineHandle> stopping;
    // The swap empties the group's list first, so a routine started during the loop is recorded
    // there and outlives this pass.
    stopping.swap(list);
    for (Engine::RoutineHandle handle : stopping) {
        if (!handle.IsEmpty()) {
            Engine::StopRoutine(handle);
        }
    }
}

void RoutinesController::OnSceneLoaded(Engine::Scene& /*scene*/, Engine::ELoadSceneMode mode)
{
    // Loads in another mode leave the scene routines running.
    if (mode == Engine::ELoadSceneMode::SINGLE) {
        StopRoutines(_sceneRoutines);
    }
}

void RoutinesController::OnSceneUnloaded(Engine::Scene& /*scene*/)
{
}

} // namespace Quillmont::Tools
