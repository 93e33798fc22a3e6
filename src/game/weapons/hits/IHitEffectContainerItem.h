#pragma once

#include "game/reactions/effects/EEffectId.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::PulpBlitz::Game {

/// What to show and play where a hit lands. Bullets and struck items both carry one; the gun
/// plays the bullet's, and the item's too when it differs.
class IHitEffectContainerItem {
public:
    virtual ~IHitEffectContainerItem() = default;

    [[nodiscard]] virtual EEffectId HitEffectId() const = 0;
    [[nodiscard]] virtual ESoundId HitSoundId() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
