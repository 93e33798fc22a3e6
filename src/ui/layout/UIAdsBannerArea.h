#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdType.h"

#include <optional>

namespace Quillmont::Engine {
class RectTransform;
}

namespace Quillmont::PulpBlitz::Game {

class IAdsController;

/// A panel that fits itself into the screen above the ad banner's band (the banner's height
/// times the display's density bucket, times the root canvas's scale) while the banner shows,
/// and into the whole screen otherwise. It fits again when the screen's size or orientation or
/// the banner's state changes.
///
/// Content fields: conformX [true], conformY [true], logging [false]. Needs a `RectTransform`
/// on its own object (without one it logs the error and destroys that object); the ads
/// controller comes from the container. Main thread only.
class UIAdsBannerArea : public Engine::Component {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    /// The ads controller, or none (then there is never a banner). Held by handle.
    void Initialize(IAdsController* adsController);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

    virtual void Refresh(bool force);
    /// The rectangle above the banner band, in pixels.
    [[nodiscard]] virtual Engine::Rect GetSafeArea();
    /// The band in pixels; 0 while no banner shows.
    [[nodiscard]] virtual float GetBannerOffset();
    [[nodiscard]] virtual float CalculateBannerHeight() const;
    virtual void ApplySafeArea(Engine::Rect rect);

    [[nodiscard]] Engine::Rect GetLastSafeArea() const { return _lastSafeArea; }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnAdDisplayed(EAdType type, EAdPlacement placement);
    virtual void OnAdClosed(EAdType type, EAdPlacement placement);
    virtual void OnBannerShow();
    virtual void OnBannerHide();

private:
    [[nodiscard]] bool IsBannerAdShowing() const;

    bool _conformX = true;
    bool _conformY = true;
    bool _logging = false;
    Engine::LifeRef<IAdsController> _adsController;
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Rect _lastSafeArea{};
    Engine::Vec2 _lastScreenSize{0.0f};
    std::optional<Engine::EScreenOrientation> _lastOrientation;
    bool _isBannerShowing = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
