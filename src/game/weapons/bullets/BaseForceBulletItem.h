#pragma once

#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/IForceBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

class IForceHittableItem;

/// A bullet whose hit pushes (the balls). Refines a struck item to its `IForceHittableItem`.
/// Content fields besides the bullet's: force [1000], unPin [1000]. Main thread only.
class BaseForceBulletItem : public BaseBulletItem, public virtual IForceBulletItem {
public:
    [[nodiscard]] float GetForce() const override { return _force; }
    [[nodiscard]] float GetUnpin() const override { return _unPin; }
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;

    void Visit(Engine::Archive& archive) override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the general hit, when the item is force-hittable. Nothing here.
    virtual void OnForceHittableItemHit(IForceHittableItem& item, IShotInfo& shotInfo);

private:
    float _force = 1000.0f;
    float _unPin = 1000.0f;
};

} // namespace Quillmont::PulpBlitz::Game
