#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/render/Material.h"
#include "game/weapons/bullets/BaseForceBulletItem.h"
#include "game/weapons/bullets/IBurningBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

class IBurnableHittableItem;

/// The fireball: a pushing ball that burns what it kills. Refines a struck item to its
/// `IBurnableHittableItem` after the force step. Content fields besides the force bullet's:
/// dissolveMaterial (the burning material). Main thread only.
class FireballBulletItem : public BaseForceBulletItem, public virtual IBurningBulletItem {
public:
    [[nodiscard]] Engine::Material* GetEffectMaterial() const override { return _dissolveMaterial.Get(); }
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;

    void Visit(Engine::Archive& archive) override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the force step, when the item is burnable. Nothing here.
    virtual void OnBurnableHittableItemHit(IBurnableHittableItem& item, IShotInfo& shotInfo);

private:
    Engine::AssetRef<Engine::Material> _dissolveMaterial;
};

} // namespace Quillmont::PulpBlitz::Game
