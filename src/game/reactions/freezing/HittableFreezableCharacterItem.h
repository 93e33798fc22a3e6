#pragma once

#include "engine/object/Ref.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/weapons/hits/IFreezableHittableItem.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class FreezableCharacterItem;
class IFreezingBulletItem;

/// The hit item of a character that a freezeball freezes: a hit on the dead character only
/// switches the bullet off; otherwise the plain character hit, and when this very hit killed
/// it with a freezing bullet, the character turns to ice and bursts.
///
/// Content: those of `HittableCharacterItem`, plus freezableCharacterItem. Main thread only.
class HittableFreezableCharacterItem : public HittableCharacterItem,
                                       public virtual IFreezableHittableItem,
                                       public virtual ILevelZoneItem {
public:
    void Visit(Engine::Archive& archive) override;

    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override { HittableCharacterItem::SetHit(bulletItem, shotInfo); }
    /// Starts the freeze.
    void SetHit(IFreezingBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// The character switched on or off.
    void SetVisible(bool value) override;

    /// The freeze with the bullet's ice material, its push handed on.
    virtual void Freeze(IFreezingBulletItem& bulletItem, IShotInfo& shotInfo, std::function<void()> callback);

    [[nodiscard]] FreezableCharacterItem* GetFreezableCharacterItem() const;

private:
    Engine::Ref<FreezableCharacterItem> _freezableCharacterItem;
};

/// The freeze hit item of a ragdoll character; its freezable item is a
/// `FreezablePuppetCharacterItem`.
class HittableFreezablePuppetCharacterItem : public HittableFreezableCharacterItem {};

} // namespace Quillmont::PulpBlitz::Game
