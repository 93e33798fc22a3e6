/*
 * Draws one star as lit or dark and passes its button's presses on to listeners. A press does not
 * light the star: it sends the star itself through the event, and the listener decides which stars
 * to light by calling SetActive.
 */
#include "ui/screens/rating/UIAppRatingStarItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

void UIAppRatingStarItem::Awake()
{
    if (Engine::Button* button = _itemButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIAppRatingStarItem::OnItemButtonClick);
    }
}

void UIAppRatingStarItem::OnDestroy()
{
    _subscriptions.Clear();
}

void UIAppRatingStarItem::Visit(Engine::Archive& archive)
{
    archive.Field("itemButton", _itemButton);
    archive.Field("inactiveImage", _inactiveImage);
    archive.Field("activeImage", _activeImage);
}

void UIAppRatingStarItem::SetActive(bool state)
{
    // Recorded before the images are touched, so IsLit answers correctly even when an image is not
    // set.
    _isLit = state;
    if (Engine::SceneObject* image = _activeImage.Get()) {
        image->SetActive(state);
    }
    // The dark image takes the opposite state, so exactly one of the two shows when both are set.
    if (Engine::SceneObject* image = _inactiveImage.Get()) {
        image->SetActive(!state);
    }
}

void UIAppRatingStarItem::SetInteractable(bool value)
{
    if (Engine::Button* button = _itemButton.Get()) {
        button->SetInteractable(value);
    }
}

void UIAppRatingStarItem::OnItemButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onButtonClick.Invoke(*this);
}

} // namespace Quillmont::PulpBlitz::Game
