#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/characters/enemies/BaseEnemyCharacterController.h"

#include <functional>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

class BossEnemyCharacterEmotionItem;
class BossEnemyCharacterMoveController;
class BossEnemyCharacterPartItem;
class BossEnemyCharacterSelfPartItem;
class BossFightLevelStageItem;

/// A giant fruit at the end of a location. Its body cannot be hurt; it loses health only
/// through its parts, and its health is the sum of theirs. A part that breaks (with every
/// other part of its id) is hidden after the puppet's next late step and replaced by a flying
/// copy blown away from the boss. The fight has one phase per boss stage: once the boss has
/// lost the next fraction of its health it stops and reports `onBossStageComplete` so the
/// level can send it to its next stage. Its resting face changes from phase to phase; a hit
/// shows `HIT` for a second.
///
/// Content: the fields of `BaseEnemyCharacterController` with `characterType` [ENEMY_BOSS]
/// and `characterItem` [ENEMY_BOSS_DEFAULT], plus `partItems`. Main thread only.
class BossEnemyCharacterController : public BaseEnemyCharacterController {
public:
    BossEnemyCharacterController()
        : BaseEnemyCharacterController(ECharacterType::ENEMY_BOSS, ECharacterId::ENEMY_BOSS_DEFAULT)
    {
    }

    /// The health changed: the boss, its current health and the signed change.
    Engine::Event<BossEnemyCharacterController&, float, float> onHealthChange;
    /// The boss has lost enough health to leave its stage.
    Engine::Event<BossEnemyCharacterController&> onBossStageComplete;

    void Visit(Engine::Archive& archive) override;
    /// A boss is hurt through its parts, so it needs at least one.
    void Validate(Engine::ComponentValidation& validation) const override;

    /// The parts first (restarted, listened to once), then the enemy's initialisation, whose
    /// health becomes the sum of the parts' health.
    void Initialize() override;
    void InitializeCallbacks() override;
    /// The enemy restart; a full one also restores every part and goes back before the first
    /// stage.
    void Restart(bool full) override;
    /// The enemy switch; every part takes the same state.
    void SetActive(bool value, bool force) override;
    /// The face `HIT`, the damage, then back to the resting face a second after the last hit.
    void AddDamage(float value) override;

    /// Places the boss (node and puppet) at `node`, facing as it does.
    virtual void SetPosition(const Engine::Transform& node);
    virtual void MoveToPoint(Engine::SceneObject* point, float delay, std::function<void()> start,
        std::function<void()> finish);
    virtual void JumpToPoint(Engine::SceneObject* point, float delay, std::function<void()> start,
        std::function<void()> finish);
    virtual void SetBossFightLevelStagesCount(int count) { _stagesCount = count; }
    /// The stage the boss now stands in; the phase number goes up by one.
    virtual void SetBossFightLevelStagesItem(BossFightLevelStageItem* stage);
    /// Reports `onBossStageComplete` (movement off) once the lost share of health reaches the
    /// current phase's share; never in the last phase.
    virtual void CheckStageComplete();

    [[nodiscard]] int GetCurrentState() const { return _currentState; }
    [[nodiscard]] int GetStagesCount() const { return _stagesCount; }
    [[nodiscard]] BossFightLevelStageItem* GetBossFightLevelStageItem() const;
    [[nodiscard]] std::size_t GetPartItemsCount() const { return _partItems.size(); }
    [[nodiscard]] BossEnemyCharacterPartItem* GetPartItem(std::size_t index) const;
    [[nodiscard]] BossEnemyCharacterMoveController* GetBossEnemyCharacterMoveController() const;
    [[nodiscard]] BossEnemyCharacterEmotionItem* GetBossEnemyCharacterEmotionItem() const;
    /// Seconds after the last hit before the resting face returns.
    static constexpr float ResetEmotionDelay = 1.0f;

protected:
    /// `DEFAULT` shows the resting face of the current phase; other faces as for any enemy.
    void SetEmotion(ECharacterEmotion emotion) override;
    /// Health = the sum of the parts' health; its changes are relayed by `onHealthChange`.
    void InitializeHealth() override;
    /// The reset of the face stops, the enemy death, then the puppet is killed for good.
    void OnDead(IDamageableItem& damageableItem) override;

    virtual void StartResetEmotionRoutine(float delay, ECharacterEmotion emotion);
    virtual void StopResetEmotionRoutine();
    virtual void InitializePartItems();
    virtual void OnPartItemDead(BossEnemyCharacterPartItem& part);
    virtual void OnPartItemDamage(BossEnemyCharacterPartItem& part, float damage);
    /// The part's flying copy, placed where the part is, under the boss's parent; nullptr
    /// without a template.
    virtual BossEnemyCharacterSelfPartItem* CreateSelfPartItem(BossEnemyCharacterPartItem& part);

private:
    void OnHealthChange(float value, float deltaValue);
    void OnPartItemDead(IDamageableItem& item);
    void OnPostLateStep();
    Engine::Routine ResetEmotionRoutine(float delay, ECharacterEmotion emotion);

    std::vector<Engine::Ref<BossEnemyCharacterPartItem>> _partItems;
    std::vector<Engine::Ref<BossEnemyCharacterPartItem>> _deadPartItems;
    Engine::RoutineHandle _resetEmotionRoutine;
    Engine::Ref<BossFightLevelStageItem> _bossFightLevelStageItem;
    int _currentState = 0;
    int _stagesCount = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
