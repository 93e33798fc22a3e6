#pragma once

#include "engine/object/Ref.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/weapons/hits/IBurnableHittableItem.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class BurnableCharacterItem;
class IBurningBulletItem;

/// The hit item of a character that a fireball burns: a hit on the dead character only
/// switches the bullet off; otherwise the plain character hit, and when this very hit killed
/// it with a burning bullet, the character chars away and bursts.
///
/// Content: those of `HittableCharacterItem`, plus burnableCharacterItem. Main thread only.
class HittableBurnableCharacterItem : public HittableCharacterItem,
                                      public virtual IBurnableHittableItem,
                                      public virtual ILevelZoneItem {
public:
    void Visit(Engine::Archive& archive) override;

    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override { HittableCharacterItem::SetHit(bulletItem, shotInfo); }
    /// Starts the burn.
    void SetHit(IBurningBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// The character switched on or off.
    void SetVisible(bool value) override;

    /// The burn with the bullet's burning material.
    virtual void Burn(IBurningBulletItem& bulletItem, IShotInfo& shotInfo, std::function<void()> callback);

    [[nodiscard]] BurnableCharacterItem* GetBurnableCharacterItem() const;

private:
    Engine::Ref<BurnableCharacterItem> _burnableCharacterItem;
};

/// The burn hit item of a ragdoll character; its burnable item is a
/// `BurnablePuppetCharacterItem`.
class HittableBurnablePuppetCharacterItem : public HittableBurnableCharacterItem {};

} // namespace Quillmont::PulpBlitz::Game
