/*
 * Enters the freezing and burning types in the engine's registries, components through one
 * function and the two config assets through the other. Neither function keeps state of its own;
 * they only add to the registry passed in. Some registered types, such as FreezableCharacterItem
 * and the config lists, have no include of their own name here and arrive through the headers
 * above, so an include that looks unneeded may still be required.
 */
#include "game/reactions/rampedbodies/RampedBodiesRegistration.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "game/installers/GameBurningInstaller.h"
#include "game/installers/GameFreezingInstaller.h"
#include "game/reactions/burning/BurnableBodyPuppetCharacterItem.h"
#include "game/reactions/burning/BurnablePuppetCharacterItem.h"
#include "game/reactions/burning/HittableBurnableCharacterItem.h"
#include "game/reactions/freezing/FreezableBodyPuppetCharacterItem.h"
#include "game/reactions/freezing/FreezablePuppetCharacterItem.h"
#include "game/reactions/freezing/HittableFreezableCharacterItem.h"
#include "game/reactions/ramps/PuppetCharacterBurner.h"
#include "game/reactions/ramps/PuppetCharacterFreezer.h"

namespace Quillmont::PulpBlitz::Game {

void RegisterRampedBodiesComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<FreezableCharacterItem>();
    registry.Register<FreezablePuppetCharacterItem>();
    registry.Register<HittableFreezableCharacterItem>();
    registry.Register<HittableFreezablePuppetCharacterItem>();
    registry.Register<FreezableBodyCharacterItem>();
    registry.Register<FreezableBodyPuppetCharacterItem>();
    registry.Register<PuppetCharacterFreezer>();
    registry.Register<GameFreezingInstaller>();
    // The burning half repeats the freezing half type for type in the same order, which makes a
    // missing counterpart easy to spot.
    registry.Register<BurnableCharacterItem>();
    registry.Register<BurnablePuppetCharacterItem>();
    registry.Register<HittableBurnableCharacterItem>();
    registry.Register<HittableBurnablePuppetCharacterItem>();
    registry.Register<BurnableBodyCharacterItem>();
    registry.Register<BurnableBodyPuppetCharacterItem>();
    registry.Register<PuppetCharacterBurner>();
    registry.Register<GameBurningInstaller>();
}

void RegisterRampedBodiesAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<FreezingCharactersItemsConfigs>();
    registry.Register<BurningCharactersItemsConfigs>();
}

} // namespace Quillmont::PulpBlitz::Game
