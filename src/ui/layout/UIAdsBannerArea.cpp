/*
 * Keeps a RectTransform's anchors clear of the banner band. Each path ends in Refresh: Start,
 * OnEnable and banner events force it, while Update calls it every frame and lets it stop early
 * when nothing changed. Refresh records the screen and banner state, GetSafeArea builds the pixel
 * rectangle from it, and ApplySafeArea turns that into anchors through UISafeAreaPanel. The banner
 * events only trigger a refresh; the state itself is read from the ads controller.
 */
#include "ui/layout/UIAdsBannerArea.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/IAdsController.h"
#include "ui/layout/UISafeAreaPanel.h"

namespace Quillmont::PulpBlitz::Game {

void UIAdsBannerArea::Inject(Engine::Di::Resolver& resolver)
{
    Component::Inject(resolver);
    // TryGet permits a missing controller; Initialize then subscribes to nothing and
    // IsBannerAdShowing stays false.
    Initialize(resolver.TryGet<IAdsController>());
}

void UIAdsBannerArea::Initialize(IAdsController* adsController)
{
    _adsController = adsController;
    if (adsController != nullptr) {
        _subscriptions.Subscribe(adsController->onAdDisplayed, this, &UIAdsBannerArea::OnAdDisplayed);
        _subscriptions.Subscribe(adsController->onAdClosed, this, &UIAdsBannerArea::OnAdClosed);
    }
}

void UIAdsBannerArea::Awake()
{
    _panel = Owner().GetComponent<Engine::RectTransform>();
    if (!_panel) {
        Tools::LogManager::Loggger().Error("Cannot apply safe area - no RectTransform found on {0}", Owner().Name());
        Owner().GetWorld().Destroy(Owner());
    }
}

void UIAdsBannerArea::Start()
{
    Refresh(true);
}

void UIAdsBannerArea::OnDestroy()
{
    // The subscriptions last until destruction rather than until disabling, so banner events can
    // also arrive while the component is switched off.
    _subscriptions.Clear();
}

void UIAdsBannerArea::OnEnable()
{
    Refresh(true);
}

void UIAdsBannerArea::Update()
{
    Refresh(false);
}

void UIAdsBannerArea::Refresh(bool force)
{
    if (!_panel) {
        return;
    }
    const Engine::Vec2 size(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    const Engine::EScreenOrientation orientation = Engine::Screen::Orientation();
    // The stored orientation starts empty and an empty optional equals no value, so the first call
    // passes even without force. The banner state is polled here too, which catches a change that
    // came without an event.
    if (!force && size == _lastScreenSize && _lastOrientation == orientation && IsBannerAdShowing() == _isBannerShowing) {
        return;
    }
    _lastScreenSize = size;
    _lastOrientation = orientation;
    // Must be stored before GetSafeArea runs, because GetBannerOffset decides by this field and
    // not by asking the controller.
    _isBannerShowing = IsBannerAdShowing();
    ApplySafeArea(GetSafeArea());
}

Engine::Rect UIAdsBannerArea::GetSafeArea()
{
    const float offset = GetBannerOffset();
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // The top edge stays at the screen's top: on a screen 2400 high, an offset of 150 gives y =
    // 150 and height = 2250.
    return Engine::Rect{0.0f, offset, width, height - offset};
}

float UIAdsBannerArea::GetBannerOffset()
{
    if (!_isBannerShowing) {
        return 0.0f;
    }
    const float height = CalculateBannerHeight();
    if (_logging) {
        Tools::LogManager::Loggger().Debug("UIAdsBannerArea -> GetBannerOffset -> offsetY = {0}", height);
    }
    const Engine::Canvas* canvas = Owner().GetComponentInParent<Engine::Canvas>();
    // Outside a canvas there is no scale to apply, so the unscaled height is used.
    if (canvas == nullptr) {
        return height;
    }
    const float scale = canvas->RootCanvas().ScaleFactor();
    if (_logging) {
        Tools::LogManager::Loggger().Debug("UIAdsBannerArea -> GetBannerOffset -> canvas.scaleFactor = {0}", scale);
    }
    return scale * height;
}

float UIAdsBannerArea::CalculateBannerHeight() const
{
    const IAdsController* ads = _adsController.Get();
    // A banner height of 50 with a density bucket of 3 gives 150 pixels.
    return ads != nullptr ? static_cast<float>(ads->GetBannerHeight() * Engine::Screen::DensityBucket()) : 0.0f;
}

void UIAdsBannerArea::ApplySafeArea(Engine::Rect rect)
{
    // Stored before the axis switches below change the rectangle, so GetLastSafeArea returns what
    // was asked for, not necessarily what was applied.
    _lastSafeArea = rect;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if (!_conformX) {
        rect.x = 0.0f;
        rect.width = static_cast<float>(width);
    }
    // With conformY off the banner band is ignored, as the full height is restored. GetSafeArea
    // here already spans the full width, so conformX matters only if an override narrows it.
    if (!_conformY) {
        rect.y = 0.0f;
        rect.height = static_cast<float>(height);
    }
    // SetAnchors divides by both dimensions, so a zero-sized screen must not reach it.
    if (Engine::RectTransform* panel = _panel.Get(); panel != nullptr && width > 0 && height > 0) {
        UISafeAreaPanel::SetAnchors(*panel, Engine::Vec2(static_cast<float>(width), static_cast<float>(height)), rect);
    }
    if (_logging) {
        Tools::LogManager::Loggger().Debug("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
            Owner().Name(), rect.x, rect.y, rect.width, rect.height, width, height);
    }
}

void UIAdsBannerArea::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("conformX", _conformX);
    archive.Field("conformY", _conformY);
    archive.Field("logging", _logging);
}

void UIAdsBannerArea::OnAdDisplayed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::BANNER) {
        OnBannerShow();
    }
}

void UIAdsBannerArea::OnAdClosed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::BANNER) {
        OnBannerHide();
    }
}

void UIAdsBannerArea::OnBannerShow()
{
    // An event during a disabled period can be dropped, because OnEnable forces a refresh that
    // reads the current state.
    if (IsActiveAndEnabled()) {
        Refresh(true);
    }
}

void UIAdsBannerArea::OnBannerHide()
{
    if (IsActiveAndEnabled()) {
        Refresh(true);
    }
}

bool UIAdsBannerArea::IsBannerAdShowing() const
{
    const IAdsController* ads = _adsController.Get();
    return ads != nullptr && ads->IsBannerAdShowing(EAdPlacement::NONE);
}

} // namespace Quillmont::PulpBlitz::Game
