#pragma once

#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

namespace Quillmont::PulpBlitz::Game {

/// Dissolves a character's own renderers in place: they take a copy of the dissolve material
/// at once, it ramps to 1, then `callback` (which puts the final material on them). Main
/// thread only.
class CharacterDissolver : public BaseCharacterMaterialRamp {
public:
    /// No material: `callback` at once, the renderers untouched.
    virtual void Dissolve(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
        std::function<void()> callback);
};

} // namespace Quillmont::PulpBlitz::Game
