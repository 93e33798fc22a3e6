#pragma once

#include "game/characters/base/ICharacterController.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The one player character of the game scene, as the game controller, the cameras and the
/// pick-ups see it. Main thread only.
class IPlayerCharacterController : public virtual ICharacterController {
public:
    /// The node the game camera follows, or nullptr when the player has none. Valid for the
    /// current call.
    [[nodiscard]] virtual Engine::SceneObject* GetCameraPoint() const = 0;
    /// Switches the player's gun to another weapon, in the skin the player chose for it
    /// (weapon pick-ups). A player without a gun ignores it.
    virtual void SetWeaponItem(EWeaponId /*weaponId*/) {}
};

} // namespace Quillmont::PulpBlitz::Game
