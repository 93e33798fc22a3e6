/*
 * Passes a freeze to RampWithStart, which lays the ice over each renderer's own look and runs both
 * callbacks in order.
 */
#include "game/reactions/ramps/CharacterFreezer.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void CharacterFreezer::Freeze(std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    RampWithStart(renderers, material, std::move(startCallback), std::move(finishCallback));
}

} // namespace Quillmont::PulpBlitz::Game
