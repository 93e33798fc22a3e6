#pragma once

#include "core/singletons/AutoCreateSingleton.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneManager.h"

#include <cstddef>
#include <vector>

namespace Quillmont::Tools {

/// Runs routines for plain objects in two groups: scene routines, stopped when a scene
/// replaces the current one, and global routines, which run until stopped. Lives for the run.
/// Each group keeps the handles of its running routines; a routine that has ended leaves its
/// list at the group's next start, so a scene that lives for the whole run does not grow it.
class RoutinesController : public AutoCreateSingleton<RoutinesController> {
public:
    Engine::RoutineHandle StartSceneRoutine(Engine::Routine routine);
    bool StopSceneRoutine(Engine::RoutineHandle handle);
    void StopSceneRoutines();
    Engine::RoutineHandle StartGlobalRoutine(Engine::Routine routine);
    bool StopGlobalRoutine(Engine::RoutineHandle handle);
    void StopGlobalRoutines();
    /// Handles held (running routines, and ended ones not yet dropped).
    [[nodiscard]] std::size_t SceneRoutinesCount() const { return _sceneRoutines.size(); }
    [[nodiscard]] std::size_t GlobalRoutinesCount() const { return _globalRoutines.size(); }

    void Awake() override;
    void OnDestroy() override;
    void OnSceneLoaded(Engine::Scene& scene, Engine::ELoadSceneMode mode);
    void OnSceneUnloaded(Engine::Scene& scene);

private:
    static Engine::RoutineHandle StartRoutine(RoutinesController& host, std::vector<Engine::RoutineHandle>& list,
        Engine::Routine routine);
    static bool StopRoutine(std::vector<Engine::RoutineHandle>& list, Engine::RoutineHandle handle);
    static void StopRoutines(std::vector<Engine::RoutineHandle>& list);

    std::vector<Engine::RoutineHandle> _sceneRoutines;
    std::vector<Engine::RoutineHandle> _globalRoutines;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Tools
