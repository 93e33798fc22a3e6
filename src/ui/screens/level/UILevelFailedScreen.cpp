/*
 * Lets the player continue for a rewarded ad or restart, and reports the choice through
 * `onContinue` and `onRestart`. Both ways of showing go through `SetGameFailedReason`, which picks
 * the panel before the base class starts the show. A click on continue starts an ad and sets
 * `_isWaitingRewardedAd`; `OnRewardedAdResult` takes the answer and either reports success and
 * hides, or falls back to the restart panel. Each click turns the buttons off before anything else
 * happens.
 */
#include "ui/screens/level/UILevelFailedScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "game/levels/game/MessageTexts.h"
#include "services/ads/IAdsController.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

void UILevelFailedScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.TryGet<IAdsController>());
}

void UILevelFailedScreen::Initialize(IAdsController* rewardedAds)
{
    _rewardedAds = rewardedAds;
}

void UILevelFailedScreen::Awake()
{
    UIBaseScreen::Awake();
    Hide(false);
    if (Engine::Button* button = _restartButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UILevelFailedScreen::OnRestartButtonClick);
    }
    if (Engine::Button* button = _continueButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UILevelFailedScreen::OnContinueButtonClick);
    }
    if (Engine::Button* button = _continueDeclineButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UILevelFailedScreen::OnContinueDeclineButtonClick);
    }
}

void UILevelFailedScreen::DoShow(EGameFailedReason reason, bool canShowRewarded, bool force, Action callback)
{
    // Runs even when the base class then skips the show, so an open screen still changes its
    // reason and panels. Listeners of `onContinue` may be called from inside this line.
    SetGameFailedReason(reason, canShowRewarded);
    UIBaseScreen::DoShow(force, std::move(callback));
}

void UILevelFailedScreen::Show(EGameFailedReason reason, bool canShowRewarded, bool force)
{
    SetGameFailedReason(reason, canShowRewarded);
    UIBaseScreen::Show(force);
}

void UILevelFailedScreen::OnBeforeShow()
{
    // Off before the base step, and on again only in `OnAfterShow`, so a click during the
    // animation has no effect.
    SetButtonsState(false);
    UIBaseScreen::OnBeforeShow();
}

void UILevelFailedScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    SetButtonsState(true);
}

void UILevelFailedScreen::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    SetButtonsState(false);
}

void UILevelFailedScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("restartPanel", _restartPanel);
    archive.Field("restartButton", _restartButton);
    archive.Field("continuePanel", _continuePanel);
    archive.Field("continueButton", _continueButton);
    archive.Field("continueDeclineButton", _continueDeclineButton);
    archive.Field("messagePopupScreen", _messagePopupScreen);
}

// Only the two deaths have a placement. Any other reason gives `NONE`, which is still passed to
// the readiness query.
EAdPlacement UILevelFailedScreen::GetAdPlacement(EGameFailedReason reason)
{
    switch (reason) {
    case EGameFailedReason::PLAYER_DIED:
    case EGameFailedReason::HOSTAGE_DIED:
        return EAdPlacement::R_PLAYER_REBORN;
    default:
        return EAdPlacement::NONE;
    }
}

void UILevelFailedScreen::SetGameFailedReason(EGameFailedReason reason, bool canShowRewarded)
{
    _gameFailedReason = reason;
    // Both conditions must hold. For `PLAYER_DIED` with `canShowRewarded` true but no ads
    // controller, the readiness check is false, so the restart panel is chosen and
    // `onContinue(PLAYER_DIED, false)` follows.
    const bool offerContinue = canShowRewarded && IsRewardedAdReady(GetAdPlacement(reason));
    SetContinuePanelActive(offerContinue);
    if (!offerContinue) {
        // The game controller takes this as a refused continuation and fails the stage
        // before the screen has even appeared.
        onContinue.Invoke(reason, false);
    }
}

void UILevelFailedScreen::SetButtonsState(bool value)
{
    // The list holds pointers so that the references themselves are not copied; buttons that are
    // not set are passed over.
    for (const Engine::Ref<Engine::Button>* reference : {&_restartButton, &_continueButton, &_continueDeclineButton}) {
        if (Engine::Button* button = reference->Get()) {
            button->SetInteractable(value);
        }
    }
}

void UILevelFailedScreen::OnRestartButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onRestart.Invoke();
    DoHide(false, nullptr);
}

void UILevelFailedScreen::OnContinueButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    const EAdPlacement placement = GetAdPlacement(_gameFailedReason);
    // Asked again because an ad that was ready when the panel was chosen may be gone by the time
    // of the click. The check also rules out a null controller, which the call below relies on.
    // The continue panel stays up, so the player can try again or decline.
    if (!IsRewardedAdReady(placement)) {
        SetButtonsState(true);
        ShowMessage(MessageTexts::VideoIsNotAvailableNow);
        return;
    }
    // Set before the ad starts: an answer given from inside `ShowRewardedAd` would otherwise be
    // dropped, and the flag would then stay set with no answer to come.
    _isWaitingRewardedAd = true;
    // The answer may come after this screen is gone (a scene change while the ad is up).
    Engine::Ref<UILevelFailedScreen> self(this);
    const bool started = _rewardedAds->ShowRewardedAd(placement, [self](EAdResult result) {
        if (UILevelFailedScreen* screen = self.Get()) {
            screen->OnRewardedAdResult(result);
        }
    });
    if (!started) {
        // A refused start never calls back: without this the buttons would stay off for good.
        OnRewardedAdResult(EAdResult::NOT_READY);
    }
}

void UILevelFailedScreen::OnContinueDeclineButtonClick()
{
    SetButtonsState(false);
    // The screen stays: the game controller fails the stage and shows it again for a restart.
    onContinue.Invoke(_gameFailedReason, false);
}

void UILevelFailedScreen::OnRewardedAdResult(EAdResult result)
{
    // One answer is taken per started ad. The flag is cleared before any listener runs, so a
    // repeated answer ends here.
    if (!_isWaitingRewardedAd) {
        return;
    }
    _isWaitingRewardedAd = false;
    if (result == EAdResult::COMPLETED) {
        onContinue.Invoke(_gameFailedReason, true);
        DoHide(false, nullptr);
        return;
    }
    // Any result but `COMPLETED` ends the offer. The refusal is reported last, when the restart
    // panel is already up and its button works.
    SetContinuePanelActive(false);
    SetButtonsState(true);
    ShowMessage(MessageTexts::SomethingWentWrong);
    onContinue.Invoke(_gameFailedReason, false);
}

bool UILevelFailedScreen::IsRewardedAdReady(EAdPlacement placement) const
{
    return _rewardedAds != nullptr && _rewardedAds->IsRewardedAdReady(placement);
}

// Keeps the two panels opposite: exactly one of them is switched on, whichever way `value` goes.
void UILevelFailedScreen::SetContinuePanelActive(bool value)
{
    if (Engine::SceneObject* panel = _continuePanel.Get()) {
        panel->SetActive(value);
    }
    if (Engine::SceneObject* panel = _restartPanel.Get()) {
        panel->SetActive(!value);
    }
}

void UILevelFailedScreen::ShowMessage(std::string_view message)
{
    if (UIMessagePopupScreen* popup = _messagePopupScreen.Get()) {
        popup->DoShow(std::string(message), UIMessagePopupScreen::DefaultAutoHideDuration, false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
