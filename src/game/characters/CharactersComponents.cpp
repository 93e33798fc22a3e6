#include "game/characters/CharactersComponents.h"

#include "engine/asset/ComponentRegistry.h"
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
    registry.Register<HostageCharacterController>();
    registry.Register<HostageCharacterMoveController>();
    registry.Register<HostageCharacterAnimatorController>();
    registry.Register<HostageEscapeCharacterController>();
    registry.Register<HostageExitCharacterMoveController>();
    registry.Register<HostageExitCharacterAnimatorController>();
    registry.Register<HostagesEscapeController>();
    registry.Register<LevelStageHostagesEscapeController>();
}

} // namespace Quillmont::PulpBlitz::Game
