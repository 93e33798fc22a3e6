#pragma once

#include "game/installers/CharacterBodiesInstaller.h"
#include "game/reactions/burning/BurningCharactersController.h"
#include "game/reactions/burning/BurningCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's burning bodies: the asset in "burningCharactersItemsConfigs" and the
/// `BurningCharactersController`.
class GameBurningInstaller : public CharacterBodiesInstaller<BurningCharactersItemsConfigs, BurningCharactersController> {
protected:
    [[nodiscard]] const char* FieldName() const override { return "burningCharactersItemsConfigs"; }
};

} // namespace Quillmont::PulpBlitz::Game
