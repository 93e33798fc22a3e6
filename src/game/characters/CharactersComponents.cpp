/*
 * Adds nine component types to the registry passed in: the puppet state checker, then the ragdoll
 * body types, then the enemy types. The function keeps no state, so its whole effect is on that
 * registry.
 */
#include "game/characters/CharactersComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "game/characters/enemies/EnemyCharacterAnimatorController.h"
#include "game/characters/enemies/EnemyCharacterController.h"
#include "game/characters/enemies/EnemyCharacterMoveController.h"
#include "game/characters/puppet/PuppetCharacterStateChecker.h"
#include "game/characters/ragdoll/RagdollBodyArmItem.h"
#include "game/characters/ragdoll/RagdollBodyController.h"
#include "game/characters/ragdoll/RagdollBodyItem.h"
#include "game/characters/ragdoll/RagdollBodyLegItem.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"

namespace Quillmont::PulpBlitz::Game {

// A further component type needs both its header included above and its own Register line, because
// Register takes the type as a template argument.
void RegisterCharactersComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PuppetCharacterStateChecker>();
    registry.Register<RagdollBodyController>();
    registry.Register<RagdollBodyItem>();
    registry.Register<RagdollBodyPartItem>();
    registry.Register<RagdollBodyArmItem>();
    registry.Register<RagdollBodyLegItem>();
    registry.Register<EnemyCharacterController>();
    registry.Register<EnemyCharacterMoveController>();
    registry.Register<EnemyCharacterAnimatorController>();
}

} // namespace Quillmont::PulpBlitz::Game
