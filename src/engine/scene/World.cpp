/*
 * Runs the lifecycle of scene objects and their components, from creation through activation,
 * start and frame phases to destruction. RefreshActivation compares an object's wanted state with
 * its current one and calls Activate or Deactivate on a change; these run the component hooks and
 * keep the phase lists in step. Enabling a component queues its Start, which RunPendingStarts
 * delivers, and RunPhase skips the component until then. Destroy only marks and queues, while
 * FlushDestroys tears down and frees. The queues hold ids instead of pointers, because a hook can
 * free an object that is still waiting.
 */
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <exception>

namespace Quillmont::Engine {

World* World::_current = nullptr;

namespace {
// A hook that throws must not take the frame down with it: log and go on with the next one.
template <class Call>
void Guarded(Component& component, const char* hook, Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        spdlog::error("{}.{} threw: {}", component.TypeName(), hook, e.what());
    }
}
} // namespace

World::World()
{
    // The persistent scene goes in first, so the destructor, which unloads from the back, reaches
    // it last.
    _scenes.push_back(std::make_unique<Scene>(-1, "", true));
    _persistentScene = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>(-1, "", false));
    _activeScene = _scenes.back().get();
}

World::~World()
{
    // Components may look at other objects in their OnDestroy, so everything is torn down
    // while the whole world still exists, then freed.
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
    if (_current == this) {
        _current = nullptr;
    }
}

World& World::Current()
{
    // Constructing a world does not make it current; SetCurrent must have been called before this.
    assert(_current != nullptr && "No world is running");
    return *_current;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    if (parent != nullptr) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        assert(_activeScene != nullptr && "No scene to create objects in");
        ref._scene = _activeScene;
        _activeScene->_roots.push_back(std::move(object));
    }
    // The parent link must be in place by now, because activation reads the parent's flag: under
    // an inactive parent the new object stays inactive.
    RefreshActivation(ref);
    return ref;
}

SceneObject& World::CreateHeldObject(std::string name, Scene& scene)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    // While this is set, RefreshActivation computes false for the object, and its children stay
    // inactive with it, so components attached meanwhile get no Awake.
    ref._held = true;
    ref._scene = &scene;
    scene._roots.push_back(std::move(object));
    return ref;
}

void World::Release(SceneObject& object)
{
    if (!object._held) {
        return;
    }
    object._held = false;
    RefreshActivation(object);
}

void World::RefreshActivation(SceneObject& object)
{
    // A root counts as having an active parent. An object with _activeSelf set under an inactive
    // parent gives false here and waits until Activate on the parent reaches it.
    const bool parentActive = object._parent ? object._parent->_activeInHierarchy : true;
    const bool should = object._activeSelf && !object._held && parentActive;
    if (should == object._activeInHierarchy) {
        return;
    }
    if (should) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::Activate(SceneObject& object)
{
    // Set before the hooks run, so that a component attached from an Awake is awoken by
    // OnComponentAttached; the loops recheck it to stop when a hook deactivates the object.
    object._activeInHierarchy = true;
    // Hooks may add components or children; indices keep the walk valid, and additions made
    // on an active object run their own hooks as they are added.
    for (std::size_t i = 0; i < object._components.size() && object._activeInHierarchy; ++i) {
        Component& component = *object._components[i];
        if (!component._awoken) {
            component._awoken = true;
            Guarded(component, "Awake", [&] { component.Awake(); });
        }
        // Awake may have deactivated the object, disabled the component or already brought it
        // live, so all three are checked afresh.
        if (object._activeInHierarchy && component._enabled && !component._live) {
            EnableComponent(component);
        }
    }
    for (std::size_t i = 0; i < object._children.size() && object._activeInHierarchy; ++i) {
        // Going through RefreshActivation leaves children that are held or switched off themselves
        // inactive, and skips those already active.
        RefreshActivation(*object._children[i]);
    }
}

void World::Deactivate(SceneObject& object)
{
    object._activeInHierarchy = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._live) {
            DisableComponent(component);
        }
        // Checked apart from _live, since a component that is not live can still host routines.
        // The callback may be unset, and calling an empty std::function throws.
        if (component._routineCount > 0 && stopRoutinesOf) {
            stopRoutinesOf(component);
        }
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        SceneObject& child = *object._children[i];
        if (child._activeInHierarchy) {
            Deactivate(child);
        }
    }
}

