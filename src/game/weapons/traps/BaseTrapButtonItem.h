#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "game/weapons/items/BaseHittableItem.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A trap's button: shot while usable, it turns used and raises `onClick`. It is usable
/// whenever it is switched on. Knives stick in it as in any hittable item.
///
/// Content: those of `BaseHittableItem`, plus `usableLook` and `usedLook` (objects shown
/// while usable, and while not). Main thread only.
class BaseTrapButtonItem : public BaseHittableItem {
public:
    /// Raised when the button is shot while usable.
    Engine::Event<> onClick;

    void Visit(Engine::Archive& archive) override;

    /// The switch, then usable exactly while switched on.
    void SetActive(bool value, bool force) override;
    /// When usable: used, then `onClick`; in every case the plain hit.
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    using BaseHittableItem::SetHit;

    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    /// Usable or used, with the matching look.
    virtual void SetInteractable(bool value, bool force);

private:
    Engine::Ref<Engine::SceneObject> _usableLook;
    Engine::Ref<Engine::SceneObject> _usedLook;
    bool _isInteractable = false;
};

} // namespace Quillmont::PulpBlitz::Game
