#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/levels/EGameFailedReason.h"
#include "game/levels/game/ILevelFailedScreen.h"
#include "ui/screens/framework/UIBaseScreen.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdResult.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IAdsController;
class UIMessagePopupScreen;

/// The screen after a death of the player character or of a hostage. It offers either a
/// continuation for a rewarded ad (continue and decline buttons) or a restart. The
/// continuation is offered only when the caller allows it and a rewarded ad is ready; without
/// one the screen shows the restart panel and reports `onContinue(reason, false)` at once,
/// before it appears. A build without an ads controller therefore never offers it.
///
/// Its buttons work only while it is fully shown, and its animations run in real time so they
/// play while game time is stopped. It hides itself when created.
///
/// Content fields: the screen's, restartPanel, restartButton, continuePanel, continueButton,
/// continueDeclineButton, messagePopupScreen (each optional). The rewarded ads come from the
/// container (`IAdsController`, optional). Main thread only.
class UILevelFailedScreen : public UIBaseScreen, public ILevelFailedScreen {
public:
    using Interfaces = Engine::Di::InterfaceList<ILevelFailedScreen>;
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;
    using UIBaseScreen::Show;

    /// Injection: the rewarded ads, when the container has them.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// The rewarded ads to use; null for none. Not owned; it must outlive the screen.
    void Initialize(IAdsController* rewardedAds);

    /// The screen's creation step, a hide at once, and the button wiring.
    void Awake() override;

    /// Sets the reason and the panels (see the class comment), then animates in (skipped,
    /// without the callback, when already opening or open and not forced).
    void DoShow(EGameFailedReason reason, bool canShowRewarded, bool force, Action callback) override;
    /// As `DoShow`, shown at once without animation.
    virtual void Show(EGameFailedReason reason, bool canShowRewarded, bool force);

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void Visit(Engine::Archive& archive) override;

    /// The rewarded-ad placement that pays for a continuation after `reason`.
    [[nodiscard]] static EAdPlacement GetAdPlacement(EGameFailedReason reason);
    [[nodiscard]] EGameFailedReason GetGameFailedReason() const { return _gameFailedReason; }

protected:
    /// Stores the reason and chooses the panel; raises `onContinue(reason, false)` when no
    /// continuation can be offered.
    virtual void SetGameFailedReason(EGameFailedReason reason, bool canShowRewarded);
    virtual void SetButtonsState(bool value);
    virtual void OnRestartButtonClick();
    virtual void OnContinueButtonClick();
    virtual void OnContinueDeclineButtonClick();
    /// The answer of a rewarded ad started by the continue button.
    virtual void OnRewardedAdResult(EAdResult result);

private:
    [[nodiscard]] bool IsRewardedAdReady(EAdPlacement placement) const;
    void SetContinuePanelActive(bool value);
    void ShowMessage(std::string_view message);

    Engine::Ref<Engine::SceneObject> _restartPanel;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::SceneObject> _continuePanel;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Button> _continueDeclineButton;
    Engine::Ref<UIMessagePopupScreen> _messagePopupScreen;
    EGameFailedReason _gameFailedReason = EGameFailedReason::NONE;
    IAdsController* _rewardedAds = nullptr;
    /// A rewarded ad is on screen and its one answer has not arrived yet.
    bool _isWaitingRewardedAd = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
