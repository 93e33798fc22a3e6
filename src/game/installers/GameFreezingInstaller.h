#pragma once

#include "game/installers/CharacterBodiesInstaller.h"
#include "game/reactions/freezing/FreezingCharactersController.h"
#include "game/reactions/freezing/FreezingCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's freezing bodies: the asset in "freezingCharactersItemsConfigs" and the
/// `FreezingCharactersController`.
class GameFreezingInstaller : public CharacterBodiesInstaller<FreezingCharactersItemsConfigs, FreezingCharactersController> {
protected:
    [[nodiscard]] const char* FieldName() const override { return "freezingCharactersItemsConfigs"; }
};

} // namespace Quillmont::PulpBlitz::Game
