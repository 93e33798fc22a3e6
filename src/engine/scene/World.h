#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

/// Every loaded scene and the lifecycle of their objects and components: activation, the
/// start queue, the per-phase component lists and deferred destruction. Main thread only.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine; set by the runtime (and by test fixtures).
    static World& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static World* TryCurrent() { return _current; }
    static void SetCurrent(World* world) { _current = world; }

    /// A new active object: a root of the active scene, or a child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A new root of `scene` whose hooks wait for `Release`: used while building templates and
    /// scenes, so that everything exists and is wired before the first `Awake`.
    SceneObject& CreateHeldObject(std::string name, Scene& scene);
    /// Lets a held object take part in the world: runs `Awake`/`OnEnable` over its subtree
    /// when it is active.
    void Release(SceneObject& object);

    /// Marks `object` (and its subtree) for destruction at the end of the current phase.
    /// Destroying an object twice, or one that keeps across loads, is safe.
    void Destroy(SceneObject& object);
    /// Frees everything marked; called at the fixed points of the frame.
    void FlushDestroys();
    /// Frees `object` now (scene unloads and engine teardown only).
    void DestroyImmediate(SceneObject& object);

    /// Moves `object`'s root into the persistent scene, so replace-mode loads keep it.
    void KeepAcrossLoads(SceneObject& object);

    // Scenes.
    Scene& CreateScene(int buildIndex, std::string path);
    /// Frees every object of `scene` now and forgets the scene.
    void UnloadScene(Scene& scene);
    [[nodiscard]] Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    [[nodiscard]] Scene& PersistentScene() const { return *_persistentScene; }
    [[nodiscard]] std::size_t SceneCount() const { return _scenes.size(); }
    [[nodiscard]] Scene& GetScene(std::size_t index) const { return *_scenes[index]; }

    /// The first T on an active object over all loaded scenes (persistent last), scene then
    /// hierarchy order; enabled flags are ignored.
    template <class T>
    [[nodiscard]] T* FindFirst() const
    {
        T* found = nullptr;
        VisitActiveObjects([&](SceneObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    /// Visits active objects in scene and hierarchy order until `visit` returns true.
    void VisitActiveObjects(const std::function<bool(SceneObject&)>& visit) const;

    // Frame hooks, called by the player loop.
    void RunPendingStarts();
    void RunPhase(EComponentPhase phase);
    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    [[nodiscard]] std::size_t PhaseSize(EComponentPhase phase) const
    {
        return _phases[static_cast<int>(phase)].Size();
    }

    /// Set by the routine scheduler: ends every routine hosted by a component.
    std::function<void(Component&)> stopRoutinesOf;

    // Used by SceneObject and Component.
    void RefreshActivation(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void OnComponentAttached(Component& component);

private:
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void Teardown(SceneObject& object);
    void Free(SceneObject& object);
    void ForEachLiveComponent(const std::function<void(Component&)>& visit);

    static World* _current;

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    PhaseList _phases[static_cast<int>(EComponentPhase::COUNT)] = {
        PhaseList(EComponentPhase::FIXED_UPDATE), PhaseList(EComponentPhase::UPDATE),
        PhaseList(EComponentPhase::LATE_UPDATE)};
    std::vector<ObjectId> _pendingStarts;
    std::vector<ObjectId> _destroyQueue;
};

} // namespace Quillmont::Engine
