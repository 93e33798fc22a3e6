/*
 * Keeps a screen-space hand over a point of the 3D scene. A setter stores the point, Update
 * projects it through the game camera, and OnBeforeHide forgets it. An enemy target also brings a
 * subscription to its death, which hides the hand first and then calls the owner's callback.
 */
#include "ui/tutorial/UIGameTutorHandItem.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/ECameraType.h"
#include "core/cameras/ICameraItem.h"
#include "engine/asset/Archive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/enemies/BaseEnemyCharacterController.h"
#include "game/levels/items/LevelTutorTargetItem.h"
#include "ui/tutorial/UITutorHandPanel.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameTutorHandItem::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("handPanel", _handPanel);
}

bool UIGameTutorHandItem::SetEnemyController(BaseEnemyCharacterController* enemy)
{
    if (enemy == nullptr) {
        return false;
    }
    _targetPoint = &enemy->GetTargetPoint().Owner();
    _subscriptions.Subscribe(enemy->onDead, this, &UIGameTutorHandItem::OnEnemyDead);
    return true;
}

bool UIGameTutorHandItem::SetTutorTargetItem(LevelTutorTargetItem* target)
{
    if (target == nullptr) {
        return false;
    }
    _targetPoint = &target->Owner();
    return true;
}

void UIGameTutorHandItem::Update()
{
    const Engine::SceneObject* point = _targetPoint.Get();
    if (point == nullptr || !Tools::CameraManager::HasInstance()) {
        return;
    }
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME);
    const Engine::Camera* camera = item != nullptr ? item->Camera() : nullptr;
    auto* rect = Owner().GetComponent<Engine::RectTransform>();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    // The hand sits at the point's place on the screen: anchored there, with no offset.
    const Engine::Vec3 viewport = camera->WorldToViewportPoint(point->GetTransform().Position());
    // Both anchors get the same value, so they meet in one point: a viewport position of (0.25,
    // 0.5) puts the hand a quarter of the way across and halfway up.
    rect->SetAnchorMin(Engine::Vec2(viewport.x, viewport.y));
    rect->SetAnchorMax(Engine::Vec2(viewport.x, viewport.y));
    rect->SetAnchoredPosition(Engine::Vec2(0.0f));
}

void UIGameTutorHandItem::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    if (UITutorHandPanel* panel = _handPanel.Get()) {
        panel->TitlePlayDrag();
    }
}

void UIGameTutorHandItem::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    // With no point, Update returns early and the hand stays where it was last put. Clearing the
    // subscriptions keeps the old enemy's later death from hiding a hand that has a new target.
    _targetPoint.Reset();
    _subscriptions.Clear();
}

void UIGameTutorHandItem::OnAfterHide()
{
    UIBaseScreen::OnAfterHide();
    if (UITutorHandPanel* panel = _handPanel.Get()) {
        panel->StopTitleDrag();
    }
}

void UIGameTutorHandItem::OnEnemyDead(IDamageableItem& /*item*/)
{
    Hide(false);
    if (std::function<void()> lost = std::move(_onTargetLost)) {
        // A moved-from std::function is in an unspecified state, so it is emptied by hand. Doing
        // so before the call keeps any callback that `lost` itself installs.
        _onTargetLost = nullptr;
        lost();
    }
}

} // namespace Quillmont::PulpBlitz::Game
