/*
 * Ties a boss to one stage of the fight. The boss handed in goes on to the stage's enemy list,
 * gets the player's start point as its target and takes over the stage's current play state. The
 * enemy list is reached through a checked cast, so a stage with another kind of list, or none,
 * skips those calls.
 */
#include "game/levels/stages/BossFightLevelStageItem.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"

namespace Quillmont::PulpBlitz::Game {

void BossFightLevelStageItem::Visit(Engine::Archive& archive)
{
    LevelStageItem::Visit(archive);
    archive.Field("bossFightLevelStageItem", _bossFightLevelStageItem);
    archive.Field("bossStartPoint", _bossStartPoint);
    archive.Field("bossExitPoint", _bossExitPoint);
}

void BossFightLevelStageItem::Validate(Engine::ComponentValidation& validation) const
{
    LevelStageItem::Validate(validation);
    // Only the exit point is required; `bossStartPoint` may stay unset, so callers of
    // GetBossStartPoint() must expect nullptr.
    if (_bossFightLevelStageItem && !_bossExitPoint) {
        validation.Error("/bossExitPoint", "a boss stage needs the point the boss stands at");
    }
}

void BossFightLevelStageItem::SetBossEnemyCharacterItem(BossEnemyCharacterController* boss)
{
    // Runs before the null check below, because the list must also hear that the boss has gone.
    if (BossFightLevelStageEnemiesController* enemies = GetBossFightLevelStageEnemiesController()) {
        enemies->SetBossEnemyCharacterItem(boss);
    }
    if (boss == nullptr) {
        return;
    }
    Engine::Transform* start = GetPlayerStartPoint();
    boss->SetTargetPoint(start != nullptr ? &start->Owner() : nullptr);
    // A boss that arrives before play starts is given false here, since IsActive() is read at this
    // moment.
    boss->SetActive(IsActive(), false);
}

void BossFightLevelStageItem::ShowEnemies()
{
    if (BossFightLevelStageEnemiesController* enemies = GetBossFightLevelStageEnemiesController()) {
        enemies->ShowEnemies();
    }
}

BossFightLevelStageEnemiesController* BossFightLevelStageItem::GetBossFightLevelStageEnemiesController() const
{
    // The cast of a null pointer gives nullptr, so one test by the caller covers both a missing
    // list and a list of another type.
    return dynamic_cast<BossFightLevelStageEnemiesController*>(GetEnemiesController());
}

} // namespace Quillmont::PulpBlitz::Game
