/*
 * Fills one skin's card from the values handed to SetSkinConfig and turns presses into events. The
 * card asks nobody for progress, so its owner must call SetSkinConfig again whenever the unlocked,
 * open or count values change. Icon and panels follow from those values, while selection and the
 * current mark are set separately and leave them alone. Presses change nothing on the card by
 * themselves: the handlers only vibrate and pass the card to listeners. Parts are looked up at the
 * moment of use and skipped when absent, so a card with fewer parts still works.
 */
#include "ui/skins/UIWeaponSkinStoreItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/helpers/UITextTweenExtensions.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinStoreItem::Awake()
{
    if (Engine::Button* button = _itemButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinStoreItem::OnItemButtonClick);
    }
    if (Engine::Button* button = _unlockByAdsButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinStoreItem::OnUnlockItemButtonClick);
    }
    // Both open buttons share one handler, so the event does not tell which was pressed. A
    // listener that needs the difference can read OpenMode from the card's SkinConfig.
    for (const Engine::Ref<Engine::Button>& open : {_openByAdsButton, _openBySocialInstaButton}) {
        if (Engine::Button* button = open.Get()) {
            _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinStoreItem::OnOpenItemButtonClick);
        }
    }
}

void UIWeaponSkinStoreItem::SetSelected(bool value)
{
    // Panel and flag change before the event goes out, so a listener that asks IsSelected already
    // gets the new value. The event is raised even when the value is the same as before.
    SetObjectState(_selectedPanel, value);
    _isSelected = value;
    onItemSelected.Invoke(*this, value);
}

void UIWeaponSkinStoreItem::SetCurrent(bool value)
{
    SetObjectState(_currentPanel, value);
    _isCurrent = value;
    // Raised last, and on repeated calls with an unchanged value too, as with selection.
    onItemCurrent.Invoke(*this, value);
}

void UIWeaponSkinStoreItem::SetSkinConfig(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen, int currentUnlockValue)
{
    // Only the address is kept, so the config must stay alive and in place for as long as the card
    // may hand it out through SkinConfig.
    _skinConfig = &config;
    SetSkinIcon(config, isUnlocked, isOpen);
    SetAvailableState(config, isUnlocked, isOpen, currentUnlockValue);
}

void UIWeaponSkinStoreItem::SetButtonsState(bool value)
{
    for (const Engine::Ref<Engine::Button>& reference : {_itemButton, _openByAdsButton, _openBySocialInstaButton}) {
        if (Engine::Button* button = reference.Get()) {
            button->SetInteractable(value);
        }
    }
}

void UIWeaponSkinStoreItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    // The strings are the keys the content is bound by. Renaming a member is harmless, but a
    // changed key no longer matches the field list given on the class.
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rectTransform", _rectTransform);
    archive.Field("iconImage", _iconImage);
    archive.Field("infoText", _infoText);
    archive.Field("itemButton", _itemButton);
    archive.Field("availablePanel", _availablePanel);
    archive.Field("selectedPanel", _selectedPanel);
    archive.Field("currentPanel", _currentPanel);
    archive.Field("unlockItemPanels", _unlockItemPanels);
    archive.Field("unlockProgressPanel", _unlockProgressPanel);
    archive.Field("unlockProgressImage", _unlockProgressImage);
    archive.Field("unlockProgressSlider", _unlockProgressSlider);
    archive.Field("unlockProgressText", _unlockProgressText);
    archive.Field("unlockByAdsPanel", _unlockByAdsPanel);
    archive.Field("unlockByAdsButton", _unlockByAdsButton);
    archive.Field("unlockByAdsText", _unlockByAdsText);
    archive.Field("unlockByAdsProgressText", _unlockByAdsProgressText);
    archive.Field("openItemPanel", _openItemPanel);
    archive.Field("openItemButtonsPanel", _openItemButtonsPanel);
    archive.Field("openByAdsButton", _openByAdsButton);
    archive.Field("openBySocialInstaButton", _openBySocialInstaButton);
    archive.Field("openByAdsPanel", _openByAdsPanel);
    archive.Field("openBySocialInstaPanel", _openBySocialInstaPanel);
}

const Engine::Image* UIWeaponSkinStoreItem::GetIconImage() const
{
    return _iconImage.Get();
}

const Engine::Text* UIWeaponSkinStoreItem::GetUnlockProgressText() const
{
    return _unlockProgressText.Get();
}

const Engine::Text* UIWeaponSkinStoreItem::GetUnlockByAdsProgressText() const
{
    return _unlockByAdsProgressText.Get();
}

void UIWeaponSkinStoreItem::SetSkinIcon(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen)
{
    // The condition groups as (isUnlocked || isOpen), so either flag alone is enough for the
    // colour icon.
    SetSkinIconSprite(isUnlocked || isOpen ? config.MiniIconSprite() : config.MiniShadowIconSprite());
}

void UIWeaponSkinStoreItem::SetSkinIconSprite(const Engine::Sprite& sprite)
{
    if (Engine::Image* image = _iconImage.Get()) {
        image->SetSprite(sprite);
    }
}

void UIWeaponSkinStoreItem::SetPanelState(bool value, const std::vector<Engine::Ref<Engine::SceneObject>>& objects)
{
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        SetObjectState(object, value);
    }
}

