#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The screen that offers one weapon at the start of a level, as the pick-up rules open it. The
/// pick-up screen of the game's UI implements it and is bound by it. Main thread only.
class IPickupWeaponScreen {
public:
    virtual ~IPickupWeaponScreen() = default;
    /// Animates the screen in, offering a newly drawn weapon.
    virtual void ShowPickupWeapon() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
