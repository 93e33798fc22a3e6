#pragma once

#include "game/reactions/bodies/CharacterItemConfig.h"
#include "game/reactions/bodies/CharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// One character kind's freezing body.
class FreezingCharacterItemConfig : public CharacterItemConfig {};

/// The freezing bodies of the character kinds (a configuration asset, "type":
/// "FreezingCharactersItemsConfigs"); each template's root carries a `FreezableBodyCharacterItem` or
/// `FreezableBodyPuppetCharacterItem`.
class FreezingCharactersItemsConfigs : public CharactersItemsConfigs<FreezingCharacterItemConfig> {
protected:
    [[nodiscard]] std::span<const std::string_view> BodyComponentTypes() const override;
};

} // namespace Quillmont::PulpBlitz::Game
