#pragma once

#include "engine/animation/EAnimatorUpdateMode.h"
#include "game/weapons/guns/GunWeaponAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's gun animation: while switched on it runs on real time, so slow motion does
/// not slow the throw (and with it the firing rate); switched off it follows game time again.
/// Main thread only.
class PlayerGunWeaponAnimatorController : public GunWeaponAnimatorController {
public:
    void SetActive(bool value, bool force) override;
    virtual void SetUpdateMode(Engine::EAnimatorUpdateMode mode);
};

} // namespace Quillmont::PulpBlitz::Game
