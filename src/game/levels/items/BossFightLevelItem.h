#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/levels/items/LevelItem.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class BossEnemyCharacterController;
class BossFightLevelStageItem;
class IEffectsController;

/// A level that ends a location: a boss stands in the first boss stage and, each time it has
/// lost the next share of its health, jumps to the next boss stage while the regular enemies
/// of the stage it left appear. Its death lets the regular enemies of every unfinished boss
/// stage appear. A full restart puts the boss back in the first boss stage at full health.
///
/// Content: the fields of `LevelItem`, plus `bossEnemyCharacterController`. Injected with an
/// `IEffectsController` when one is bound (for the enemies' appearance). Main thread only.
class BossFightLevelItem : public LevelItem {
public:
    void Visit(Engine::Archive& archive) override;
    /// A boss fight needs its boss and at least one boss stage.
    void Validate(Engine::ComponentValidation& validation) const override;
    void Inject(Engine::Di::Resolver& resolver) override;

    /// The level's initialisation, then the boss's (its stage count is the number of boss
    /// stages), then the boss is placed in its first stage.
    void Initialize() override;
    /// The boss first (full only), then the level.
    void Restart(bool full) override;
    void SetLevelStageItem(ILevelStageItem* stage) override;
    /// The level's count plus the boss (when alive, or always when `onlyAlive` is false).
    [[nodiscard]] int GetEnemiesCount(bool onlyAlive) const override;

    [[nodiscard]] BossEnemyCharacterController* GetBossEnemyCharacterController() const;
    [[nodiscard]] BossFightLevelStageItem* GetCurrentBossFightLevelStageItem() const;
    [[nodiscard]] BossFightLevelStageItem* GetBossFightLevelStageItemWithBoss() const;
    /// Stages whose `bossFightLevelStageItem` flag is set.
    [[nodiscard]] int GetBossStagesCount() const;

protected:
    void ConvertOverrideItems() override;
    virtual void RestartBoss(bool full);
    virtual void InitializeBossEnemyCharacterItem();
    virtual void OnBossDead(IDamageableItem& boss);
    virtual void OnBossStageComplete(BossEnemyCharacterController& boss);

private:
    /// The first boss-fight stage after `stage` in stage order, or nullptr.
    [[nodiscard]] BossFightLevelStageItem* NextBossFightStage(const BossFightLevelStageItem* stage) const;

    Engine::Ref<BossEnemyCharacterController> _bossEnemyCharacterController;
    std::vector<Engine::Ref<BossFightLevelStageItem>> _bossFightStages;
    bool _isStagesConverted = false;
    Engine::Ref<BossFightLevelStageItem> _currentBossFightLevelStageItem;
    Engine::Ref<BossFightLevelStageItem> _currentBossFightLevelStageItemWithBoss;
    Engine::LifeRef<IEffectsController> _effectsController;
    Engine::Subscriptions _bossSubscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
