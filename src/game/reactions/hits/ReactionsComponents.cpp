/*
 * Enters the component and asset types for character hits, effects, debris, level items and traps
 * in the engine's registries. The two functions keep no state and do not call each other, so a
 * caller that needs both kinds of type must call both.
 */
#include "game/reactions/hits/ReactionsComponents.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/installers/GameEffectsInstaller.h"
#include "game/installers/GameItemsInstaller.h"
#include "game/reactions/debris/DestroyedItemScatter.h"
#include "game/reactions/debris/DestroyedItemsConfigs.h"
#include "game/reactions/dissolve/HittableDissolveCharacterItem.h"
#include "game/reactions/dissolve/HittableDissolvePuppetCharacterItem.h"
#include "game/reactions/effects/BaseEffectItem.h"
#include "game/reactions/effects/BloodSplatEffectItem.h"
#include "game/reactions/effects/EffectsItemsConfigs.h"
#include "game/reactions/effects/HitEffectItem.h"
#include "game/reactions/effects/ParticlesEffectItem.h"
#include "game/reactions/hits/ExplosibleCharacterItem.h"
#include "game/reactions/hits/ExplosiblePuppetCharacterItem.h"
#include "game/reactions/hits/HittableBossCharacterItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/reactions/hits/HittablePuppetCharacterItem.h"
#include "game/reactions/ramps/CharacterBurner.h"
#include "game/reactions/ramps/CharacterDissolver.h"
#include "game/reactions/ramps/CharacterFreezer.h"
#include "game/reactions/ramps/PuppetCharacterDissolver.h"
#include "game/weapons/items/BombHittableItem.h"
#include "game/weapons/items/BoxHittableItem.h"
#include "game/weapons/items/EnemyCharacterShieldHittableItem.h"
#include "game/weapons/items/GlassHittableItem.h"
#include "game/weapons/items/GroundHittableItem.h"
#include "game/weapons/items/LevelStageHittableItemsController.h"
#include "game/weapons/traps/LevelStageTrapItemsController.h"
#include "game/weapons/traps/RotorTrapMechanismItem.h"
#include "game/weapons/traps/TrapButtonItem.h"
#include "game/weapons/traps/TrapItem.h"

namespace Quillmont::PulpBlitz::Game {

// The registry is only borrowed for the call. No name or factory is passed along with a type, so
// whatever the registry needs it has to get from the type itself.
void RegisterReactionsComponents(Engine::ComponentRegistry& registry)
{
    // An entry covers exactly the type named. The boss and puppet items derive from
    // HittableCharacterItem, yet each needs a line of its own, and so does any new subclass.
    registry.Register<HittableCharacterItem>();
    registry.Register<HittableBossCharacterItem>();
    registry.Register<HittablePuppetCharacterItem>();
    registry.Register<ExplosibleCharacterItem>();
    registry.Register<ExplosiblePuppetCharacterItem>();
    // Dissolving has separate plain and puppet types, both for the hit items here and for the
    // dissolvers below, whereas CharacterFreezer and CharacterBurner have a single entry each.
    registry.Register<HittableDissolveCharacterItem>();
    registry.Register<HittableDissolvePuppetCharacterItem>();
    registry.Register<CharacterFreezer>();
    registry.Register<CharacterBurner>();
    registry.Register<CharacterDissolver>();
    registry.Register<PuppetCharacterDissolver>();
    registry.Register<BaseEffectItem>();
    registry.Register<ParticlesEffectItem>();
    registry.Register<HitEffectItem>();
    registry.Register<BloodSplatEffectItem>();
    registry.Register<DestroyedItemScatter>();
    // Installers take the same route as the items around them, so they have to meet the same
    // demands that Register makes of a component.
    registry.Register<GameEffectsInstaller>();
    registry.Register<GameItemsInstaller>();
    registry.Register<GroundHittableItem>();
    registry.Register<BoxHittableItem>();
    registry.Register<GlassHittableItem>();
    registry.Register<EnemyCharacterShieldHittableItem>();
    registry.Register<BombHittableItem>();
    registry.Register<LevelStageHittableItemsController>();
    registry.Register<TrapItem>();
    registry.Register<TrapButtonItem>();
    registry.Register<RotorTrapMechanismItem>();
    registry.Register<LevelStageTrapItemsController>();
}

// Configs go to a different registry because they are asset types and not components. A new config
// type belongs here, a new component in the function above.
void RegisterReactionsAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<EffectsItemsConfigs>();
    registry.Register<DestroyedItemsConfigs>();
}

} // namespace Quillmont::PulpBlitz::Game
