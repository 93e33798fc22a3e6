/*
 * Runs a stage's enemy list around a boss. While a living boss is set, the target, centre and
 * alive queries answer from it first, and the regular enemies wait hidden. `ShowEnemies` starts a
 * routine that reveals them one after another, and `_isShowStarted` keeps it from starting twice
 * until a full restart. `SetActive` records the stage's switch, which the routine reads for each
 * enemy it reveals.
 */
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"

#include "engine/asset/Archive.h"
#include "engine/platform/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Transform.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/weapons/guns/IEffectsController.h"

#include <limits>
#include <random>

namespace Quillmont::PulpBlitz::Game {

void BossFightLevelStageEnemiesController::Visit(Engine::Archive& archive)
{
    LevelStageEnemiesController::Visit(archive);
    archive.Field("enemySpawnEffectId", _enemySpawnEffectId);
}

void BossFightLevelStageEnemiesController::Initialize()
{
    LevelStageEnemiesController::Initialize();
    HideEnemies();
}

void BossFightLevelStageEnemiesController::Restart(bool full)
{
    LevelStageEnemiesController::Restart(full);
    if (!full) {
        return;
    }
    // Stopped before the hiding below; a routine still waiting would otherwise bring enemies back
    // afterwards. Clearing the flag lets `ShowEnemies` work again.
    Engine::StopRoutine(_showRoutine);
    _showRoutine = {};
    _isShowStarted = false;
    HideEnemies();
}

// Switching on with a living boss reaches the boss alone, so the hidden enemies do not wake.
// Switching off goes on to the list as well, since some of them may already have been revealed.
// With no boss or a dead one, only the list is switched.
void BossFightLevelStageEnemiesController::SetActive(bool value, bool force)
{
    _isActive = value;
    if (BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get(); boss != nullptr && boss->IsAlive()) {
        boss->SetActive(value, false);
        if (value) {
            return;
        }
    }
    LevelStageEnemiesController::SetActive(value, force);
}

bool BossFightLevelStageEnemiesController::HasAliveCharacters() const
{
    return HasLivingBoss() || LevelStageEnemiesController::HasAliveCharacters();
}

IEnemyCharacterController* BossFightLevelStageEnemiesController::GetNextAliveCharacter(const Engine::Vec3& position) const
{
    // The boss is returned wherever `position` lies; distance matters only once the list is asked.
    if (HasLivingBoss()) {
        return _bossEnemyCharacterController.Get();
    }
    return LevelStageEnemiesController::GetNextAliveCharacter(position);
}

Engine::Vec3 BossFightLevelStageEnemiesController::GetCenterOfMassCharacters() const
{
    if (HasLivingBoss()) {
        return _bossEnemyCharacterController.Get()->GetMoveTransform().Position();
    }
    return LevelStageEnemiesController::GetCenterOfMassCharacters();
}

void BossFightLevelStageEnemiesController::SetBossEnemyCharacterItem(BossEnemyCharacterController* boss)
{
    // Noted before the reference is overwritten, so clearing a stage that had no boss does not
    // report it cleared. The check below must come after the overwrite, or the leaving boss would
    // still count as alive.
    const bool hadBoss = static_cast<bool>(_bossEnemyCharacterController);
    _bossEnemyCharacterController = boss;
    // A boss that leaves a stage in play with nobody else alive leaves it cleared; otherwise
    // the player would wait there for enemies that never come.
    if (hadBoss && boss == nullptr && _isActive && !HasAliveCharacters()) {
        CheckAllDied();
    }
}

void BossFightLevelStageEnemiesController::ShowEnemies()
{
    if (_isShowStarted) {
        return;
    }
    _isShowStarted = true;
    // A snapshot of the enemies alive now. If nobody is alive the routine simply ends, but the
    // show still counts as started.
    std::vector<Engine::Ref<IEnemyCharacterController>> enemies;
    for (const Engine::Ref<IEnemyCharacterController>& ref : _characterControllers) {
        if (IEnemyCharacterController* enemy = ref.Get(); enemy != nullptr && enemy->IsAlive()) {
            enemies.push_back(ref);
        }
    }
    _showRoutine = Engine::StartRoutine(*this, ShowEnemiesRoutine(std::move(enemies), _enemySpawnEffectId));
}

// Both parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's local list would dangle after the first wait.
Engine::Routine BossFightLevelStageEnemiesController::ShowEnemiesRoutine(std::vector<Engine::Ref<IEnemyCharacterController>> enemies,
    EEffectId effectId)
{
    // From the game's numbers, so a headless run repeats.
    std::mt19937_64 random(static_cast<std::uint64_t>(Engine::Random::Range(0, std::numeric_limits<int>::max())));
    // Both ends are included: a draw of 17 waits 0.17 s, so ten enemies take between 1 and 2.4 s
    // to appear.
    std::uniform_int_distribution<int> hundredths(10, 24);
    for (const Engine::Ref<IEnemyCharacterController>& ref : enemies) {
        // Tested before the wait so that an enemy already dead or gone costs no pause.
        if (ref.Get() == nullptr || !ref.Get()->IsAlive()) {
            continue;
        }
        co_await Engine::Seconds(hundredths(random) / 100.0);
        // Fetched anew because the enemy may have died or been destroyed during the wait; a
        // pointer kept from before could dangle.
        IEnemyCharacterController* enemy = ref.Get();
        if (enemy == nullptr || !enemy->IsAlive()) {
            continue;
        }
        enemy->SetVisible(true);
        // Uses the stage's switch as it is now: if the stage was switched off during the wait, the
        // enemy appears but stays inactive.
        enemy->SetActive(_isActive, false);
        if (effectId != EEffectId::NONE) {
            PlaySpawnEnemyEffect(enemy->GetMoveTransform().Position(), effectId);
        }
    }
}

// Works on the whole list, dead enemies included, and leaves `_isShowStarted` alone, so hiding by
// itself does not allow a second show.
void BossFightLevelStageEnemiesController::HideEnemies()
{
    for (const Engine::Ref<IEnemyCharacterController>& ref : _characterControllers) {
        if (IEnemyCharacterController* enemy = ref.Get()) {
            enemy->SetActive(false, false);
            enemy->SetVisible(false);
        }
    }
}

void BossFightLevelStageEnemiesController::SetEffectsController(IEffectsController* effects)
{
    _effectsController.Reset(effects);
}

BossEnemyCharacterController* BossFightLevelStageEnemiesController::GetBossEnemyCharacterController() const
{
    return _bossEnemyCharacterController.Get();
}

bool BossFightLevelStageEnemiesController::HasLivingBoss() const
{
    const BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get();
    return boss != nullptr && boss->IsAlive();
}

void BossFightLevelStageEnemiesController::PlaySpawnEnemyEffect(const Engine::Vec3& position, EEffectId effectId)
{
    if (IEffectsController* effects = _effectsController.Get()) {
        effects->PlayEffect(effectId, position, Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace Quillmont::PulpBlitz::Game
