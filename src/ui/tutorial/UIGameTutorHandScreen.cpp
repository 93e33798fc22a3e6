/*
 * Runs the tap lesson as a chain of events: the levels controller announces a level, the level
 * announces its stages, and a stage's activity change takes the hand away. Each handler subscribes
 * to the next link. When a stage of the first level is set, a target is passed to the hand item,
 * and this screen shows itself only if that worked. Initialize has to come before the first level
 * event, since it makes the first subscription and stores the controller that the stage handler
 * reads.
 */
#include "ui/tutorial/UIGameTutorHandScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/Transform.h"
#include "game/characters/enemies/BaseEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/items/LevelTutorTargetItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "ui/tutorial/UIGameTutorHandItem.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameTutorHandScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    SetPlayerCharacterController(resolver.TryGet<IPlayerCharacterController>());
    Initialize(resolver.Get<LevelsController>());
}

void UIGameTutorHandScreen::Initialize(LevelsController& levelsController)
{
    _levelsController = &levelsController;
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIGameTutorHandScreen::OnLevelItemSet);
}

void UIGameTutorHandScreen::SetPlayerCharacterController(IPlayerCharacterController* player)
{
    _playerCharacterController = player;
}

void UIGameTutorHandScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("handItem", _handItem);
}

UIGameTutorHandItem* UIGameTutorHandScreen::GetHandItem() const
{
    return _handItem.Get();
}

void UIGameTutorHandScreen::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // Hidden before the null check, so a hint left from the previous level goes even when no new
    // level follows.
    Hide(false);
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UIGameTutorHandScreen::OnLevelStageItemSet);
    }
}

void UIGameTutorHandScreen::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    // The first level teaches the tap; after it the hand is never shown again.
    const LevelsController* levels = _levelsController.Get();
    if (stageItem == nullptr || levels == nullptr || levels->GetCurrentLevelIndex() != 0) {
        return;
    }
    // Made after the level check, so stages of later levels add no handler here.
    _subscriptions.Subscribe(stageItem->onActive, this, &UIGameTutorHandScreen::OnLevelStageItemActive);
    // A tutorial target takes precedence. Enemies are tried only when the stage has no such
    // target, not when placing the hand on it fails.
    const bool placed = stageItem->GetTutorTargetItem() != nullptr ? SetTutorTargetItem(stageItem->GetTutorTargetItem())
                                                                   : SetEnemiesController(stageItem->GetEnemiesController(), false);
    if (placed) {
        Show(false);
    }
}

void UIGameTutorHandScreen::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool /*value*/)
{
    // `value` is not read: a change either way ends the lesson. The hand item is a screen of its
    // own, so it needs its own Hide.
    Hide(false);
    if (UIGameTutorHandItem* hand = _handItem.Get()) {
        hand->Hide(false);
    }
}

bool UIGameTutorHandScreen::SetTutorTargetItem(LevelTutorTargetItem* target)
{
    UIGameTutorHandItem* hand = _handItem.Get();
    if (hand == nullptr || !hand->SetTutorTargetItem(target)) {
        return false;
    }
    ShowHand();
    return true;
}

bool UIGameTutorHandScreen::SetEnemiesController(LevelStageEnemiesController* enemies, bool /*useAllCharacters*/)
{
    if (enemies == nullptr) {
        return false;
    }
    const IPlayerCharacterController* player = _playerCharacterController.Get();
    // Without a player, the nearest enemy is measured from the scene's origin.
    const Engine::Vec3 from = player != nullptr ? player->GetMoveTransform().Position() : Engine::Vec3(0.0f);
    // The cast gives null both for no living character and for one of another type;
    // SetEnemyController turns either into false.
    return SetEnemyController(dynamic_cast<BaseEnemyCharacterController*>(enemies->GetNextAliveCharacter(from)));
}

bool UIGameTutorHandScreen::SetEnemyController(BaseEnemyCharacterController* enemy)
{
    UIGameTutorHandItem* hand = _handItem.Get();
    if (hand == nullptr || !hand->SetEnemyController(enemy)) {
        return false;
    }
    ShowHand();
    return true;
}

void UIGameTutorHandScreen::ShowHand()
{
    // Not checked for null, because both callers have just used the hand item successfully.
    UIGameTutorHandItem* hand = _handItem.Get();
    const Engine::Ref<UIGameTutorHandScreen> self(this);
    // The pointed enemy died: nothing is left to point at.
    hand->SetOnTargetLost([self] {
        if (UIGameTutorHandScreen* screen = self.Get()) {
            screen->DoHide(false, nullptr);
        }
    });
    // Shown after the callback is set. The callback must be set for each showing, since the hand
    // empties it once it has been called.
    hand->Show(false);
}

} // namespace Quillmont::PulpBlitz::Game
