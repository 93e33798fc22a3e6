#pragma once

#include "game/installers/GameSceneInstaller.h"

namespace Quillmont::PulpBlitz::Game {

/// The developer game scene's installer: the game scene's bindings, with the developer game
/// and levels controllers placed in that scene in the same two fields (each is bound as the
/// base class the rest of the scene asks for).
class DevGameSceneInstaller : public GameSceneInstaller {};

} // namespace Quillmont::PulpBlitz::Game
