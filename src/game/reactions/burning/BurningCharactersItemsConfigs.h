#pragma once

#include "game/reactions/bodies/CharacterItemConfig.h"
#include "game/reactions/bodies/CharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// One character kind's burning body.
class BurningCharacterItemConfig : public CharacterItemConfig {};

/// The burning bodies of the character kinds (a configuration asset, "type":
/// "BurningCharactersItemsConfigs"); each template's root carries a `BurnableBodyCharacterItem` or
/// `BurnableBodyPuppetCharacterItem`.
class BurningCharactersItemsConfigs : public CharactersItemsConfigs<BurningCharacterItemConfig> {
protected:
    [[nodiscard]] std::span<const std::string_view> BodyComponentTypes() const override;
};

} // namespace Quillmont::PulpBlitz::Game
