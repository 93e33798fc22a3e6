#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdType.h"
#include "ui/layout/BaseSafeAreaPanelCalculator.h"

namespace Quillmont::Engine {
class Canvas;
class CanvasScaler;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The band of the ad banner while it shows, at the bottom (or the top) of the screen: the
/// banner's height in density-independent pixels times the display's density bucket (dpi / 160
/// to the nearest whole number, halves to even) plus one pixel, times the root canvas's scale.
/// It follows the ads controller's banner events while it is switched on; without an ads
/// controller it reports nothing.
///
/// Content fields: the calculator's, bannerOnBottom [true]. Main thread only.
class UISafeAreaAdsBannerCalculator : public BaseSafeAreaPanelCalculator {
public:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsBannerShowing() const { return _isBannerShowing; }
    /// The band as a share of the screen height; 0 while no banner shows.
    [[nodiscard]] virtual float GetBannerOffset(Engine::Vec2 screenResolution);
    /// The band in pixels before the canvas scale.
    [[nodiscard]] virtual float CalculateBannerHeight() const;

    void Visit(Engine::Archive& archive) override;

protected:
    [[nodiscard]] SafeAreaInsets CalculateSafeAreaOffsets(Engine::Vec2 screenResolution) override;
    [[nodiscard]] virtual Engine::Canvas* GetCanvas();
    [[nodiscard]] virtual Engine::Canvas* GetRootCanvas();
    [[nodiscard]] virtual Engine::CanvasScaler* GetRootCanvasScaler();
    virtual void OnAdDisplayed(EAdType type, EAdPlacement placement);
    virtual void OnAdClosed(EAdType type, EAdPlacement placement);
    virtual void OnBannerShow();
    virtual void OnBannerHide();

private:
    void ReadBannerState();

    bool _bannerOnBottom = true;
    bool _isBannerShowing = false;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Canvas> _rootCanvas;
    Engine::Ref<Engine::CanvasScaler> _rootCanvasScaler;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
