#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "game/reactions/bodies/CharacterBodiesController.h"
#include "game/reactions/slicing/SlicingCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Makes the slicing bodies of dying characters (bound by the game scene's slicing installer
/// with the `SlicingCharactersItemsConfigs` asset). Main thread only.
class SlicingCharactersController : public Tools::ContainerSingleton<SlicingCharactersController>,
                                    public CharacterBodiesController<SlicingCharactersItemsConfigs> {
public:
    using CharacterBodiesController::Initialize;
    using ContainerSingleton::Initialize;
};

} // namespace Quillmont::PulpBlitz::Game