void World::OnComponentAttached(Component& component)
{
    SceneObject& object = component.Owner();
    // On an inactive object nothing runs yet; Activate will call Awake later because _awoken is
    // still false.
    if (!object._activeInHierarchy) {
        return;
    }
    component._awoken = true;
    Guarded(component, "Awake", [&] { component.Awake(); });
    if (object._activeInHierarchy && component._enabled && !component._live) {
        EnableComponent(component);
    }
}

void World::EnableComponent(Component& component)
{
    component._live = true;
    for (int phase = 0; phase < static_cast<int>(EComponentPhase::COUNT); ++phase) {
        // Bit n of the mask selects phase list n: a mask of 5 adds the component to lists 0 and 2.
        if (component._phaseMask & (1u << phase)) {
            _phases[phase].Add(component);
        }
    }
    // Start runs once per component, and _startQueued keeps one that is switched off and on before
    // its turn from being queued twice.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _pendingStarts.push_back(component.Id());
    }
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component)
{
    component._live = false;
    for (auto& phase : _phases) {
        phase.Remove(component);
    }
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::RunPendingStarts()
{
    std::vector<ObjectId> pending;
    // Swapping empties the member first, so components enabled by a Start hook queue up for the
    // next call instead of growing the vector being walked.
    pending.swap(_pendingStarts);
    for (ObjectId id : pending) {
        auto* component = static_cast<Component*>(ObjectRegistry::Get().Find(id));
        if (component == nullptr || component->_started) {
            continue;
        }
        // Cleared even when Start does not run now, so that EnableComponent can queue the
        // component again.
        component->_startQueued = false;
        // A component disabled before its turn waits until it is enabled again.
        if (component->_live && !component->Owner().IsDestroyPending()) {
            component->_started = true;
            Guarded(*component, "Start", [&] { component->Start(); });
        } else if (component->_live) {
            // The owner is marked for destruction, so the entry goes back in the queue; once the
            // object is freed, the lookup above finds nothing and drops it.
            component->_startQueued = true;
            _pendingStarts.push_back(id);
        }
    }
}

void World::RunPhase(EComponentPhase phase)
{
    _phases[static_cast<int>(phase)].ForEach([phase](Component& component) {
        // Objects enabled within a physics step wait for their Start before updating.
        if (!component._started) {
            return;
        }
        switch (phase) {
        case EComponentPhase::FIXED_UPDATE:
            Guarded(component, "FixedUpdate", [&] { component.FixedUpdate(); });
            break;
        case EComponentPhase::UPDATE:
            Guarded(component, "Update", [&] { component.Update(); });
            break;
        case EComponentPhase::LATE_UPDATE:
            Guarded(component, "LateUpdate", [&] { component.LateUpdate(); });
            break;
        case EComponentPhase::COUNT:
            break;
        }
    });
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit)
{
    // Collected before any callback runs, so callbacks can change the hierarchy; a component freed
    // by an earlier one yields null below and is skipped.
    std::vector<Ref<Component>> live;
    VisitActiveObjects([&](SceneObject& object) {
        for (const auto& component : object._components) {
            if (component->_live) {
                live.emplace_back(component.get());
            }
        }
        return false;
    });
    for (const auto& ref : live) {
        if (Component* component = ref.Get()) {
            visit(*component);
        }
    }
}

void World::BroadcastApplicationFocus(bool hasFocus)
{
    ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); }); });
}

