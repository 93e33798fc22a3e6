#pragma once

#include "game/weapons/hits/IHitEffectContainerItem.h"

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

class IBulletItem;
class IShotInfo;

/// Anything a bullet can strike. The bullet finds the first one on the struck node or its
/// ancestors, refines it by its own kind among the components of `GetTransform`'s object, and
/// calls `SetHit`; from then on the item decides what becomes of the bullet (it switches it off,
/// or lets a solid bullet stick). Main thread only.
class IHittableItem : public virtual IHitEffectContainerItem {
public:
    /// The item's own node; kind-specific receivers are looked up on its object.
    [[nodiscard]] virtual Engine::Transform& GetTransform() const = 0;
    /// The node standing for the item's centre (reactions use its height).
    [[nodiscard]] virtual Engine::Transform& GetTargetTransform() const = 0;
    /// The one entry a striking bullet calls.
    virtual void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
