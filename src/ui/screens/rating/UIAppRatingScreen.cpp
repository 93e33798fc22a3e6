/*
 * Runs the star-rating dialog from reset to result. Before a showing the choice is cleared and the
 * buttons are locked; after it they are unlocked, and a star press becomes a zero-based index that
 * SetStars keeps and draws. The rate button turns that index into a count of stars for OnRate,
 * while a close button reports zero; both lock the buttons and start the hide. The injected
 * services may be null, so the code that uses them checks first.
 */
#include "ui/screens/rating/UIAppRatingScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/app_rating/AppRatingAnalyticsController.h"
#include "services/app_rating/AppRatingConfig.h"
#include "services/app_rating/AppRatingController.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/screens/rating/UIAppRatingStarItem.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

void UIAppRatingScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.TryGet<AppRatingController>(), resolver.TryGet<AppRatingConfig>(),
        resolver.TryGet<AppRatingAnalyticsController>());
}

void UIAppRatingScreen::Initialize(AppRatingController* controller, AppRatingConfig* config,
    AppRatingAnalyticsController* analytics)
{
    _appRatingController = controller;
    _appRatingConfig = config;
    _analytics = analytics;
}

void UIAppRatingScreen::Awake()
{
    UIBaseScreen::Awake();
    if (Engine::Button* button = _rateButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIAppRatingScreen::OnRateButtonClick);
    }
    if (Engine::Button* button = _rateInactiveButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIAppRatingScreen::OnRateInactiveButtonClick);
    }
    // The single close button joins a copy of the list, so one loop attaches them all and the
    // content field itself stays as loaded.
    std::vector<Engine::Ref<Engine::Button>> closes = _closeButtons;
    closes.push_back(_closeButton);
    for (const Engine::Ref<Engine::Button>& reference : closes) {
        if (Engine::Button* button = reference.Get()) {
            _subscriptions.Add(button->onClick, this, [this] { OnCloseButtonClick(); });
        }
    }
    for (const Engine::Ref<UIAppRatingStarItem>& reference : _starItems) {
        if (UIAppRatingStarItem* star = reference.Get()) {
            _subscriptions.Subscribe(star->onButtonClick, this, &UIAppRatingScreen::OnStarClick);
        }
    }
}

// Handlers are dropped before the base tears down, so a later press cannot reach this screen
// through them.
void UIAppRatingScreen::OnDestroy()
{
    _subscriptions.Clear();
    UIBaseScreen::OnDestroy();
}

void UIAppRatingScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("starItems", _starItems);
    archive.Field("rateButton", _rateButton);
    archive.Field("rateInactiveButton", _rateInactiveButton);
    archive.Field("closeButton", _closeButton);
    archive.Field("closeButtons", _closeButtons);
}

void UIAppRatingScreen::DoShow(bool force, std::function<void()> callback)
{
    UIBaseScreen::DoShow(force, std::move(callback));
}

void UIAppRatingScreen::OnBeforeShow()
{
    // The screen keeps its index between showings, so without this reset the last choice would
    // still be lit and ready to send.
    SetStars(-1);
    SetButtonsState(false);
    UIBaseScreen::OnBeforeShow();
}

void UIAppRatingScreen::OnAfterShow()
{
    // Unlocking waits until the show has finished, so a press cannot start a hide halfway through
    // it.
    SetButtonsState(true);
    UIBaseScreen::OnAfterShow();
    if (_analytics != nullptr) {
        _analytics->app_rate_us_show();
    }
}

void UIAppRatingScreen::OnBeforeHide()
{
    SetButtonsState(false);
    UIBaseScreen::OnBeforeHide();
}

void UIAppRatingScreen::OnAfterHide()
{
    UIBaseScreen::OnAfterHide();
    SetButtonsState(false);
}

// Switches the rate, close and star buttons together. References that resolve to nothing are
// skipped, so content may leave some of them out.
void UIAppRatingScreen::SetButtonsState(bool value)
{
    std::vector<Engine::Ref<Engine::Button>> buttons = _closeButtons;
    buttons.insert(buttons.end(), {_rateButton, _rateInactiveButton, _closeButton});
    for (const Engine::Ref<Engine::Button>& reference : buttons) {
        if (Engine::Button* button = reference.Get()) {
            button->SetInteractable(value);
        }
    }
    for (const Engine::Ref<UIAppRatingStarItem>& reference : _starItems) {
        if (UIAppRatingStarItem* star = reference.Get()) {
            star->SetInteractable(value);
        }
    }
}

// Expects -1 or an index into the stars. With 2, stars 0, 1 and 2 light up and the rate button is
// shown; with -1 no star passes the test, as even index 0 is greater, and the inactive button
// takes its place.
void UIAppRatingScreen::SetStars(int value)
{
    for (std::size_t k = 0; k < _starItems.size(); ++k) {
        if (UIAppRatingStarItem* star = _starItems[k].Get()) {
            star->SetActive(value >= static_cast<int>(k));
        }
    }
    if (Engine::Button* button = _rateButton.Get()) {
        button->Owner().SetActive(value >= 0);
    }
    if (Engine::Button* button = _rateInactiveButton.Get()) {
        button->Owner().SetActive(value < 0);
    }
    _currentStarIndex = value;
}

void UIAppRatingScreen::OnStarClick(UIAppRatingStarItem& star)
{
    // The star passes only itself, so its place in the list is found by address. That place is its
    // score, which makes the order of the content list matter; a star not in the list changes
    // nothing.
    const auto found = std::find_if(_starItems.begin(), _starItems.end(),
        [&star](const Engine::Ref<UIAppRatingStarItem>& reference) { return reference.Get() == &star; });
    if (found != _starItems.end()) {
        SetStars(static_cast<int>(found - _starItems.begin()));
    }
}

void UIAppRatingScreen::OnRateButtonClick()
{
    // Locked at once, so a second tap during the hide cannot send the rating twice.
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    // Index to count: the fourth star has index 3 and is sent as 4.
    OnRate(_currentStarIndex + 1);
    DoHide(false, nullptr);
}

void UIAppRatingScreen::OnRate(int stars)
{
    // Without a config there is no threshold and any score shows the controller. With a good score
    // of 4, a 3 only reaches analytics, while a 4 does both.
    if (_appRatingController != nullptr
        && (_appRatingConfig == nullptr || stars >= _appRatingConfig->GetGoodScore())) {
        _appRatingController->Show(nullptr);
    }
    if (_analytics != nullptr) {
        _analytics->rate_us(stars);
    }
}

// Leaves the buttons unlocked and the screen open, so the player can still pick a star.
void UIAppRatingScreen::OnRateInactiveButtonClick()
{
    VibrationController::TryPlay(EVibrationType::Warning);
}

void UIAppRatingScreen::OnCloseButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    DoHide(false, nullptr);
    if (_analytics != nullptr) {
        // Zero marks a skip. It cannot be mistaken for a choice, as the first star already counts
        // as 1.
        _analytics->rate_us(0);
    }
}

} // namespace Quillmont::PulpBlitz::Game
