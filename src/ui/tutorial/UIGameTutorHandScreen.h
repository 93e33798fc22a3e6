#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::PulpBlitz::Game {

class BaseEnemyCharacterController;
class ILevelItem;
class ILevelStageItem;
class IPlayerCharacterController;
class LevelStageEnemiesController;
class LevelTutorTargetItem;
class LevelsController;
class UIGameTutorHandItem;

/// Teaches the first tap. In every stage of the game's first level, until the stage is
/// switched on by the player's tap, a hand points at the stage's tutorial target, or else at
/// the living enemy nearest to the player. It goes at the tap, or when the enemy it points at
/// dies. Once the first level is won the saved level index has moved on, so it never returns.
///
/// Content fields: the screen's, plus `handItem`. Injected with the levels controller and,
/// when bound, the player character. Main thread only.
class UIGameTutorHandScreen : public UIBaseScreen {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(LevelsController& levelsController);
    void SetPlayerCharacterController(IPlayerCharacterController* player);
    void Visit(Engine::Archive& archive) override;

    /// Points the hand at `target`; false for none.
    virtual bool SetTutorTargetItem(LevelTutorTargetItem* target);
    /// Points the hand at the living enemy of `enemies` nearest to the player; false when
    /// there is none.
    virtual bool SetEnemiesController(LevelStageEnemiesController* enemies, bool useAllCharacters);
    virtual bool SetEnemyController(BaseEnemyCharacterController* enemy);

    [[nodiscard]] UIGameTutorHandItem* GetHandItem() const;

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);

private:
    void ShowHand();

    Engine::Ref<UIGameTutorHandItem> _handItem;
    Engine::Ref<IPlayerCharacterController> _playerCharacterController;
    Engine::Ref<LevelsController> _levelsController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
