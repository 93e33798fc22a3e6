#pragma once

#include "engine/di/InterfaceList.h"
#include "game/reactions/bodies/CharacterItemConfig.h"
#include "game/reactions/bodies/CharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// One character kind's slicing body.
class SlicingCharacterItemConfig : public CharacterItemConfig {};

/// The slicing bodies of the character kinds that knives cut ("type":
/// "SlicingCharactersItemsConfigs"); each template's root carries a `SliceableBodyCharacterItem`
/// or `SliceableBodyPuppetCharacterItem`.
class SlicingCharactersItemsConfigs : public CharactersItemsConfigs<SlicingCharacterItemConfig> {
protected:
    [[nodiscard]] std::span<const std::string_view> BodyComponentTypes() const override;
};

} // namespace Quillmont::PulpBlitz::Game