void World::BroadcastApplicationPause(bool paused)
{
    ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::BroadcastApplicationQuit()
{
    ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void World::VisitActiveObjects(const std::function<bool(SceneObject&)>& visit) const
{
    std::function<bool(SceneObject&)> walk = [&](SceneObject& object) {
        // An inactive object ends the descent, as nothing below it can be active in the hierarchy.
        if (!object._activeInHierarchy) {
            return false;
        }
        if (visit(object)) {
            return true;
        }
        for (std::size_t i = 0; i < object._children.size(); ++i) {
            if (walk(*object._children[i])) {
                return true;
            }
        }
        return false;
    };
    auto visitScene = [&](const Scene& scene) {
        for (std::size_t i = 0; i < scene._roots.size(); ++i) {
            if (walk(*scene._roots[i])) {
                return true;
            }
        }
        return false;
    };
    for (const auto& scene : _scenes) {
        if (!scene->_persistent && visitScene(*scene)) {
            return;
        }
    }
    // Visited after the other scenes, and null once UnloadScene has removed it during world
    // teardown.
    if (_persistentScene != nullptr) {
        visitScene(*_persistentScene);
    }
}

void World::Destroy(SceneObject& object)
{
    if (object._destroyMarked) {
        return;
    }
    object._destroyMarked = true;
    _destroyQueue.push_back(object.Id());
}

void World::FlushDestroys()
{
    // OnDestroy hooks can queue more objects, so batches repeat until none are left. If a parent
    // and its child are both queued, freeing the parent takes the child along and the child's id
    // then finds nothing.
    while (!_destroyQueue.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(_destroyQueue);
        for (ObjectId id : queue) {
            if (auto* object = static_cast<SceneObject*>(ObjectRegistry::Get().Find(id))) {
                DestroyImmediate(*object);
            }
        }
    }
}

void World::DestroyImmediate(SceneObject& object)
{
    object._destroyMarked = true;
    // Read before Teardown, since the reference may no longer be valid afterwards.
    const ObjectId id = object.Id();
    Teardown(object);
    // A hook may already have freed it (a parent destroyed from OnDestroy).
    if (auto* alive = static_cast<SceneObject*>(ObjectRegistry::Get().Find(id))) {
        Free(*alive);
    }
}

void World::Teardown(SceneObject& object)
{
    object._activeInHierarchy = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._live) {
            DisableComponent(component);
        }
        if (component._routineCount > 0 && stopRoutinesOf) {
            stopRoutinesOf(component);
        }
        // OnDestroy pairs with Awake: a component whose object was never activated gets neither.
        if (component._awoken) {
            Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }
    // Unlike Deactivate, this also enters inactive children, whose awoken components still need
    // OnDestroy.
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        object._children[i]->_destroyMarked = true;
        Teardown(*object._children[i]);
    }
}

void World::Free(SceneObject& object)
{
    std::vector<std::unique_ptr<SceneObject>>& list = object._parent ? object._parent->_children : object.GetScene()->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    assert(it != list.end() && "Freed object missing from its owner");
    // Ownership leaves the list before the object dies, so its destructor runs with the owner's
    // list already consistent.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void World::KeepAcrossLoads(SceneObject& object)
{
    // Scenes own only roots, so the whole hierarchy containing the object moves, not just the
    // object.
    SceneObject* root = &object;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    Scene* from = root->_scene;
    if (from == nullptr || from == _persistentScene) {
        return;
    }
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(), [&](const auto& p) { return p.get() == root; });
    // Only ownership moves: the object keeps its address and activation, and no hooks run.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from->_roots.erase(it);
    root->_scene = _persistentScene;
    _persistentScene->_roots.push_back(std::move(owned));
}

Scene& World::CreateScene(int buildIndex, std::string path)
{
    _scenes.push_back(std::make_unique<Scene>(buildIndex, std::move(path), false));
    return *_scenes.back();
}

void World::UnloadScene(Scene& scene)
{
    // Free erases each root from this list, which is what ends the loop; roots added by hooks
    // meanwhile are destroyed too.
    while (!scene._roots.empty()) {
        DestroyImmediate(*scene._roots.back());
    }
    if (&scene == _persistentScene) {
        _persistentScene = nullptr;
    }
    if (&scene == _activeScene) {
        _activeScene = nullptr;
    }
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    if (it != _scenes.end()) {
        _scenes.erase(it);
    }
    // The first remaining ordinary scene takes over: with the persistent scene, A and B loaded,
    // unloading an active A selects B. With none left the pointer stays null, and CreateObject
    // then needs a parent.
    if (_activeScene == nullptr) {
        for (const auto& candidate : _scenes) {
            if (!candidate->_persistent) {
                _activeScene = candidate.get();
                break;
            }
        }
    }
}

} // namespace Quillmont::Engine
