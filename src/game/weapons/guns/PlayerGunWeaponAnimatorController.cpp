/*
 * Ties the animator's clock to the active flag: SetActive lets the base store the flag, then picks
 * the update mode.
 */
#include "game/weapons/guns/PlayerGunWeaponAnimatorController.h"

#include "engine/animation/Animator.h"

namespace Quillmont::PulpBlitz::Game {

void PlayerGunWeaponAnimatorController::SetActive(bool value, bool force)
{
    GunWeaponAnimatorController::SetActive(value, force);
    SetUpdateMode(value ? Engine::EAnimatorUpdateMode::UNSCALED : Engine::EAnimatorUpdateMode::NORMAL);
}

void PlayerGunWeaponAnimatorController::SetUpdateMode(Engine::EAnimatorUpdateMode mode)
{
    // Uses the plain animator, so the mode is passed on even while the animator is disabled.
    if (Engine::Animator* animator = GetAnimator()) {
        animator->SetUpdateMode(mode);
    }
}

} // namespace Quillmont::PulpBlitz::Game
