/*
 * Turns the banner's height into an inset for the panels. Events and OnEnable maintain the showing
 * flag; the base class then calls CalculateSafeAreaOffsets, which gets the band from
 * GetBannerOffset and puts it on one edge. The update flag inherited from the base makes a panel
 * ask again. Canvas lookups are made on first use and kept.
 */
#include "ui/layout/UISafeAreaAdsBannerCalculator.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdsController.h"

namespace Quillmont::PulpBlitz::Game {

void UISafeAreaAdsBannerCalculator::OnEnable()
{
    BaseSafeAreaPanelCalculator::OnEnable();
    if (AdsController* ads = AdsController::Instance()) {
        // Banner events are missed while switched off, so the state is read again here. The base
        // call above has already raised the update flag, which makes a panel fetch the new value.
        _isBannerShowing = ads->IsBannerAdShowing(EAdPlacement::NONE);
        _subscriptions.Subscribe(ads->onAdDisplayed, this, &UISafeAreaAdsBannerCalculator::OnAdDisplayed);
        _subscriptions.Subscribe(ads->onAdClosed, this, &UISafeAreaAdsBannerCalculator::OnAdClosed);
    }
}

void UISafeAreaAdsBannerCalculator::OnDisable()
{
    BaseSafeAreaPanelCalculator::OnDisable();
    if (AdsController* ads = AdsController::Instance()) {
        // UISafeAreaPanel does not check whether a calculator is enabled, so this stored value
        // still decides the inset it gets after switching off.
        _isBannerShowing = ads->IsBannerAdShowing(EAdPlacement::NONE);
        _subscriptions.Unsubscribe(ads->onAdDisplayed, this, &UISafeAreaAdsBannerCalculator::OnAdDisplayed);
        _subscriptions.Unsubscribe(ads->onAdClosed, this, &UISafeAreaAdsBannerCalculator::OnAdClosed);
    }
}

float UISafeAreaAdsBannerCalculator::GetBannerOffset(Engine::Vec2 screenResolution)
{
    // The height check also protects the division at the end.
    if (!_isBannerShowing || screenResolution.y <= 0.0f) {
        return 0.0f;
    }
    float height = CalculateBannerHeight();
    if (const Engine::Canvas* root = GetRootCanvas()) {
        height *= root->ScaleFactor();
    }
    // With a 151 pixel band, a scale of 1 and a screen 2416 high, the share is 151 / 2416 =
    // 0.0625.
    return height / screenResolution.y;
}

float UISafeAreaAdsBannerCalculator::CalculateBannerHeight() const
{
    const AdsController* ads = AdsController::Instance();
    if (ads == nullptr) {
        return 0.0f;
    }
    // The extra pixel is added after the multiplication: a height of 50 in bucket 3 gives 50 * 3 +
    // 1 = 151.
    return static_cast<float>(ads->GetBannerHeight() * Engine::Screen::DensityBucket() + 1);
}

void UISafeAreaAdsBannerCalculator::Visit(Engine::Archive& archive)
{
    BaseSafeAreaPanelCalculator::Visit(archive);
    archive.Field("bannerOnBottom", _bannerOnBottom);
}

SafeAreaInsets UISafeAreaAdsBannerCalculator::CalculateSafeAreaOffsets(Engine::Vec2 screenResolution)
{
    SafeAreaInsets insets{};
    const float offset = GetBannerOffset(screenResolution);
    // The edge chosen here must also be among the configured sides, or CheckSides sets the inset
    // back to 0.
    if (offset > 0.0f) {
        (_bannerOnBottom ? insets.y : insets.height) += offset;
    }
    return insets;
}

Engine::Canvas* UISafeAreaAdsBannerCalculator::GetCanvas()
{
    if (!_canvas) {
        _canvas = Owner().GetComponentInParent<Engine::Canvas>();
    }
    return _canvas.Get();
}

Engine::Canvas* UISafeAreaAdsBannerCalculator::GetRootCanvas()
{
    // Looked up again only while the reference is empty. Without a parent canvas it stays empty,
    // null is returned and GetBannerOffset skips the scaling.
    if (!_rootCanvas) {
        if (Engine::Canvas* canvas = GetCanvas()) {
            _rootCanvas = &canvas->RootCanvas();
        }
    }
    return _rootCanvas.Get();
}

Engine::CanvasScaler* UISafeAreaAdsBannerCalculator::GetRootCanvasScaler()
{
    if (!_rootCanvasScaler) {
        if (Engine::Canvas* root = GetRootCanvas()) {
            // The scaler is sought on the root canvas's own object, not on the nearest parent
            // canvas.
            _rootCanvasScaler = root->Owner().GetComponent<Engine::CanvasScaler>();
        }
    }
    return _rootCanvasScaler.Get();
}

void UISafeAreaAdsBannerCalculator::OnAdDisplayed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::BANNER) {
        OnBannerShow();
    }
}

void UISafeAreaAdsBannerCalculator::OnAdClosed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::BANNER) {
        OnBannerHide();
    }
}

void UISafeAreaAdsBannerCalculator::OnBannerShow()
{
    if (IsActiveAndEnabled()) {
        // Both fields change together: the flag alters the inset, and the update request makes the
        // panel's next Update apply it.
        _needUpdate = true;
        _isBannerShowing = true;
    }
}

void UISafeAreaAdsBannerCalculator::OnBannerHide()
{
    if (IsActiveAndEnabled()) {
        _needUpdate = true;
        _isBannerShowing = false;
    }
}

} // namespace Quillmont::PulpBlitz::Game
