/*
 * Names the component types accepted as a slicing body: the plain one and the puppet one.
 */
#include "game/reactions/slicing/SlicingCharactersItemsConfigs.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

std::span<const std::string_view> SlicingCharactersItemsConfigs::BodyComponentTypes() const
{
    // Static storage keeps the array alive after the return, as the span only points at it.
    static constexpr std::array<std::string_view, 2> types{"SliceableBodyCharacterItem", "SliceableBodyPuppetCharacterItem"};
    return types;
}

} // namespace Quillmont::PulpBlitz::Game
