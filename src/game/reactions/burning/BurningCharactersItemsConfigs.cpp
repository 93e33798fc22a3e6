/*
 * Supplies the component type names accepted on the root of a burning body's template.
 */
#include "game/reactions/burning/BurningCharactersItemsConfigs.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

std::span<const std::string_view> BurningCharactersItemsConfigs::BodyComponentTypes() const
{
    // Static, because the returned span only points at this array and outlives the call.
    static constexpr std::array<std::string_view, 2> types{"BurnableBodyCharacterItem", "BurnableBodyPuppetCharacterItem"};
    return types;
}

} // namespace Quillmont::PulpBlitz::Game
