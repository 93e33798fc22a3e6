/*
 * Hands the concrete character component types to the component registry in one call, so that
 * content can refer to them. It keeps no state of its own: the registry passed in is the only
 * thing it changes.
 */
#include "game/characters/CharactersComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "game/characters/bosses/BossEnemyCharacterAnimatorController.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterEmotionItem.h"
#include "game/characters/bosses/BossEnemyCharacterHealthController.h"
#include "game/characters/bosses/BossEnemyCharacterMoveController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossEnemyCharacterSelfPartItem.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"
#include "game/characters/enemies/EnemyCharacterAnimatorController.h"
#include "game/characters/enemies/EnemyCharacterController.h"
#include "game/characters/enemies/EnemyCharacterMoveController.h"
#include "game/characters/hostages/HostageCharacterAnimatorController.h"
#include "game/characters/hostages/HostageCharacterController.h"
#include "game/characters/hostages/HostageCharacterMoveController.h"
#include "game/characters/hostages/HostageEscapeCharacterController.h"
#include "game/characters/hostages/HostageExitCharacterAnimatorController.h"
#include "game/characters/hostages/HostageExitCharacterMoveController.h"
#include "game/characters/hostages/HostagesEscapeController.h"
#include "game/characters/hostages/LevelStageHostagesEscapeController.h"
#include "game/characters/puppet/PuppetCharacterStateChecker.h"
#include "game/characters/ragdoll/RagdollBodyArmItem.h"
#include "game/characters/ragdoll/RagdollBodyController.h"
#include "game/characters/ragdoll/RagdollBodyItem.h"
#include "game/characters/ragdoll/RagdollBodyLegItem.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"

namespace Quillmont::PulpBlitz::Game {

// A new character component needs its header included above and its own line here, or this
// function will not make it known to the registry. Each type is listed once, and a second call
// with the same registry would hand it the whole list again. Shared bases such as
// `BaseCharacterController` are not listed; that one has a protected constructor and is only
// usable through derived classes.
void RegisterCharactersComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PuppetCharacterStateChecker>();
    // The body, its general part and the arm and leg parts are separate kinds, so each needs its
    // own registration; registering one type does not cover types related to it.
    registry.Register<RagdollBodyController>();
    registry.Register<RagdollBodyItem>();
    registry.Register<RagdollBodyPartItem>();
    registry.Register<RagdollBodyArmItem>();
    registry.Register<RagdollBodyLegItem>();
    // Controller, movement and animation are separate components, which is why a character takes
    // several lines.
    registry.Register<EnemyCharacterController>();
    registry.Register<EnemyCharacterMoveController>();
    registry.Register<EnemyCharacterAnimatorController>();
    registry.Register<HostageCharacterController>();
    registry.Register<HostageCharacterMoveController>();
    registry.Register<HostageCharacterAnimatorController>();
    // The names differ here: the controller says `Escape` while the movement and animation kinds
    // say `Exit`, so a search for one word misses the others.
    registry.Register<HostageEscapeCharacterController>();
    registry.Register<HostageExitCharacterMoveController>();
    registry.Register<HostageExitCharacterAnimatorController>();
    registry.Register<HostagesEscapeController>();
    registry.Register<LevelStageHostagesEscapeController>();
    // Besides the three usual parts, the bosses have their own health, emotion and body part
    // kinds.
    registry.Register<BossEnemyCharacterController>();
    registry.Register<BossEnemyCharacterMoveController>();
    registry.Register<BossEnemyCharacterAnimatorController>();
    registry.Register<BossEnemyCharacterHealthController>();
    registry.Register<BossEnemyCharacterEmotionItem>();
    registry.Register<BossEnemyCharacterPartItem>();
    registry.Register<BossEnemyCharacterSelfPartItem>();
    registry.Register<BossFightLevelStageEnemiesController>();
}

} // namespace Quillmont::PulpBlitz::Game
