#pragma once

#include "core/singletons/AutoCreateSingleton.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneManager.h"

#include <vector>

namespace Quillmont::Tools {

/// Runs routines for plain objects in two groups: scene routines, stopped when a scene
/// replaces the current one, and global routines, which run until stopped. Lives for the run.
class RoutinesController : public AutoCreateSingleton<RoutinesController> {
public:
    Engine::RoutineHandle StartSceneRoutine(Engine::Routine routine);
    bool StopSceneRoutine(Engine::RoutineHandle handle);
    void StopSceneRoutines();
    Engine::RoutineHandle StartGlobalRoutine(Engine::Routine routine);
    bool StopGlobalRoutine(Engine::RoutineHandle handle);
    void StopGlobalRoutines();

    void Awake() override;
    void OnDestroy() override;
    void OnSceneLoaded(Engine::Scene& scene, Engine::ELoadSceneMode mode);
    void OnSceneUnloaded(Engine::Scene& scene);

private:
    static bool StopRoutine(std::vector<Engine::RoutineHandle>& list, Engine::RoutineHandle handle);
    static void StopRoutines(std::vector<Engine::RoutineHandle>& list);

    std::vector<Engine::RoutineHandle> _sceneRoutines;
    std::vector<Engine::RoutineHandle> _globalRoutines;
};

} // namespace Quillmont::Tools
