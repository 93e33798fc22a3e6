#pragma once

#include "engine/asset/Template.h"
#include "engine/di/CompositionError.h"
#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Quillmont::Engine {
class Scene;
class Template;
} // namespace Quillmont::Engine

namespace Quillmont::Engine::Di {

class Container;

/// What a class's `Inject(Resolver&)` uses to reach its dependencies while its context is
/// composed. `Get` of an unbound type raises a `CompositionError` naming both types.
class Resolver {
public:
    Resolver(const Container& container, std::string requester)
        : _container(container)
        , _requester(std::move(requester))
    {
    }
    template <class T>
    T& Get() const;
    /// Absent (nullptr) when unbound: for optional collaborators.
    template <class T>
    T* TryGet() const;
    template <class T>
    std::vector<T*> GetAll() const;
    [[nodiscard]] Container& GetContainer() const { return const_cast<Container&>(_container); }

private:
    const Container& _container;
    std::string _requester;
};

/// Which contracts a binding answers to.
enum class EBindKind {
    ALL,        ///< own type, declared interfaces and lifecycle interfaces
    INTERFACES, ///< declared and lifecycle interfaces, not the own type
    SELF,       ///< own type only; no lifecycle calls
    CONTRACT,   ///< one interface to one class; lifecycle only if that interface is one
};

template <class T>
class BindingBuilder;

/// A composition context: the application's, or one scene's (whose parent is the
/// application's). Bindings are single and eagerly created in binding order; see `Compose`.
/// Main thread only.
class Container : public Lifetime {
public:
    /// `root` is where "new component" objects are created; it must be held (not yet released
    /// into the world) while the context is composed, so that their `Awake`s wait for injection.
    Container(std::string name, Container* parent, SceneObject* root);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Container* Parent() const { return _parent; }

    template <class T>
    BindingBuilder<T> BindAll() { return Add<T, T>(EBindKind::ALL); }
    template <class T>
    BindingBuilder<T> BindInterfaces() { return Add<T, T>(EBindKind::INTERFACES); }
    template <class T>
    BindingBuilder<T> BindSelf() { return Add<T, T>(EBindKind::SELF); }
    /// Interface `I` to class `C`.
    template <class I, class C>
    BindingBuilder<C> Bind() { return Add<I, C>(EBindKind::CONTRACT); }

    /// The first binding answering to T here, then in the parent; nullptr when none.
    template <class T>
    T* TryResolve() const
    {
        if constexpr (std::is_same_v<T, Container>) {
            return const_cast<Container*>(this);
        } else {
            for (const Container* c = this; c != nullptr; c = c->_parent) {
                if (void* found = c->FindContract(typeid(T))) {
                    return static_cast<T*>(found);
                }
            }
            return nullptr;
        }
    }
    /// Every binding answering to T, here first, then in the parent.
    template <class T>
    std::vector<T*> ResolveAll() const
    {
        std::vector<T*> all;
        for (const Container* c = this; c != nullptr; c = c->_parent) {
            for (void* found : c->FindContracts(typeid(T))) {
                all.push_back(static_cast<T*>(found));
            }
        }
        return all;
    }

    /// Builds every instance in binding order, then injects every bound instance, every queued
    /// instance and every component of `scene` (active or not), and queues the initialise
    /// callbacks. Raises `CompositionError` on a missing dependency.
    void Compose(Scene* scene = nullptr);
    /// Injects one component now (levels instanced at run time).
    void InjectComponent(Component& component);
    /// `Initialize()` of every initialisable binding, once, in binding order.
    void RunInitialize();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    /// `Dispose()` then `LateDispose()`, each in reverse binding order. Idempotent.
    void TearDown();

    /// A new object for a "new component" binding, under the context root.
    SceneObject& CreateHostObject(const std::string& name);
    /// A copy of `source` under the context root (template-instance bindings).
    SceneObject* InstantiateUnderRoot(const Template& source);

    // Used by BindingBuilder.
    struct Binding {
        std::string typeName;
        EBindKind kind = EBindKind::ALL;
        std::function<void*(Container&)> create;
        std::function<void(void*, Resolver&)> inject;
        bool injectInstance = false;
        void* instance = nullptr;
        std::shared_ptr<void> owned;
        std::vector<std::pair<std::type_index, std::function<void*(void*)>>> contracts;
        IInitializable* (*asInitializable)(void*) = nullptr;
        IDisposable* (*asDisposable)(void*) = nullptr;
        ILateDisposable* (*asLateDisposable)(void*) = nullptr;
        Ref<Component> component; ///< set for component instances, to see them destroyed
    };
    Binding& GetBinding(std::size_t index) { return *_bindings[index]; }

private:
    template <class Contract, class T>
    BindingBuilder<T> Add(EBindKind kind);
    template <class T, class... I>
    static void AddInterfaces(Binding& binding, InterfaceList<I...>)
    {
        (binding.contracts.emplace_back(typeid(I), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }), ...);
    }

    [[nodiscard]] void* FindContract(const std::type_info& type) const;
    [[nodiscard]] std::vector<void*> FindContracts(const std::type_info& type) const;
    void InjectAll(Scene* scene);
    void InjectObjectTree(SceneObject& object);
    [[nodiscard]] bool IsLive(const Binding& binding) const;

    std::string _name;
    Container* _parent;
    Ref<SceneObject> _root;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_set<const void*> _injected;
    bool _composed = false;
    bool _initialized = false;
    bool _tornDown = false;
};

