#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/render/Material.h"
#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/IDissolveBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

class IDissolveHittableItem;

/// The splitter ball: dissolves what it kills. Refines a struck item to its
/// `IDissolveHittableItem`. Content fields besides the bullet's: dissolveMaterial,
/// dissolvedMaterial, disableAfterDissolve [true]. Main thread only.
class SplitterBulletItem : public BaseBulletItem, public virtual IDissolveBulletItem {
public:
    [[nodiscard]] Engine::Material* GetDissolveMaterial() const override { return _dissolveMaterial.Get(); }
    [[nodiscard]] Engine::Material* GetDissolvedMaterial() const override { return _dissolvedMaterial.Get(); }
    [[nodiscard]] bool GetDisableAfterDissolve() const override { return _disableAfterDissolve; }
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;

    void Visit(Engine::Archive& archive) override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the general hit, when the item dissolves. Nothing here.
    virtual void OnDissolveHittableItemHit(IDissolveHittableItem& item, IShotInfo& shotInfo);

private:
    Engine::AssetRef<Engine::Material> _dissolveMaterial;
    Engine::AssetRef<Engine::Material> _dissolvedMaterial;
    bool _disableAfterDissolve = true;
};

} // namespace Quillmont::PulpBlitz::Game
