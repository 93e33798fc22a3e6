/*
 * Mirrors the banner's state in the screen's own visibility. OnEnable takes a snapshot and
 * subscribes, the event handlers then update the stored flag, and each change goes through
 * CheckBannerState, which shows or hides the screen.
 */
#include "ui/layout/UIAdsBannerBackPanel.h"

#include "services/ads/AdsController.h"

namespace Quillmont::PulpBlitz::Game {

void UIAdsBannerBackPanel::OnEnable()
{
    UIBaseScreen::OnEnable();
    if (AdsController* ads = AdsController::Instance()) {
        // Events are not received while the component is off, so the flag may be stale and is read
        // afresh before it is applied.
        _isBannerShowing = ads->IsBannerAdShowing(EAdPlacement::NONE);
        _adsSubscriptions.Subscribe(ads->onAdDisplayed, this, &UIAdsBannerBackPanel::OnAdDisplayed);
        _adsSubscriptions.Subscribe(ads->onAdClosed, this, &UIAdsBannerBackPanel::OnAdClosed);
        CheckBannerState();
    }
}

void UIAdsBannerBackPanel::OnDisable()
{
    UIBaseScreen::OnDisable();
    if (AdsController* ads = AdsController::Instance()) {
        _isBannerShowing = ads->IsBannerAdShowing(EAdPlacement::NONE);
    }
    // Stands outside the controller check so that the subscriptions are dropped even when no
    // controller instance is left.
    _adsSubscriptions.Clear();
}

void UIAdsBannerBackPanel::CheckBannerState()
{
    if (_isBannerShowing) {
        Show(true);
    } else {
        Hide(true);
    }
}

void UIAdsBannerBackPanel::OnAdDisplayed(EAdType type, EAdPlacement /*placement*/)
{
    // The controller reports other ad types through the same event; only banners concern this
    // backdrop.
    if (type == EAdType::BANNER) {
        OnBannerShow();
    }
}

void UIAdsBannerBackPanel::OnAdClosed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::BANNER) {
        OnBannerHide();
    }
}

void UIAdsBannerBackPanel::OnBannerShow()
{
    if (IsActiveAndEnabled()) {
        _isBannerShowing = true;
        CheckBannerState();
    }
}

void UIAdsBannerBackPanel::OnBannerHide()
{
    if (IsActiveAndEnabled()) {
        _isBannerShowing = false;
        CheckBannerState();
    }
}

} // namespace Quillmont::PulpBlitz::Game