void UIWeaponSkinStoreItem::SetAvailableState(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen, int currentUnlockValue)
{
    // Everything is switched off first and one branch then switches its own part on. Without this,
    // a card filled again for another skin would keep the panels of the previous one.
    SetPanelState(false, _unlockItemPanels);
    SetPanelState(false, {_openItemPanel, _openItemButtonsPanel, _availablePanel});
    // The lock is tested before isOpen, so a locked skin gets the progress panels whatever isOpen
    // says. The early return keeps the open and usable panels off.
    if (!isUnlocked) {
        SetPanelState(true, _unlockItemPanels);
        SetUnlockProgress(config, currentUnlockValue);
        return;
    }
    if (isOpen) {
        SetObjectState(_availablePanel, true);
        return;
    }
    SetPanelState(true, {_openItemPanel, _openItemButtonsPanel});
    // The clearing at the top does not reach these two inner panels, so both are written in either
    // branch: one on, the other off.
    if (config.OpenMode() == EWeaponSkinOpenMode::BY_SOCIAL_INSTA) {
        SetObjectState(_openByAdsPanel, false);
        SetObjectState(_openBySocialInstaPanel, true);
    } else if (config.OpenMode() == EWeaponSkinOpenMode::BY_ADS) {
        SetObjectState(_openByAdsPanel, true);
        SetObjectState(_openBySocialInstaPanel, false);
    }
}

void UIWeaponSkinStoreItem::SetUnlockProgress(const IWeaponSkinConfig& config, int currentUnlockValue)
{
    // The levels branch leaves the progress panel to SetUnlockByLevelsProgress, which shows or
    // hides it by the count. The ads branch hides it here, because the ads path never touches it.
    if (config.UnlockMode() == EWeaponSkinUnlockMode::BY_LEVELS_COUNT) {
        SetObjectState(_unlockByAdsPanel, false);
        SetUnlockByLevelsProgress(config, currentUnlockValue);
    } else if (config.UnlockMode() == EWeaponSkinUnlockMode::BY_ADS_COUNT) {
        SetObjectState(_unlockProgressPanel, false);
        SetObjectState(_unlockByAdsPanel, true);
        SetUnlockByAdsProgress(currentUnlockValue, config.UnlockValue());
    }
}

void UIWeaponSkinStoreItem::SetUnlockByLevelsProgress(const IWeaponSkinConfig& config, int currentUnlockValue)
{
    // With no level counted yet the whole panel is hidden instead of showing an empty bar. The bar
    // and text keep their old values, which does no harm as the next non-zero fill writes both.
    if (currentUnlockValue == 0) {
        SetObjectState(_unlockProgressPanel, false);
        return;
    }
    SetObjectState(_unlockProgressPanel, true);
    // Content guarantees at least one step; the guard keeps a hand-built config from dividing by 0.
    const int target = config.UnlockValue() > 0 ? config.UnlockValue() : 1;
    // The casts come before the division, because in whole numbers 2 of 5 would give 0. Here it
    // gives 0.4, shown as 40 percent.
    SetUnlockByLevelsProgress(static_cast<float>(currentUnlockValue) / static_cast<float>(target));
}

void UIWeaponSkinStoreItem::SetUnlockByLevelsProgress(float value)
{
    // If content links both a slider and an image, the slider wins and the image is left alone, so
    // a single bar is driven.
    if (Engine::Slider* slider = _unlockProgressSlider.Get()) {
        slider->SetValueWithoutNotify(value);
    } else if (Engine::Image* image = _unlockProgressImage.Get()) {
        image->SetFillAmount(value);
    }
    if (Engine::Text* text = _unlockProgressText.Get()) {
        text->SetText(Tools::UITextTweenExtensions::Format(value, "P0"));
    }
}

void UIWeaponSkinStoreItem::SetUnlockByAdsProgress(int currentValue, int unlockValue)
{
    Engine::Text* single = _unlockByAdsText.Get();
    Engine::Text* progress = _unlockByAdsProgressText.Get();
    // A skin that costs one ad shows the plain label and no counter. With a cost of 5 and 2
    // watched, the label is hidden and the counter reads "2/5".
    const bool oneAd = unlockValue == 1;
    if (single != nullptr) {
        single->Owner().SetActive(oneAd);
    }
    if (progress != nullptr) {
        progress->Owner().SetActive(!oneAd);
        // The counter's text is left as it was when hidden, since nobody can see it.
        if (!oneAd) {
            progress->SetText(std::to_string(currentValue) + "/" + std::to_string(unlockValue));
        }
    }
}

void UIWeaponSkinStoreItem::OnUnlockItemButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    // The card passes itself along, so one listener can serve many cards. Being the last step,
    // whatever the listener does to the card stands.
    onUnlockItemClick.Invoke(*this);
}

void UIWeaponSkinStoreItem::OnItemButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onItemClick.Invoke(*this);
}

void UIWeaponSkinStoreItem::OnOpenItemButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    onOpenItemClick.Invoke(*this);
}

void UIWeaponSkinStoreItem::SetObjectState(const Engine::Ref<Engine::SceneObject>& object, bool value)
{
    // The single place where panels are switched. An unlinked reference is ignored, which lets
    // callers name panels without checking them first.
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
