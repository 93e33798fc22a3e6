/*
 * Passes a tab button's taps to its listeners and keeps its two looks opposite. The tap handler
 * leaves the look and the active flag alone; they change through SetActive, so a listener that
 * switches tabs has to call it on the buttons concerned.
 */
#include "ui/skins/UIWeaponSkinsStoreTabButton.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

// Changes opacity only, so both groups' objects stay switched on. With true the active group gets
// 1 and the inactive one 0. The flag is stored even if a group is missing.
void UIWeaponSkinsStoreTabButton::SetActive(bool value)
{
    _isActive = value;
    if (Engine::CanvasGroup* group = _activeGroup.Get()) {
        group->SetAlpha(value ? 1.0f : 0.0f);
    }
    if (Engine::CanvasGroup* group = _inactiveGroup.Get()) {
        group->SetAlpha(value ? 0.0f : 1.0f);
    }
}

void UIWeaponSkinsStoreTabButton::Awake()
{
    if (Engine::Button* button = _button.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinsStoreTabButton::OnButtonClick);
    }
}

void UIWeaponSkinsStoreTabButton::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rectTransform", _rectTransform);
    archive.Field("skinType", _skinType);
    archive.Field("activeGroup", _activeGroup);
    archive.Field("inactiveGroup", _inactiveGroup);
    archive.Field("button", _button);
}

void UIWeaponSkinsStoreTabButton::OnButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onItemClick.Invoke(*this);
}

} // namespace Quillmont::PulpBlitz::Game
