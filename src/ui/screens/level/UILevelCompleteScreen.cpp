/*
 * Runs the result screen in two strands after the base show: the callback given by `DoShow` counts
 * the enemies up, while `OnAfterShow` walks the reward panels by index and ends by enabling the
 * continue button. Neither strand waits for the other. Both read `_currentLevelItem`, so it has to
 * be stored before the base show begins. `_showSerial` ties a panel's answer to the show that
 * asked for it, and it moves on at each show and each hide.
 */
#include "ui/screens/level/UILevelCompleteScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/helpers/UITextTweenExtensions.h"
#include "ui/screens/level/UIBaseLevelCompleteRewardsPanel.h"

namespace Quillmont::PulpBlitz::Game {

void UILevelCompleteScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
}

void UILevelCompleteScreen::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelConfigSet, this, &UILevelCompleteScreen::OnLevelConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UILevelCompleteScreen::OnLevelItemSet);
}

void UILevelCompleteScreen::Start()
{
    if (Engine::Button* button = _continueButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UILevelCompleteScreen::OnContinueButtonClick);
    }
}

void UILevelCompleteScreen::OnDestroy()
{
    KillResultCount();
    UIBaseScreen::OnDestroy();
}

void UILevelCompleteScreen::DoShow(ILevelItem* levelItem, Action callback)
{
    // Checked before the level is stored, so an ignored call leaves the shown result alone and
    // drops `callback` uncalled.
    if (!CanOpen()) {
        return;
    }
    _currentLevelItem = levelItem;
    // The caller's callback is handed on to `PlayResultCount`, so it runs after the count and not
    // when the animation ends.
    UIBaseScreen::DoShow(false, [this, callback = std::move(callback)] { PlayResultCount(callback); });
}

void UILevelCompleteScreen::OnBeforeShow()
{
    ++_showSerial;
    KillResultCount();
    if (UIBaseScreen* buttons = _buttonsPanel.Get()) {
        buttons->Hide(false);
    }
    UIBaseScreen::OnBeforeShow();
    SetContinueButtonState(false);
    // The count starts only after the show, so the previous total would otherwise stay visible
    // while the screen animates in.
    if (Engine::Text* text = _resultCountText.Get()) {
        text->SetText("0");
    }
    ILevelItem* levelItem = _currentLevelItem.Get();
    for (const Engine::Ref<UIBaseLevelCompleteRewardsPanel>& reference : _rewardsPanels) {
        if (UIBaseLevelCompleteRewardsPanel* panel = reference.Get()) {
            panel->InitializePanel(levelItem);
        }
    }
}

void UILevelCompleteScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    CheckRewardsPanel(0);
}

void UILevelCompleteScreen::OnBeforeHide()
{
    // Hiding outdates pending answers too: a panel asked under serial 5 finds the screen at 6, so
    // its late answer cannot enable the continue button.
    ++_showSerial;
    UIBaseScreen::OnBeforeHide();
    SetContinueButtonState(false);
    if (UIBaseScreen* buttons = _buttonsPanel.Get()) {
        buttons->DoHide(false, nullptr);
    }
}

void UILevelCompleteScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("buttonsPanel", _buttonsPanel);
    archive.Field("continueButton", _continueButton);
    archive.Field("resultCountText", _resultCountText);
    archive.Field("rewardsPanels", _rewardsPanels);
}

ILevelItem* UILevelCompleteScreen::GetCurrentLevelItem() const
{
    return _currentLevelItem.Get();
}

void UILevelCompleteScreen::OnLevelConfigSet(int /*levelIndex*/, ILevelConfig* levelConfig)
{
    _currentLevelConfig = levelConfig;
}

void UILevelCompleteScreen::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // The level is only remembered here; which result is shown is decided by `DoShow`.
    if (CanOpen()) {
        _currentLevelItem = levelItem;
    }
}

void UILevelCompleteScreen::OnContinueButtonClick()
{
    // Switched off before the listeners run, so a second click during the hide does not raise the
    // event again.
    SetContinueButtonState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onContinueButtonClick.Invoke();
    DoHide(false, nullptr);
}

// Works as a loop driven by callbacks: each panel's answer starts the call for the next index.
// With three panels of which index 1 is destroyed, the calls are 0, then 1, which moves on to 2,
// then 3, which is past the end. With no panels the button comes up on the first call.
void UILevelCompleteScreen::CheckRewardsPanel(std::size_t index)
{
    // Panels that were destroyed are passed over as if they had nothing to present.
    while (index < _rewardsPanels.size() && !_rewardsPanels[index].IsValid()) {
        ++index;
    }
    if (index >= _rewardsPanels.size()) {
        SetContinueButtonState(true);
        if (UIBaseScreen* buttons = _buttonsPanel.Get()) {
            buttons->DoShow(false, nullptr);
        }
        return;
    }
    const unsigned serial = _showSerial;
    Engine::Ref<UILevelCompleteScreen> self(this);
    _rewardsPanels[index]->CheckRewardsPanel(_currentLevelItem.Get(), [self, serial, index] {
        UILevelCompleteScreen* screen = self.Get();
        // A panel that answers after the screen moved on (hidden, or shown again) is late.
        if (screen != nullptr && screen->_showSerial == serial) {
            screen->CheckRewardsPanel(index + 1);
        }
    });
}

void UILevelCompleteScreen::SetContinueButtonState(bool value)
{
    if (Engine::Button* button = _continueButton.Get()) {
        button->SetInteractable(value);
    }
}

void UILevelCompleteScreen::KillResultCount()
{
    Tools::TweenExtensions::SafeKill(_resultCountTween, false);
    _resultCountTween.reset();
}

void UILevelCompleteScreen::PlayResultCount(Action callback)
{
    KillResultCount();
    ILevelItem* levelItem = _currentLevelItem.Get();
    Engine::Text* text = _resultCountText.Get();
    // Without a text there is nothing to count, yet the callback still runs so that the caller's
    // sequence goes on.
    if (text == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // A level destroyed since `DoShow` reads as null here and counts to 0.
    const int enemiesCount = levelItem != nullptr ? levelItem->GetEnemiesCount(false) : 0;
    Engine::Tween tween = Tools::UITextTweenExtensions::DONumber(*text, enemiesCount, ResultCountDuration);
    tween.OnComplete([this, callback = std::move(callback)] {
        // Cleared before the callback: if the callback started a new count, clearing afterwards
        // would wipe the new handle and `KillResultCount` could no longer stop it.
        _resultCountTween.reset();
        if (callback) {
            callback();
        }
    });
    _resultCountTween = tween;
}

} // namespace Quillmont::PulpBlitz::Game
