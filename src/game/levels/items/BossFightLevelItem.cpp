/*
 * Runs a level whose boss moves from stage to stage, on top of the plain life cycle in LevelItem.
 * LevelItem::Initialize calls back into ConvertOverrideItems, which casts the stages to their
 * boss-fight type; only then is the boss hooked up and put in the first flagged stage. After that
 * the boss's events drive the fight: a finished boss stage sends it jumping onward, and its death
 * brings out the enemies of the unfinished stages. _currentBossFightLevelStageItemWithBoss records
 * which stage holds the boss, is empty during a jump and after its death, and is separate from the
 * stage being played.
 */
#include "game/levels/items/BossFightLevelItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"
#include "game/levels/stages/BossFightLevelStageItem.h"
#include "game/weapons/guns/IEffectsController.h"

namespace Quillmont::PulpBlitz::Game {

void BossFightLevelItem::Visit(Engine::Archive& archive)
{
    LevelItem::Visit(archive);
    archive.Field("bossEnemyCharacterController", _bossEnemyCharacterController);
}

void BossFightLevelItem::Validate(Engine::ComponentValidation& validation) const
{
    LevelItem::Validate(validation);
    if (!_bossEnemyCharacterController) {
        validation.Error("/bossEnemyCharacterController", "a boss fight needs its boss");
    }
    // Counted from Stages() with a cast of its own, because _bossFightStages is filled only during
    // initialisation. The cast alone is not enough: a stage of the boss-fight type counts only
    // when its flag is set.
    int bossStages = 0;
    for (const LevelStageItem* stage : Stages()) {
        const auto* fight = dynamic_cast<const BossFightLevelStageItem*>(stage);
        bossStages += fight != nullptr && fight->IsBossFightLevelStageItem() ? 1 : 0;
    }
    if (bossStages == 0) {
        validation.Error("/stages", "a boss fight needs a stage the boss stands in (bossFightLevelStageItem)");
    }
    // The boss leaves a stage each time it has lost another 1/n of its health: with less
    // health than boss stages some share is under one point, and a single hit skips a stage.
    if (const BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get(); boss != nullptr && bossStages > 0) {
        // Total start health over the boss's parts, skipping absent ones. Two parts of 1 point
        // with three flagged stages give 2 < 3 and an error; with two flagged stages the same boss
        // passes.
        int health = 0;
        for (std::size_t i = 0; i < boss->GetPartItemsCount(); ++i) {
            if (const BossEnemyCharacterPartItem* part = boss->GetPartItem(i)) {
                health += part->GetStartHealth();
            }
        }
        if (health < bossStages) {
            validation.Error("/stages", "the boss's " + std::to_string(health) + " health cannot be split into its "
                + std::to_string(bossStages) + " boss stages: each stage's share needs at least one point");
        }
    }
}

void BossFightLevelItem::Inject(Engine::Di::Resolver& resolver)
{
    LevelItem::Inject(resolver);
    if (IEffectsController* effects = resolver.TryGet<IEffectsController>()) {
        _effectsController.Reset(effects);
    }
}

void BossFightLevelItem::ConvertOverrideItems()
{
    LevelItem::ConvertOverrideItems();
    // A second run would append the same stages again, doubling the boss stage count and confusing
    // the search for the next stage.
    if (_isStagesConverted) {
        return;
    }
    _isStagesConverted = true;
    for (LevelStageItem* stage : Stages()) {
        // A stage of another type is kept as an empty entry, which is why the loops over
        // _bossFightStages test for null.
        _bossFightStages.emplace_back(dynamic_cast<BossFightLevelStageItem*>(stage));
    }
}

void BossFightLevelItem::Initialize()
{
    // This must come first: it fills _bossFightStages and initialises the stages. It also reaches
    // Restart(false) of this class, where RestartBoss does nothing, so the boss is not touched
    // before its own initialisation below.
    LevelItem::Initialize();
    for (const Engine::Ref<BossFightLevelStageItem>& ref : _bossFightStages) {
        BossFightLevelStageItem* stage = ref.Get();
        if (BossFightLevelStageEnemiesController* enemies = stage != nullptr ? stage->GetBossFightLevelStageEnemiesController() : nullptr) {
            enemies->SetEffectsController(_effectsController.Get());
        }
    }
    InitializeBossEnemyCharacterItem();
}

void BossFightLevelItem::InitializeBossEnemyCharacterItem()
{
    BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get();
    if (boss == nullptr) {
        return;
    }
    boss->Initialize();
    _bossSubscriptions.Subscribe(boss->onDead, this, &BossFightLevelItem::OnBossDead);
    _bossSubscriptions.Subscribe(boss->onBossStageComplete, this, &BossFightLevelItem::OnBossStageComplete);
    // The count reads _bossFightStages, so it would be 0 if this ran before ConvertOverrideItems.
    boss->SetBossFightLevelStagesCount(GetBossStagesCount());
    // Passing true is what places the boss; with false the call would return at once and leave it
    // in no stage.
    RestartBoss(true);
}

void BossFightLevelItem::Restart(bool full)
{
    RestartBoss(full);
    LevelItem::Restart(full);
}

void BossFightLevelItem::RestartBoss(bool full)
{
    BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get();
    // A partial restart leaves the boss, its stage and its position as they are.
    if (!full || boss == nullptr) {
        return;
    }
    // Out of whatever stage it was in, so the fight starts over from the first boss stage.
    if (BossFightLevelStageItem* previous = _currentBossFightLevelStageItemWithBoss.Get()) {
        previous->SetBossEnemyCharacterItem(nullptr);
    }
    _currentBossFightLevelStageItemWithBoss.Reset();
    boss->Restart(true);
    for (const Engine::Ref<BossFightLevelStageItem>& ref : _bossFightStages) {
        BossFightLevelStageItem* stage = ref.Get();
        // Takes the first flagged stage in stage order. With stages plain, flagged, flagged the
        // boss goes to the second one, and the return below ends the search. If no stage is
        // flagged, the boss is restarted but belongs to no stage.
        if (stage == nullptr || !stage->IsBossFightLevelStageItem()) {
            continue;
        }
        // The link runs both ways, stage to boss and boss to stage, and the level's own record
        // must agree with it. Change the three together, as the landing callback in
        // OnBossStageComplete also does.
        stage->SetBossEnemyCharacterItem(boss);
        boss->SetBossFightLevelStagesItem(stage);
        _currentBossFightLevelStageItemWithBoss = stage;
        if (const Engine::SceneObject* point = stage->GetBossExitPoint()) {
            boss->SetPosition(point->GetTransform());
        }
        return;
    }
}

void BossFightLevelItem::SetLevelStageItem(ILevelStageItem* stage)
{
    // Set before the base call, which raises onLevelStageSet, so listeners already read the new
    // stage from GetCurrentBossFightLevelStageItem. A stage of another type, or nullptr, leaves it
    // empty.
    _currentBossFightLevelStageItem = dynamic_cast<BossFightLevelStageItem*>(stage);
    LevelItem::SetLevelStageItem(stage);
}

int BossFightLevelItem::GetEnemiesCount(bool onlyAlive) const
{
    const BossEnemyCharacterController* boss = _bossEnemyCharacterController.Get();
    // With six regular enemies of which two are alive, and a dead boss, the full count is 7 and
    // the alive count is 2.
    const int bossCount = boss != nullptr && (!onlyAlive || boss->IsAlive()) ? 1 : 0;
    return LevelItem::GetEnemiesCount(onlyAlive) + bossCount;
}

BossEnemyCharacterController* BossFightLevelItem::GetBossEnemyCharacterController() const
{
    return _bossEnemyCharacterController.Get();
}

BossFightLevelStageItem* BossFightLevelItem::GetCurrentBossFightLevelStageItem() const
{
    return _currentBossFightLevelStageItem.Get();
}

BossFightLevelStageItem* BossFightLevelItem::GetBossFightLevelStageItemWithBoss() const
{
    return _currentBossFightLevelStageItemWithBoss.Get();
}

int BossFightLevelItem::GetBossStagesCount() const
{
    int count = 0;
    for (const Engine::Ref<BossFightLevelStageItem>& ref : _bossFightStages) {
        const BossFightLevelStageItem* stage = ref.Get();
        count += stage != nullptr && stage->IsBossFightLevelStageItem() ? 1 : 0;
    }
    return count;
}

void BossFightLevelItem::OnBossDead(IDamageableItem& /*boss*/)
{
    Tools::LogManager::Loggger().Debug("BossFightLevelItem -> OnBossDead");
    // Empty when the boss dies in mid-jump, since the stage it left has already let go of it.
    if (BossFightLevelStageItem* stage = _currentBossFightLevelStageItemWithBoss.Get()) {
        stage->SetBossEnemyCharacterItem(nullptr);
    }
    _currentBossFightLevelStageItemWithBoss.Reset();
    for (const Engine::Ref<BossFightLevelStageItem>& ref : _bossFightStages) {
        if (BossFightLevelStageItem* stage = ref.Get(); stage != nullptr && !stage->IsComplete()) {
            stage->ShowEnemies();
        }
    }
}

void BossFightLevelItem::OnBossStageComplete(BossEnemyCharacterController& boss)
{
    BossFightLevelStageItem* leaving = _currentBossFightLevelStageItemWithBoss.Get();
    // No stage holds the boss during a jump or after its death, so there is nothing to leave.
    if (leaving == nullptr) {
        return;
    }
    BossFightLevelStageItem* next = NextBossFightStage(leaving);
    // With no further stage the boss stays where it is: this return comes before the current stage
    // lets go of it.
    if (next == nullptr) {
        return;
    }
    Tools::LogManager::Loggger().Debug("BossFightLevelItem -> OnBossStageComplete -> next = {0}", next->GetName());
    leaving->SetBossEnemyCharacterItem(nullptr);
    _currentBossFightLevelStageItemWithBoss.Reset();
    // The callbacks may run after this call has returned, so they hold references and look each
    // object up again instead of keeping raw pointers.
    const Engine::Ref<BossFightLevelItem> self(this);
    const Engine::Ref<BossFightLevelStageItem> left(leaving);
    const Engine::Ref<BossFightLevelStageItem> target(next);
    const Engine::Ref<BossEnemyCharacterController> jumper(&boss);
    boss.JumpToPoint(next->GetBossExitPoint(), 1.0f,
        [left] {
            if (BossFightLevelStageItem* stage = left.Get()) {
                stage->ShowEnemies();
            }
        },
        [self, target, jumper] {
            BossFightLevelItem* level = self.Get();
            BossFightLevelStageItem* stage = target.Get();
            BossEnemyCharacterController* landed = jumper.Get();
            if (level == nullptr || stage == nullptr || landed == nullptr) {
                return;
            }
            // The new stage gets the boss only here, not at take-off, so until then neither stage
            // counts it as its own.
            stage->SetBossEnemyCharacterItem(landed);
            landed->SetBossFightLevelStagesItem(stage);
            level->_currentBossFightLevelStageItemWithBoss = stage;
        });
}

BossFightLevelStageItem* BossFightLevelItem::NextBossFightStage(const BossFightLevelStageItem* stage) const
{
    bool found = false;
    for (const Engine::Ref<BossFightLevelStageItem>& ref : _bossFightStages) {
        BossFightLevelStageItem* candidate = ref.Get();
        if (candidate == nullptr) {
            continue;
        }
        if (found) {
            return candidate;
        }
        // Turns true at the given stage, so the next present entry is returned on a later pass.
        // For the last stage, or one not in the list, the loop runs out and the result is nullptr.
        found = candidate == stage;
    }
    return nullptr;
}

} // namespace Quillmont::PulpBlitz::Game
