#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "game/reactions/bodies/CharacterBodiesController.h"
#include "game/reactions/burning/BurningCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Makes the burning bodies of dying characters (bound by the game scene's burning installer with
/// the `BurningCharactersItemsConfigs` asset). Main thread only.
class BurningCharactersController : public Tools::ContainerSingleton<BurningCharactersController>,
                                 public CharacterBodiesController<BurningCharactersItemsConfigs> {
public:
    using CharacterBodiesController::Initialize;
    using ContainerSingleton::Initialize;
};

} // namespace Quillmont::PulpBlitz::Game
