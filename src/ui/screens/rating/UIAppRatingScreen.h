#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "services/app_rating/IAppRatingWrapper.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <vector>

namespace Quillmont::Engine {
class Button;
}

namespace Quillmont::PulpBlitz::Game {

class AppRatingAnalyticsController;
class AppRatingConfig;
class AppRatingController;
class UIAppRatingStarItem;

/// The star-rating screen. Tapping a star lights it and those before it; the rate button (shown
/// once a star is chosen, in place of an inactive one that only buzzes) sends the rating and,
/// from the good score up, starts the store review; a close button skips. Its buttons work only
/// while it is fully shown. Content fields: the screen's, starItems, rateButton,
/// rateInactiveButton, closeButton, closeButtons. The rating controller, settings and events
/// come from the container when bound. Main thread only.
class UIAppRatingScreen : public UIBaseScreen, public IAppRatingScreen {
public:
    using Interfaces = Engine::Di::InterfaceList<IAppRatingScreen>;
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterHide;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(AppRatingController* controller, AppRatingConfig* config, AppRatingAnalyticsController* analytics);
    void Awake() override;
    void OnDestroy() override;
    void Visit(Engine::Archive& archive) override;

    void DoShow(bool force, std::function<void()> callback) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

    /// Lights the stars up to `value` (-1: none) and picks the rate button to show.
    void SetStars(int value);
    [[nodiscard]] int GetCurrentStarIndex() const { return _currentStarIndex; }
    void OnRate(int stars);

private:
    void SetButtonsState(bool value);
    void OnStarClick(UIAppRatingStarItem& star);
    void OnRateButtonClick();
    void OnRateInactiveButtonClick();
    void OnCloseButtonClick();

    std::vector<Engine::Ref<UIAppRatingStarItem>> _starItems;
    Engine::Ref<Engine::Button> _rateButton;
    Engine::Ref<Engine::Button> _rateInactiveButton;
    Engine::Ref<Engine::Button> _closeButton;
    std::vector<Engine::Ref<Engine::Button>> _closeButtons;
    AppRatingController* _appRatingController = nullptr;
    AppRatingConfig* _appRatingConfig = nullptr;
    AppRatingAnalyticsController* _analytics = nullptr;
    int _currentStarIndex = -1;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
