/*
 * Kills by damage, not by removal: each check looks up a character at or above the entering
 * collider and deals it damage equal to its current health. Both checks run for an active
 * collider, whatever the first one returns.
 */
#include "game/levels/items/zones/LevelStageDeadZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/hostages/IHostageCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

void LevelStageDeadZone::OnTriggerEnter(Engine::Collider& other)
{
    if (!other.Owner().ActiveInHierarchy()) {
        return;
    }
    CheckEnemy(other);
    CheckHostage(other);
}

bool LevelStageDeadZone::CheckEnemy(Engine::Collider& other)
{
    auto* enemy = other.Owner().GetComponentInParent<IEnemyCharacterController>();
    // The alive test keeps further colliders of the same body from dealing damage again once it is
    // dead.
    if (enemy == nullptr || enemy->CharacterType() == ECharacterType::ENEMY_BOSS || !enemy->IsAlive()) {
        return false;
    }
    enemy->AddDamage(enemy->GetHealth());
    return true;
}

bool LevelStageDeadZone::CheckHostage(Engine::Collider& other)
{
    auto* hostage = other.Owner().GetComponentInParent<IHostageCharacterController>();
    if (hostage == nullptr || !hostage->IsAlive()) {
        return false;
    }
    hostage->AddDamage(hostage->GetHealth());
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
