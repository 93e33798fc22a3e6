#pragma once

#include "game/reactions/effects/ParticlesEffectItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A burst of particles where a hit lands (sparks, juice, ice, flames, lightning).
class HitEffectItem : public ParticlesEffectItem {};

} // namespace Quillmont::PulpBlitz::Game
