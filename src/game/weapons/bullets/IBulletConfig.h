#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/physics/LayerMask.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/bullets/EBulletId.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::PulpBlitz::Game {

/// The tuning of one bullet kind: flight, sweep, damage and feedback, plus the path of the
/// bullet's template. Main thread only.
class IBulletConfig : public virtual Tools::IResourcesAssetPathContainer {
public:
    [[nodiscard]] virtual EBulletId GetItemId() const = 0;
    /// Flight speed, metres per second.
    [[nodiscard]] virtual float GetMoveSpeed() const = 0;
    /// Seconds of flight before the bullet is recalled.
    [[nodiscard]] virtual float GetLifeTime() const = 0;
    /// Radius in metres of the swept sphere (also used for aiming).
    [[nodiscard]] virtual float GetCollisionRadius() const = 0;
    /// Layers the sweep tests.
    [[nodiscard]] virtual Engine::LayerMask GetCollisionLayerMask() const = 0;
    /// Damage per hit; a negative one kills outright (the hit item turns it into the struck
    /// character's current health).
    [[nodiscard]] virtual float GetDamage() const = 0;
    [[nodiscard]] virtual EEffectId HitEffectId() const = 0;
    [[nodiscard]] virtual ESoundId GetShotSoundId() const = 0;
    [[nodiscard]] virtual ESoundId HitSoundId() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
