/*
 * Turns a killing hit by a burning bullet into a burn of the character. The general SetHit filters
 * on KillingHit and then on the bullet's type, the burning overload passes on to Burn, and Burn
 * hands the bullet's effect material to the linked burnable item.
 */
#include "game/reactions/burning/HittableBurnableCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/burning/BurnableCharacterItem.h"
#include "game/weapons/bullets/IBurningBulletItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void HittableBurnableCharacterItem::Visit(Engine::Archive& archive)
{
    HittableCharacterItem::Visit(archive);
    archive.Field("burnableCharacterItem", _burnableCharacterItem);
}

void HittableBurnableCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (!KillingHit(bulletItem, shotInfo)) {
        return;
    }
    // The bullet's kind is known only at run time; a killing bullet of another kind ends here with
    // no burn.
    if (auto* burning = dynamic_cast<IBurningBulletItem*>(&bulletItem)) {
        SetHit(*burning, shotInfo);
    }
}

void HittableBurnableCharacterItem::SetHit(IBurningBulletItem& bulletItem, IShotInfo& shotInfo)
{
    Burn(bulletItem, shotInfo, nullptr);
}

void HittableBurnableCharacterItem::Burn(IBurningBulletItem& bulletItem, IShotInfo& /*shotInfo*/, std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("HittableBurnableCharacterItem -> Burn");
    // With no burnable item nothing burns and the callback is not called, so callers must not wait
    // on it.
    if (BurnableCharacterItem* item = _burnableCharacterItem.Get()) {
        item->Burn(bulletItem.GetEffectMaterial(), std::move(callback));
    }
}

void HittableBurnableCharacterItem::SetVisible(bool value)
{
    if (BaseCharacterController* character = GetCharacterController()) {
        character->SetActive(value, false);
    }
}

BurnableCharacterItem* HittableBurnableCharacterItem::GetBurnableCharacterItem() const
{
    return _burnableCharacterItem.Get();
}

} // namespace Quillmont::PulpBlitz::Game
