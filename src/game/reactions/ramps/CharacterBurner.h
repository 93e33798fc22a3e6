#pragma once

#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

namespace Quillmont::PulpBlitz::Game {

/// Chars a burning body away: a copy of the burning material on its renderers, ramped to 1,
/// kept on them at the end. Main thread only.
class CharacterBurner : public BaseCharacterMaterialRamp {
public:
    /// The ramp; `startCallback` when the copy is on (or at once for a ramp of no length or no
    /// material, with the renderers untouched), `finishCallback` at the end.
    virtual void Burn(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> startCallback, std::function<void()> finishCallback);
};

} // namespace Quillmont::PulpBlitz::Game
