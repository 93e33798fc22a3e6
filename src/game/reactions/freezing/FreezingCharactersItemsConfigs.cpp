/*
 * Names the component types that count as a freezing body.
 */
#include "game/reactions/freezing/FreezingCharactersItemsConfigs.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

std::span<const std::string_view> FreezingCharactersItemsConfigs::BodyComponentTypes() const
{
    // Static, because the returned span only points at the array, which has to outlive the call.
    static constexpr std::array<std::string_view, 2> types{"FreezableBodyCharacterItem", "FreezableBodyPuppetCharacterItem"};
    return types;
}

} // namespace Quillmont::PulpBlitz::Game
