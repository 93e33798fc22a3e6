/*
 * Draws the test-ad card and the banner strip, two independent parts of one component. Open stores
 * the handlers and starts the countdown, Update runs it down and reports its end once, and button
 * clicks are passed on to the handlers. Closing is left to the close handler, which is expected to
 * call Close; without one the card closes itself. Content references are checked at each use.
 */
#include "sdk/ads/TestAdsOverlay.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Quillmont::Sdk {

void TestAdsOverlay::Awake()
{
    // A later overlay does not replace the current one, and OnDestroy clears the reference only if
    // it is its own.
    if (!_current) {
        _current = this;
    }
    if (Engine::Button* button = _closeButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &TestAdsOverlay::OnCloseClick);
    }
    if (Engine::Button* button = _cardButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &TestAdsOverlay::OnCardClick);
    }
    if (Engine::SceneObject* card = _card.Get()) {
        card->SetActive(false);
    }
    if (Engine::SceneObject* banner = _banner.Get()) {
        banner->SetActive(false);
    }
}

void TestAdsOverlay::OnDestroy()
{
    if (_current.Get() == this) {
        _current = {};
    }
    _subscriptions.Clear();
}

void TestAdsOverlay::Visit(Engine::Archive& archive)
{
    archive.Field("card", _card);
    archive.Field("cardButton", _cardButton);
    archive.Field("titleText", _titleText);
    archive.Field("countdownText", _countdownText);
    archive.Field("closeButton", _closeButton);
    archive.Field("banner", _banner);
    archive.Field("bannerImage", _bannerImage);
}

void TestAdsOverlay::Open(std::string title, double seconds, std::string doneText, Handlers handlers)
{
    _handlers = std::move(handlers);
    _doneText = std::move(doneText);
    _isOpen = true;
    _remaining = seconds;
    // No countdown shows -1, so the next text update writes even if the previous card stopped at
    // the same number.
    _shownSeconds = -1;
    if (Engine::Text* text = _titleText.Get()) {
        text->SetText(std::move(title));
    }
    if (Engine::SceneObject* card = _card.Get()) {
        card->SetActive(true);
    }
    UpdateCountdownText();
}

void TestAdsOverlay::Close()
{
    _isOpen = false;
    // This destroys the stored functions, possibly while one of them is running, which is why the
    // callers below run copies.
    _handlers = {};
    if (Engine::SceneObject* card = _card.Get()) {
        card->SetActive(false);
    }
}

void TestAdsOverlay::Update()
{
    if (_isBannerShowing) {
        // The window may be resized or its insets changed while the banner shows.
        PlaceBanner();
    }
    // The countdown rests at zero once it ends, so this check also keeps onWatched from running
    // again on later frames.
    if (!_isOpen || _remaining <= 0.0) {
        return;
    }
    _remaining -= Engine::Time::Current().UnscaledDeltaTime();
    UpdateCountdownText();
    if (_remaining <= 0.0) {
        _remaining = 0.0;
        // Copied: the handler may open another card.
        if (std::function<void()> watched = _handlers.onWatched) {
            watched();
        }
    }
}

void TestAdsOverlay::UpdateCountdownText()
{
    // Rounding up shows 3 for 2.1 seconds left and 1 for 0.2, so the done text appears only when
    // the time is really over.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, _remaining)));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    if (Engine::Text* text = _countdownText.Get()) {
        text->SetText(seconds > 0 ? std::to_string(seconds) : _doneText);
    }
}

void TestAdsOverlay::OnCloseClick()
{
    if (!_isOpen) {
        return;
    }
    // Copied because the handler may call Close, which would destroy the function in the middle of
    // its own call.
    std::function<void()> close = _handlers.onClose;
    if (close) {
        close();
    } else {
        Close();
    }
}

void TestAdsOverlay::OnCardClick()
{
    if (_isOpen && _handlers.onClick) {
        std::function<void()> click = _handlers.onClick;
        click();
    }
}

void TestAdsOverlay::ShowBanner(Engine::Color color, int heightDp)
{
    _isBannerShowing = true;
    _bannerHeightDp = heightDp;
    // Placed before it is activated, so the strip does not appear at an old position first.
    PlaceBanner();
    if (Engine::Image* image = _bannerImage.Get()) {
        image->SetColor(color);
    }
    if (Engine::SceneObject* banner = _banner.Get()) {
        banner->SetActive(true);
    }
}

void TestAdsOverlay::HideBanner()
{
    _isBannerShowing = false;
    if (Engine::SceneObject* banner = _banner.Get()) {
        banner->SetActive(false);
    }
}

void TestAdsOverlay::PlaceBanner()
{
    Engine::SceneObject* banner = _banner.Get();
    auto* rect = banner != nullptr ? banner->GetComponent<Engine::RectTransform>() : nullptr;
    const Engine::Canvas* canvas = banner != nullptr ? banner->GetComponentInParent<Engine::Canvas>() : nullptr;
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    const float scale = canvas->ScaleFactor();
    const float bottomInset = Engine::Screen::SafeArea().y;
    // Both anchors lie on the bottom edge and span its width, and the pivot is at the bottom, so
    // the strip grows upwards from its position.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    // The inset is divided by the canvas scale to get canvas units: 68 at a scale of 2 lifts the
    // strip by 34. A scale of zero gives no lift instead of a division by zero.
    rect->SetAnchoredPosition({0.0f, scale > 0.0f ? bottomInset / scale : 0.0f});
    // A width delta of 0 keeps the full anchored width; a height of 50 at a density bucket of 2
    // gives 100 units.
    rect->SetSizeDelta({0.0f, static_cast<float>(_bannerHeightDp * Engine::Screen::DensityBucket())});
}

Engine::SceneObject* TestAdsOverlay::GetCloseButtonObject() const
{
    Engine::Button* button = _closeButton.Get();
    return button != nullptr ? &button->Owner() : nullptr;
}

} // namespace Quillmont::Sdk
