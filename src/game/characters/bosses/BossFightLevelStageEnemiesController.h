#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/reactions/effects/EEffectId.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class BossEnemyCharacterController;
class IEffectsController;

/// The enemy list of a boss-fight stage. Its regular enemies stay hidden while the boss is
/// there: the boss is the stage's only target. Once the boss leaves (or dies) they appear one
/// by one, a single time for the list. A stage whose boss leaves with no regular enemy alive
/// reports all its enemies dead at once.
///
/// Content: the fields of `LevelStageEnemiesController`, plus `enemySpawnEffectId` (the effect
/// played where an enemy appears; none by default). Main thread only.
class BossFightLevelStageEnemiesController : public LevelStageEnemiesController {
public:
    void Visit(Engine::Archive& archive) override;

    /// The list's initialisation, then every regular enemy hidden.
    void Initialize() override;
    /// The list's restart; a full one hides the regular enemies again and lets them appear
    /// anew.
    void Restart(bool full) override;
    /// With a living boss: the boss follows the switch and the regular enemies stay as they
    /// are when switching on; otherwise the list's own switch.
    void SetActive(bool value, bool force) override;

    [[nodiscard]] bool HasAliveCharacters() const override;
    [[nodiscard]] IEnemyCharacterController* GetNextAliveCharacter(const Engine::Vec3& position) const override;
    [[nodiscard]] Engine::Vec3 GetCenterOfMassCharacters() const override;

    /// The boss now in this stage, or nullptr once it has left.
    virtual void SetBossEnemyCharacterItem(BossEnemyCharacterController* boss);
    /// Lets the regular enemies appear, once.
    virtual void ShowEnemies();
    virtual void HideEnemies();
    void SetEffectsController(IEffectsController* effects);

    [[nodiscard]] BossEnemyCharacterController* GetBossEnemyCharacterController() const;
    [[nodiscard]] bool HasLivingBoss() const;
    [[nodiscard]] bool IsShowStarted() const { return _isShowStarted; }
    [[nodiscard]] EEffectId GetEnemySpawnEffectId() const { return _enemySpawnEffectId; }

protected:
    virtual void PlaySpawnEnemyEffect(const Engine::Vec3& position, EEffectId effectId);
    virtual Engine::Routine ShowEnemiesRoutine(std::vector<Engine::Ref<IEnemyCharacterController>> enemies, EEffectId effectId);

private:
    EEffectId _enemySpawnEffectId = EEffectId::NONE;
    Engine::Ref<BossEnemyCharacterController> _bossEnemyCharacterController;
    Engine::LifeRef<IEffectsController> _effectsController;
    Engine::RoutineHandle _showRoutine;
    bool _isShowStarted = false;
};

} // namespace Quillmont::PulpBlitz::Game
