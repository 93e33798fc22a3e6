/*
 * Builds, wires and tears down the objects of one context. The binding records hold type-erased
 * functions: composing runs their `create` functions in order, then injection hands objects a
 * resolver that searches the same records, and the current `DiSystem`, if there is one, is given
 * the context so that initialising happens later. Creation finishes for the whole context before
 * injection starts, so a class may depend on one bound after it. Flags let composing, initialising
 * and teardown each run at most once.
 */
#include "engine/di/Container.h"

#include "engine/asset/Instantiate.h"
#include "engine/di/DiSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine::Di {

Container::Container(std::string name, Container* parent, SceneObject* root)
    : _name(std::move(name))
    , _parent(parent)
    , _root(root)
{
}

Container::~Container()
{
    // Must happen before the members go, because `_bindings` keeps the container-owned instances
    // alive while their callbacks run.
    TearDown();
}

SceneObject& Container::CreateHostObject(const std::string& name)
{
    if (SceneObject* root = _root.Get()) {
        return root->CreateChild(name);
    }
    return World::Current().CreateObject(name);
}

SceneObject* Container::InstantiateUnderRoot(const Template& source)
{
    return Instantiate(source, _root.Get());
}

// Bindings that track no component have a null id, so a non-null instance is enough for them.
bool Container::IsLive(const Binding& binding) const
{
    // A component instance destroyed with its scene object is absent, not dangling.
    return binding.instance != nullptr
        && (binding.component.Id().IsNull() || binding.component.IsValid());
}

void* Container::FindContract(const std::type_info& type) const
{
    for (const auto& binding : _bindings) {
        if (!IsLive(*binding)) {
            continue;
        }
        // Each contract carries its own cast because converting to a base class can shift the
        // address; the stored pointer can't simply be reinterpreted.
        for (const auto& [contract, cast] : binding->contracts) {
            if (contract == type) {
                return cast(binding->instance);
            }
        }
    }
    return nullptr;
}

std::vector<void*> Container::FindContracts(const std::type_info& type) const
{
    std::vector<void*> found;
    for (const auto& binding : _bindings) {
        if (!IsLive(*binding)) {
            continue;
        }
        for (const auto& [contract, cast] : binding->contracts) {
            if (contract == type) {
                found.push_back(cast(binding->instance));
            }
        }
    }
    return found;
}

void Container::Compose(Scene* scene)
{
    if (_composed) {
        return;
    }
    // Set before the first `create`: if one throws, `TearDown` still disposes of the instances
    // already built and skips the rest, whose `instance` is null.
    _composed = true;
    // Construction may bind nothing new, but index loops keep it safe if a factory does.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        // The reference survives growth of `_bindings`, since the vector holds pointers to the
        // records.
        Binding& binding = *_bindings[i];
        if (!binding.create) {
            throw CompositionError(_name + ": " + binding.typeName + " is bound without a source");
        }
        // Until this assignment the binding can't be resolved, so a factory that looks something
        // up finds only bindings built earlier, or the parent's.
        binding.instance = binding.create(*this);
    }
    InjectAll(scene);
    if (DiSystem* system = DiSystem::Current()) {
        system->QueueInitialize(*this);
    }
}

void Container::InjectAll(Scene* scene)
{
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        // `_injected` is keyed by address, so an instance bound twice is injected once, through
        // its first eligible binding.
        if (!binding.injectInstance || !binding.inject || _injected.contains(binding.instance)) {
            continue;
        }
        _injected.insert(binding.instance);
        Resolver resolver(*this, binding.typeName);
        binding.inject(binding.instance, resolver);
    }
    if (scene != nullptr) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            InjectObjectTree(scene->GetRoot(i));
        }
    }
}

void Container::InjectObjectTree(SceneObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // The insert fails for an address already injected through a binding, which keeps the
        // scene walk from injecting it again.
        if (_injected.insert(&component).second) {
            Resolver resolver(*this, std::string(component.TypeName()));
            component.Inject(resolver);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        InjectObjectTree(object.GetChild(i));
    }
}

// Neither reads nor updates `_injected`, so every call injects again, and child objects are not
// visited.
void Container::InjectComponent(Component& component)
{
    Resolver resolver(*this, std::string(component.TypeName()));
    component.Inject(resolver);
}

void Container::RunInitialize()
{
    if (_initialized || _tornDown) {
        return;
    }
    _initialized = true;
    std::unordered_set<const void*> done;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (binding.asInitializable && IsLive(binding) && done.insert(binding.instance).second) {
            binding.asInitializable(binding.instance)->Initialize();
        }
    }
}

void Container::TearDown()
{
    if (_tornDown) {
        return;
    }
    // Set first, so a callback that calls `TearDown` again returns at once, and a context still
    // waiting to initialise never does.
    _tornDown = true;
    if (!_composed) {
        return;
    }
    std::unordered_set<const void*> disposed;
    // Bound as A, B, then A again, the order is A, B: the later binding of A is met first and the
    // earlier one is skipped.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) {
        Binding& binding = **it;
        if (binding.asDisposable && IsLive(binding) && disposed.insert(binding.instance).second) {
            binding.asDisposable(binding.instance)->Dispose();
        }
    }
    // Needs its own set, or an object with both callbacks would miss this one.
    std::unordered_set<const void*> lateDisposed;
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) {
        Binding& binding = **it;
        if (binding.asLateDisposable && IsLive(binding) && lateDisposed.insert(binding.instance).second) {
            binding.asLateDisposable(binding.instance)->LateDispose();
        }
    }
}

} // namespace Quillmont::Engine::Di
