#pragma once

#include "game/reactions/hits/HittableCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The hit receiver of a boss's body. Bullets never hurt the body itself (a boss loses health
/// through its parts); a knife still sticks in it, everything else is switched off.
/// Content as `HittableCharacterItem`. Main thread only.
class HittableBossCharacterItem : public HittableCharacterItem {
public:
    void AddDamage(IBulletItem& bulletItem) override;
};

} // namespace Quillmont::PulpBlitz::Game