/// Chooses where a binding's instance comes from.
template <class T>
class BindingBuilder {
public:
    BindingBuilder(Container& container, std::size_t index)
        : _container(container)
        , _index(index)
    {
    }
    /// A plain object the container constructs and owns.
    BindingBuilder& FromNew()
    {
        Get().create = [this_index = _index](Container& c) -> void* {
            auto owned = std::make_shared<T>();
            T* raw = owned.get();
            c.GetBinding(this_index).owned = std::move(owned);
            return raw;
        };
        Get().injectInstance = true;
        return *this;
    }
    /// A component on a new, empty object under the context root.
    BindingBuilder& FromNewComponentOnNewObject()
    {
        static_assert(std::is_base_of_v<Component, T>);
        Get().create = [index = _index](Container& c) -> void* {
            SceneObject& host = c.CreateHostObject(UnqualifiedTypeName(typeid(T)));
            T& component = host.AddComponent<T>();
            c.GetBinding(index).component = &component;
            return &component;
        };
        Get().injectInstance = true;
        return *this;
    }
    /// An existing object: a component placed in the scene or a configuration asset. Not
    /// injected unless `Queued()`. A missing instance is a composition error.
    BindingBuilder& FromInstance(T* instance)
    {
        Get().create = [instance, index = _index](Container& c) -> void* {
            Container::Binding& binding = c.GetBinding(index);
            if (instance == nullptr) {
                throw CompositionError(c.Name() + ": the instance bound as " + binding.typeName + " is not set");
            }
            if constexpr (std::is_base_of_v<Component, T>) {
                binding.component = instance;
            }
            return instance;
        };
        return *this;
    }
    /// An instance made by `factory` while the context is composed (template instances).
    BindingBuilder& FromMethod(std::function<T*(Container&)> factory)
    {
        Get().create = [factory = std::move(factory), index = _index](Container& c) -> void* {
            T* made = factory(c);
            if (made == nullptr) {
                throw CompositionError(c.Name() + ": the factory for " + c.GetBinding(index).typeName + " made nothing");
            }
            return made;
        };
        Get().injectInstance = true;
        return *this;
    }
    /// The component `T` on a new copy of an object template, made under the context root so
    /// that its `Awake`s wait for injection.
    BindingBuilder& FromComponentInNewTemplate(std::shared_ptr<const Template> source)
    {
        static_assert(std::is_base_of_v<Component, T>);
        Get().create = [source = std::move(source), index = _index](Container& c) -> void* {
            Container::Binding& binding = c.GetBinding(index);
            if (source == nullptr) {
                throw CompositionError(c.Name() + ": the template bound as " + binding.typeName + " is not set");
            }
            SceneObject* copy = c.InstantiateUnderRoot(*source);
            T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                throw CompositionError(c.Name() + ": template '" + source->Path() + "' has no " + binding.typeName);
            }
            binding.component = component;
            return component;
        };
        Get().injectInstance = true;
        return *this;
    }
    /// Also injects the instance's own dependencies.
    BindingBuilder& Queued()
    {
        Get().injectInstance = true;
        return *this;
    }

private:
    Container::Binding& Get() { return _container.GetBinding(_index); }
    Container& _container;
    std::size_t _index;
};

template <class Contract, class T>
BindingBuilder<T> Container::Add(EBindKind kind)
{
    auto binding = std::make_unique<Binding>();
    binding->typeName = UnqualifiedTypeName(typeid(T));
    binding->kind = kind;
    if constexpr (requires(T& t, Resolver& r) { t.Inject(r); }) {
        binding->inject = [](void* p, Resolver& r) { static_cast<T*>(p)->Inject(r); };
    }
    const bool lifecycle = kind == EBindKind::ALL || kind == EBindKind::INTERFACES;
    if (kind == EBindKind::ALL || kind == EBindKind::SELF) {
        binding->contracts.emplace_back(typeid(T), [](void* p) -> void* { return p; });
    }
    if (lifecycle) {
        AddInterfaces<T>(*binding, typename InterfacesOf<T>::Type{});
    }
    if (kind == EBindKind::CONTRACT) {
        binding->contracts.emplace_back(typeid(Contract), [](void* p) -> void* { return static_cast<Contract*>(static_cast<T*>(p)); });
    }
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        if (lifecycle || std::is_same_v<Contract, IInitializable>) {
            binding->asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        if (lifecycle || std::is_same_v<Contract, IDisposable>) {
            binding->asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        }
    }
    if constexpr (std::is_base_of_v<ILateDisposable, T>) {
        if (lifecycle || std::is_same_v<Contract, ILateDisposable>) {
            binding->asLateDisposable = [](void* p) -> ILateDisposable* { return static_cast<T*>(p); };
        }
    }
    _bindings.push_back(std::move(binding));
    return BindingBuilder<T>(*this, _bindings.size() - 1);
}

template <class T>
T& Resolver::Get() const
{
    if (T* found = _container.TryResolve<T>()) {
        return *found;
    }
    throw CompositionError(_container.Name() + ": " + _requester + " requires " + UnqualifiedTypeName(typeid(T))
        + ", which is not bound");
}

template <class T>
T* Resolver::TryGet() const
{
    return _container.TryResolve<T>();
}

template <class T>
std::vector<T*> Resolver::GetAll() const
{
    return _container.ResolveAll<T>();
}

} // namespace Quillmont::Engine::Di
