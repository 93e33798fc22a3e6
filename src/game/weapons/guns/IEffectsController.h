#pragma once

#include "engine/math/Math.h"
#include "game/reactions/effects/EEffectId.h"

namespace Quillmont::PulpBlitz::Game {

/// Shows one-shot effects (hit sparks, blood, explosions) by id at a world pose. Main thread
/// only.
class IEffectsController {
public:
    virtual ~IEffectsController() = default;
    /// Nothing for `EEffectId::NONE` or an id without an effect.
    virtual void PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
