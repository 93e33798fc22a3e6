/*
 * Follows the chain from levels controller to level to stage, each callback subscribing to the
 * next object down, and maps window pixels to viewport coordinates for the input components built
 * on it. The handlers are virtual, so a derived class joins in by overriding one. An override of a
 * callback that subscribes must call the base version, or the chain stops there. The camera
 * arrives in `Start`; conversions before that use the window size.
 */
#include "ui/controls/UIBaseGameControls.h"

#include "core/cameras/CameraManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"

namespace Quillmont::PulpBlitz::Game {

void UIBaseGameControls::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<LevelsController>());
}

void UIBaseGameControls::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIBaseGameControls::OnLevelItemSet);
}

void UIBaseGameControls::Start()
{
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::UI);
    _uiCamera = item != nullptr ? item->Camera() : nullptr;
}

void UIBaseGameControls::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    if (levelItem == nullptr) {
        return;
    }
    _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UIBaseGameControls::OnLevelStageSet);
    _subscriptions.Subscribe(levelItem->onActive, this, &UIBaseGameControls::OnLevelItemActive);
}

void UIBaseGameControls::OnLevelItemActive(ILevelItem& /*levelItem*/, bool /*value*/) {}

void UIBaseGameControls::OnLevelStageSet(ILevelItem& /*levelItem*/, ILevelStageItem* stage)
{
    if (stage == nullptr) {
        return;
    }
    // The pointer names the base method but the call is dispatched virtually, so a derived
    // override such as the swipe controls' one runs.
    _subscriptions.Subscribe(stage->onActive, this, &UIBaseGameControls::OnLevelStageActive);
}

void UIBaseGameControls::OnLevelStageActive(ILevelStageItem& /*stage*/, bool /*value*/) {}

Engine::Vec2 UIBaseGameControls::ScreenToViewport(const Engine::Vec2& screen) const
{
    // Read through the reference on every call, so a missing camera leads to the window fallback
    // below.
    if (const Engine::Camera* camera = _uiCamera.Get()) {
        const Engine::Vec3 viewport = camera->ScreenToViewportPoint(Engine::Vec3(screen, 0.0f));
        return {viewport.x, viewport.y};
    }
    const Engine::Input* input = Engine::Input::TryCurrent();
    if (input == nullptr) {
        return screen;
    }
    // A size of zero or less becomes 1 to keep the division valid. In a 1080 x 1920 window the
    // pixel (540, 480) gives (0.5, 0.25).
    const float width = input->ScreenWidth() > 0 ? static_cast<float>(input->ScreenWidth()) : 1.0f;
    const float height = input->ScreenHeight() > 0 ? static_cast<float>(input->ScreenHeight()) : 1.0f;
    return {screen.x / width, screen.y / height};
}

Engine::Camera* UIBaseGameControls::GetUICamera() const
{
    return _uiCamera.Get();
}

void UIBaseGameControls::SetUICamera(Engine::Camera* camera)
{
    _uiCamera = camera;
}

void UIBaseGameControls::StoreActive(bool value)
{
    // Stored before the switch, so code run by `SetEnabled` already reads the new value from
    // `IsActive`.
    _isActive = value;
    SetEnabled(value);
}

} // namespace Quillmont::PulpBlitz::Game
