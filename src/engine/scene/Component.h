#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Quillmont::Engine {

class SceneObject;
class Transform;
class Archive;
class ComponentValidation;
class Collider;
struct Collision;

namespace Di {
class Resolver;
}

/// The per-frame phases a component can take part in. Worked out from which hooks the
/// concrete type overrides, so a component without `Update` costs nothing per frame.
enum class EComponentPhase : std::uint8_t { FIXED_UPDATE, UPDATE, LATE_UPDATE, COUNT };

/// Behaviour attached to a `SceneObject`. Hooks follow the lifecycle: `Awake` once when it
/// first exists on an active object, `OnEnable`/`OnDisable` on every change of "enabled and
/// active in hierarchy", `Start` once before its first update, then `FixedUpdate`, `Update`,
/// `LateUpdate`, and `OnDestroy` at the deferred destruction. Owned by its object.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] SceneObject& Owner() const { return *_owner; }
    [[nodiscard]] Transform& GetTransform() const;
    /// The class name used in content files and messages ("GameController").
    [[nodiscard]] std::string_view TypeName() const { return _typeName; }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// Gates `Start`, the updates and pointer events; toggling runs `OnEnable`/`OnDisable`.
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Physics delivers these after each step, to enabled and disabled components alike.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    /// Dependency injection: resolve what this component needs and pass it to its
    /// `Initialize(...)` methods. This one does nothing; an override in a class whose base class
    /// overrides it too calls the base's `Inject` first.
    virtual void Inject(Di::Resolver& /*resolver*/) {}
    /// Reads or writes the fields authored in content files. Subclasses visit their base first.
    virtual void Visit(Archive& /*archive*/) {}
    /// Checks what no single field can say: a reference that must be set, a name that must
    /// exist in the copy. Runs when content is validated (`InstantiateHeldValidated`), once all
    /// fields of the copy are read (overrides included), before any hook; the game's own copies
    /// skip it. Problems go to `validation`. Default: none.
    virtual void Validate(ComponentValidation& /*validation*/) const {}

    [[nodiscard]] bool HasAwoken() const { return _awoken; }
    [[nodiscard]] bool HasStarted() const { return _started; }

private:
    friend class SceneObject;
    friend class World;
    friend class PhaseList;

    SceneObject* _owner = nullptr;
    std::string _typeName;
    std::uint8_t _phaseMask = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _live = false; // OnEnable ran and OnDisable has not yet
    std::int32_t _phaseIndex[static_cast<int>(EComponentPhase::COUNT)] = {-1, -1, -1};
    std::int32_t _routineCount = 0;

public:
    /// Number of routines this component hosts; the scheduler keeps it.
    std::int32_t& RoutineCount() { return _routineCount; }
};

/// The phases `T` takes part in, from the hooks it overrides.
template <class T>
constexpr std::uint8_t PhaseMaskOf()
{
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) {
        mask |= 1u << static_cast<int>(EComponentPhase::FIXED_UPDATE);
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) {
        mask |= 1u << static_cast<int>(EComponentPhase::UPDATE);
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) {
        mask |= 1u << static_cast<int>(EComponentPhase::LATE_UPDATE);
    }
    return mask;
}

/// The unqualified class name of `T` ("Quillmont::X::GameController" gives "GameController").
std::string UnqualifiedTypeName(const std::type_info& type);

} // namespace Quillmont::Engine
