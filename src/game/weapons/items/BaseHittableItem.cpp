/*
 * Settles what becomes of a bullet that strikes the item, then raises `onHit`. The general
 * `SetHit` is the entry; it passes a solid bullet on to the overload for solid bullets and
 * switches the others off itself.
 */
#include "game/weapons/items/BaseHittableItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

void BaseHittableItem::Visit(Engine::Archive& archive)
{
    BaseInteractiveItem::Visit(archive);
    archive.Field("hittableItemId", _hittableItemId);
    archive.Field("setBulletAsChild", _setBulletAsChild);
    archive.Field("hitEffectId", _hitEffectId);
    archive.Field("hitSoundId", _hitSoundId);
}

void BaseHittableItem::Initialize()
{
    onHit.Clear();
    BaseInteractiveItem::Initialize();
}

Engine::Transform& BaseHittableItem::GetTransform() const
{
    return Component::GetTransform();
}

Engine::Transform& BaseHittableItem::GetTargetTransform() const
{
    return Component::GetTransform();
}

void BaseHittableItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (!IsActive()) {
        // A switched-off item still has to stop the bullet, but the hit does not count, so `onHit`
        // is not raised.
        bulletItem.SetActive(false, false);
        return;
    }
    if (auto* solid = dynamic_cast<ISolidBulletItem*>(&bulletItem)) {
        // The call is virtual, so a subclass can change how solid bullets are treated without
        // touching the general path.
        SetHit(*solid, shotInfo);
    } else {
        bulletItem.SetActive(false, false);
    }
    onHit.Invoke(*this);
}

void BaseHittableItem::SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (_setBulletAsChild) {
        bulletItem.SetHitTarget(shotInfo);
    } else {
        bulletItem.SetActive(false, false);
    }
}

} // namespace Quillmont::PulpBlitz::Game
