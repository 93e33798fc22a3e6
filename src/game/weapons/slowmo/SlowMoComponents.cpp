/*
 * Makes `SlowMoManager` known to the component registry it is handed, and adds nothing else.
 */
#include "game/weapons/slowmo/SlowMoComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "game/weapons/slowmo/SlowMoManager.h"

namespace Quillmont::PulpBlitz::Game {

void RegisterSlowMoComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<SlowMoManager>();
}

} // namespace Quillmont::PulpBlitz::Game
