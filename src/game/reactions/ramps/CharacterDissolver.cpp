/*
 * Passes a dissolve to RampAndRelease, the base ramp that has no start callback and may free its
 * copy.
 */
#include "game/reactions/ramps/CharacterDissolver.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void CharacterDissolver::Dissolve(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
    std::function<void()> callback)
{
    RampAndRelease(renderers, material, std::move(callback));
}

} // namespace Quillmont::PulpBlitz::Game
