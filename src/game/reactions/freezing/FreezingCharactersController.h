#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "game/reactions/bodies/CharacterBodiesController.h"
#include "game/reactions/freezing/FreezingCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Makes the freezing bodies of dying characters (bound by the game scene's freezing installer with
/// the `FreezingCharactersItemsConfigs` asset). Main thread only.
class FreezingCharactersController : public Tools::ContainerSingleton<FreezingCharactersController>,
                                 public CharacterBodiesController<FreezingCharactersItemsConfigs> {
public:
    using CharacterBodiesController::Initialize;
    using ContainerSingleton::Initialize;
};

} // namespace Quillmont::PulpBlitz::Game
