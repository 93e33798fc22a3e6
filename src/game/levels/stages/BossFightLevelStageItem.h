#pragma once

#include "engine/object/Ref.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/LevelStageItem.h"

namespace Quillmont::PulpBlitz::Game {

class BossEnemyCharacterController;
class BossFightLevelStageEnemiesController;

/// A stage of a boss-fight level. A boss stage (`bossFightLevelStageItem`) is one the boss
/// stands in for one phase of the fight, at its `bossExitPoint`; its regular enemies appear
/// once the boss has gone.
///
/// Content: the fields of `LevelStageItem`, plus `bossFightLevelStageItem` [false],
/// `bossStartPoint` and `bossExitPoint`; the enemy list is a
/// `BossFightLevelStageEnemiesController`. Main thread only.
class BossFightLevelStageItem : public LevelStageItem {
public:
    void Visit(Engine::Archive& archive) override;
    /// A boss stage needs the point the boss stands at.
    void Validate(Engine::ComponentValidation& validation) const override;

    /// The boss now in this stage (it walks towards the player's start point and is switched
    /// like the stage), or nullptr once it has gone.
    virtual void SetBossEnemyCharacterItem(BossEnemyCharacterController* boss);
    /// Lets the regular enemies appear (once).
    virtual void ShowEnemies();

    [[nodiscard]] bool IsBossFightLevelStageItem() const { return _bossFightLevelStageItem; }
    [[nodiscard]] Engine::SceneObject* GetBossExitPoint() const { return _bossExitPoint.Get(); }
    [[nodiscard]] Engine::SceneObject* GetBossStartPoint() const { return _bossStartPoint.Get(); }
    [[nodiscard]] BossFightLevelStageEnemiesController* GetBossFightLevelStageEnemiesController() const;

private:
    bool _bossFightLevelStageItem = false;
    Engine::Ref<Engine::SceneObject> _bossStartPoint;
    Engine::Ref<Engine::SceneObject> _bossExitPoint;
};

} // namespace Quillmont::PulpBlitz::Game
