#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/render/Material.h"
#include "game/weapons/bullets/BaseForceBulletItem.h"
#include "game/weapons/bullets/IFreezingBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The freezeball: a pushing ball that freezes what it kills and pushes the frozen pieces.
/// Refines a struck item to its `IFreezableHittableItem` after the force step. Content fields
/// besides the force bullet's: freezingMaterial. Main thread only.
class FreezeBulletItem : public BaseForceBulletItem, public virtual IFreezingBulletItem {
public:
    [[nodiscard]] Engine::Material* GetFreezingMaterial() const override { return _freezingMaterial.Get(); }
    /// A tenth of the force, at the hit point raised to the item's centre height, radius 1.
    [[nodiscard]] PostSliceForce GetPostSliceForce(IFreezableHittableItem& item, IShotInfo& shotInfo) const override;
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;

    void Visit(Engine::Archive& archive) override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the force step, when the item is freezable. Nothing here.
    virtual void OnFreezableHittableItemHit(IFreezableHittableItem& item, IShotInfo& shotInfo);

private:
    Engine::AssetRef<Engine::Material> _freezingMaterial;
};

} // namespace Quillmont::PulpBlitz::Game
