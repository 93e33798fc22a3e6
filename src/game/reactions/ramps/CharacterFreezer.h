#pragma once

#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

namespace Quillmont::PulpBlitz::Game {

/// Turns a freezing body to ice: a copy of the freezing material on its renderers, ramped to
/// 1, kept on them at the end. Main thread only.
class CharacterFreezer : public BaseCharacterMaterialRamp {
public:
    /// The ramp; `startCallback` when the copy is on (or at once for a ramp of no length or no
    /// material, with the renderers untouched), `finishCallback` at the end.
    virtual void Freeze(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> startCallback, std::function<void()> finishCallback);
};

} // namespace Quillmont::PulpBlitz::Game
