/*
 * Adds the hit and explosion reaction components to the registry it is handed, so that content can
 * name them; it keeps no state and registers each class directly, without first asking whether the
 * name is already taken.
 */
#include "game/reactions/hits/ReactionsComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "game/reactions/hits/ExplosibleCharacterItem.h"
#include "game/reactions/hits/ExplosiblePuppetCharacterItem.h"
#include "game/reactions/hits/HittableBossCharacterItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/reactions/hits/HittablePuppetCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

void RegisterReactionsComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<HittableCharacterItem>();
    registry.Register<HittableBossCharacterItem>();
    registry.Register<HittablePuppetCharacterItem>();
    registry.Register<ExplosibleCharacterItem>();
    registry.Register<ExplosiblePuppetCharacterItem>();
}

} // namespace Quillmont::PulpBlitz::Game
