#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillmont::Engine {

class SceneObject;

/// Component classes by the type name content files use ("GameController"). Filled by
/// explicit calls at start-up (never by static initialisers):
///
///     registry.Register<GameController>();              // unqualified class name
///     registry.Register<CameraItem>("CameraItem");
///     registry.Install({&RegisterPhysicsComponents, &RegisterRenderComponents});
///
/// Main thread only.
class ComponentRegistry {
public:
    /// A module's registration function; engine modules each offer one for the app shell.
    using Module = void (*)(ComponentRegistry&);

    /// A new, unattached component, or an error when the name is unknown.
    struct Created {
        std::unique_ptr<Component> component;
        /// The phases it takes part in, for `SceneObject::AttachComponent`.
        std::uint8_t phaseMask = 0;
        /// The registered name; also the component's `TypeName()` once attached.
        std::string typeName;
        /// Why nothing was created ("unknown component type 'Foo'").
        std::string error;
        explicit operator bool() const { return component != nullptr; }
    };

    /// The first registry made becomes current until it is destroyed.
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    /// The registry of the running game, used when instancing templates.
    static ComponentRegistry& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static ComponentRegistry* TryCurrent() { return _current; }
    static void SetCurrent(ComponentRegistry* registry) { _current = registry; }

    /// Registers `T` under its unqualified class name.
    template <class T>
    void Register()
    {
        Register<T>(UnqualifiedTypeName(typeid(T)));
    }
    /// Registers `T` under `name`. Registering a name twice is a programming error.
    template <class T>
    void Register(std::string name)
    {
        static_assert(std::is_base_of_v<Component, T>, "Only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "Registered components need a default constructor");
        Add(std::move(name), Entry{[] { return std::unique_ptr<Component>(std::make_unique<T>()); }, PhaseMaskOf<T>()});
    }
    /// Runs each module's registration function on this registry.
    void Install(std::initializer_list<Module> modules);

    [[nodiscard]] bool Contains(std::string_view name) const;
    /// A new component of the class registered as `name`, not yet attached to any object.
    [[nodiscard]] Created Create(std::string_view name) const;
    /// Creates the component and attaches it to `object` (running `Awake`/`OnEnable` when the
    /// object is active). nullptr when the name is unknown.
    Component* AddTo(SceneObject& object, std::string_view name) const;
    /// Every registered name, sorted.
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> make;
        std::uint8_t phaseMask = 0;
    };
    void Add(std::string name, Entry entry);

    static ComponentRegistry* _current;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace Quillmont::Engine
