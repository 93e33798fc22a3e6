#pragma once

#include "engine/object/Subscriptions.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdType.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::PulpBlitz::Game {

/// A backdrop that is visible exactly while the ad banner shows. It follows the ads
/// controller's banner events while it is switched on and reads the banner's state again when
/// switched on; without an ads controller it keeps the state its screen settings give it.
/// Its scene object should be a child, so that hiding it leaves this component listening.
///
/// Content fields: the screen's. Main thread only.
class UIAdsBannerBackPanel : public UIBaseScreen {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the backdrop at once while the banner shows, hides it otherwise.
    virtual void CheckBannerState();

protected:
    virtual void OnAdDisplayed(EAdType type, EAdPlacement placement);
    virtual void OnAdClosed(EAdType type, EAdPlacement placement);
    virtual void OnBannerShow();
    virtual void OnBannerHide();

private:
    bool _isBannerShowing = false;
    Engine::Subscriptions _adsSubscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
