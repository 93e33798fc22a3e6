#pragma once

#include "engine/object/Event.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::PulpBlitz::Game {

class IBulletItem;
class IGunWeaponItem;
class IShotInfo;

/// Holds the current gun item, swaps it on a weapon or skin change, and shows the hit and shot
/// feedback of its bullets. Main thread only.
class IGunWeaponController : public virtual ILevelItemComponent {
public:
    /// Raised after a gun item became current.
    Engine::Event<IGunWeaponItem&> onWeaponSet;
    /// Raised after a bullet of the current item struck something (after its hit effects).
    Engine::Event<IBulletItem&, IShotInfo&> onBulletHit;

    /// Switches to `weaponId` in `skinId` (`NONE`: the chosen skin, else the default one).
    virtual void SetWeaponItem(EWeaponId weaponId, EWeaponSkinId skinId) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
