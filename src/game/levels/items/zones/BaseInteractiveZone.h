#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/base/ECharacterType.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// A trigger volume that keeps the list of one kind of component inside it, in order of
/// entry: an attack zone that sees the player, a detection zone that sees enemies. A
/// component with several colliders is listed once and leaves the list as soon as one of its
/// colliders leaves the volume. Components destroyed inside drop out of the list (the physics
/// sends no exit for them). Content: `sceneObject` (switched with `SetActive`; its own object
/// when left out). Main thread only.
class BaseInteractiveZone : public Engine::Component, public ILevelItemComponent {
public:
    /// A component entered (true) or left (false) the zone.
    Engine::Event<Engine::Component&, bool> onDetectComponent;
    /// The first component entered (true) or the last one left (false).
    Engine::Event<bool> onDetectComponents;

    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops the subscribers of `onDetectComponent` (not of `onDetectComponents`), then
    /// `Restart(false)`.
    void Initialize() override;
    /// Forgets every component inside.
    void Restart(bool full) override;
    /// Stores the value and switches the zone's object on or off.
    void SetActive(bool value, bool force) override;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    [[nodiscard]] bool HasComponents() const { return CountComponents() > 0; }
    [[nodiscard]] int CountComponents() const;
    /// The components inside, in order of entry (destroyed ones read absent).
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Component>>& GetComponents() const { return _components; }

protected:
    virtual void DetectComponentEnter(Engine::Collider& other);
    virtual void DetectComponentExit(Engine::Collider& other);
    /// The nearest component of the zone's kind on the collider's object or its ancestors, or
    /// nullptr.
    virtual Engine::Component* DetectComponent(Engine::Collider& other) = 0;
    virtual void OnDetectComponents(bool value);
    virtual void OnDetectComponent(Engine::Component& component, bool value);

    /// The nearest `T` on the collider's object or its active ancestors, as a component.
    template <class T>
    static Engine::Component* GetComponentInParent(Engine::Collider& other)
    {
        return dynamic_cast<Engine::Component*>(other.Owner().GetComponentInParent<T>());
    }
    /// The nearest character of `type` on the collider's object or its active ancestors.
    static Engine::Component* GetCharacterInParent(Engine::Collider& other, ECharacterType type);

private:
    [[nodiscard]] bool Contains(const Engine::Component& component) const;
    void DropDestroyed();

    Engine::Ref<Engine::SceneObject> _sceneObject;
    std::vector<Engine::Ref<Engine::Component>> _components;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
