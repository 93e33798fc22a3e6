/*
 * Sends a stage's enemies to one common target point and reports the middle of the living ones.
 * The target is handed out once, in Initialize, after the base has prepared the list.
 */
#include "game/characters/enemies/LevelStageEnemiesController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/puppet/BasePuppetCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

void LevelStageEnemiesController::Visit(Engine::Archive& archive)
{
    BaseLevelStageCharactersController::Visit(archive);
    archive.Field("characterTargetPoint", _characterTargetPoint);
}

void LevelStageEnemiesController::Initialize()
{
    BaseLevelStageCharactersController::Initialize();
    Engine::SceneObject* target = _characterTargetPoint.Get();
    for (const Engine::Ref<IEnemyCharacterController>& ref : _characterControllers) {
        // The cast gives null for an empty entry and for an enemy that is not a puppet; both are
        // skipped.
        if (auto* enemy = dynamic_cast<BasePuppetCharacterController*>(ref.Get())) {
            enemy->SetTargetPoint(target);
        }
    }
    Restart(false);
}

Engine::Vec3 LevelStageEnemiesController::GetCenterOfMassCharacters() const
{
    Engine::Vec3 sum(0.0f);
    int count = 0;
    for (const Engine::Ref<IEnemyCharacterController>& ref : _characterControllers) {
        const IEnemyCharacterController* enemy = ref.Get();
        if (enemy != nullptr && enemy->IsAlive()) {
            sum += enemy->GetMoveTransform().Position();
            ++count;
        }
    }
    // Living enemies at x = 2 and x = 6 give 4. The count check prevents a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : Engine::Vec3(0.0f);
}

} // namespace Quillmont::PulpBlitz::Game
