#pragma once

#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// The root component of a location's scenery: the level-part life cycle and nothing more, so
/// that scenery can grow behaviour without the levels controller changing.
class ILocationItem : public ILevelItemComponent {};

} // namespace Quillmont::PulpBlitz::Game
