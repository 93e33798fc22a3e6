/*
 * Turns a killing hit by a freezing bullet into a freeze. The general SetHit filters the hit, the
 * freezing one passes it on without a callback, and Freeze takes the material and the push from
 * the bullet and hands both to the freezable item.
 */
#include "game/reactions/freezing/HittableFreezableCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/freezing/FreezableCharacterItem.h"
#include "game/weapons/bullets/IFreezingBulletItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void HittableFreezableCharacterItem::Visit(Engine::Archive& archive)
{
    HittableCharacterItem::Visit(archive);
    archive.Field("freezableCharacterItem", _freezableCharacterItem);
}

void HittableFreezableCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (!KillingHit(bulletItem, shotInfo)) {
        return;
    }
    // KillingHit has already run for other bullets too; they just cause no freeze. The cast
    // pointer's type also selects the other SetHit overload, so this does not call itself.
    if (auto* freezing = dynamic_cast<IFreezingBulletItem*>(&bulletItem)) {
        SetHit(*freezing, shotInfo);
    }
}

void HittableFreezableCharacterItem::SetHit(IFreezingBulletItem& bulletItem, IShotInfo& shotInfo)
{
    Freeze(bulletItem, shotInfo, nullptr);
}

void HittableFreezableCharacterItem::Freeze(IFreezingBulletItem& bulletItem, IShotInfo& shotInfo, std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("HittableFreezableCharacterItem -> Freeze");
    // The bullet is asked for its push before the item is looked up, so this runs even with no
    // item to freeze; in that case the callback is not called.
    const PostSliceForce push = bulletItem.GetPostSliceForce(*this, shotInfo);
    if (FreezableCharacterItem* item = _freezableCharacterItem.Get()) {
        item->Freeze(bulletItem.GetFreezingMaterial(), push.force, push.position, push.radius, std::move(callback));
    }
}

void HittableFreezableCharacterItem::SetVisible(bool value)
{
    if (BaseCharacterController* character = GetCharacterController()) {
        character->SetActive(value, false);
    }
}

FreezableCharacterItem* HittableFreezableCharacterItem::GetFreezableCharacterItem() const
{
    return _freezableCharacterItem.Get();
}

} // namespace Quillmont::PulpBlitz::Game
