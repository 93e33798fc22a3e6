/*
 * Fills the knife skin tabs on each show, picks the tab to open and keeps the big icon on the
 * chosen skin. Skins flow from the catalogue into the tabs by type, while the choice is read from
 * the player's skin data. A tab writes a new choice to that data, and the screen learns of it
 * through the data's selection event, not from the tab. That event is followed only from before
 * showing until after hiding, whereas the button subscriptions made in Awake stay.
 */
#include "ui/skins/UIWeaponSkinsStoreScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinsConfigs.h"
#include "game/skins/IWeaponsSkinsConfigs.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/skins/UIWeaponSkinsStoreTab.h"
#include "ui/skins/UIWeaponSkinsStoreTabButton.h"

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinsStoreScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<IPlayerWeaponsSkinsDataController>(), resolver.Get<IWeaponsSkinsConfigs>());
}

void UIWeaponSkinsStoreScreen::Initialize(IPlayerWeaponsSkinsDataController& skinsData, const IWeaponsSkinsConfigs& weaponsSkinsConfigs)
{
    // The skin data is reached through a checked reference, but the catalogues are a plain pointer
    // and must outlive the screen.
    _playerWeaponsSkinsDataController = &skinsData;
    _weaponsSkinsConfigs = &weaponsSkinsConfigs;
}

void UIWeaponSkinsStoreScreen::Awake()
{
    UIBaseScreen::Awake();
    // Empty slots in the content list are skipped, so a tab without a button simply cannot be
    // reached by tapping.
    for (const Engine::Ref<UIWeaponSkinsStoreTabButton>& reference : _skinsStoreTabButtons) {
        if (UIWeaponSkinsStoreTabButton* button = reference.Get()) {
            _subscriptions.Subscribe(button->onItemClick, this, &UIWeaponSkinsStoreScreen::OnTabButtonClick);
        }
    }
    if (Engine::Button* close = _closeClick.Get()) {
        _subscriptions.Subscribe(close->onClick, this, &UIWeaponSkinsStoreScreen::OnCloseClick);
    }
}

void UIWeaponSkinsStoreScreen::OnDestroy()
{
    // Covers a screen destroyed while still shown, when OnAfterHide has not dropped the selection
    // event.
    _selectionSubscription.Clear();
    UIBaseScreen::OnDestroy();
}

void UIWeaponSkinsStoreScreen::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    SetCloseButtonState(false);
    // The order matters: the tabs need their cards before SetActiveTab, because activating a tab
    // marks the chosen one among them.
    SetSkinsItems();
    SetActiveTab(GetCurrentSkinType(EWeaponId::KNIFE));
    if (IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get()) {
        // Joined after the tabs are filled, so selection events raised while filling do not reach
        // this screen. The CheckCurrentSkinItem call below then sets the icon once from the stored
        // choice.
        _selectionSubscription.Subscribe(skinsData->onSetSelectedSkin, this, &UIWeaponSkinsStoreScreen::OnSetSelectedSkin);
    }
    CheckCurrentSkinItem();
}

void UIWeaponSkinsStoreScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    SetCloseButtonState(true);
}

void UIWeaponSkinsStoreScreen::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    SetCloseButtonState(false);
}

void UIWeaponSkinsStoreScreen::OnAfterHide()
{
    UIBaseScreen::OnAfterHide();
    // Dropped here and joined again on the next show, so a hidden screen does not react to choices
    // made elsewhere.
    _selectionSubscription.Clear();
}

void UIWeaponSkinsStoreScreen::SetActiveTab(EWeaponSkinType type)
{
    // Every tab is visited, not just the old and new ones, so the result does not depend on what
    // was shown before. If no tab has this type, all of them end up hidden.
    for (const Engine::Ref<UIWeaponSkinsStoreTab>& reference : _skinsStoreTabs) {
        if (UIWeaponSkinsStoreTab* tab = reference.Get()) {
            const bool active = tab->SkinType() == type;
            tab->SetActive(active);
            if (active) {
                // A tab may have been hidden when the choice changed in another one, so its marks
                // are brought up to date as it appears.
                tab->CheckCurrentSkinItem();
            }
        }
    }
    for (const Engine::Ref<UIWeaponSkinsStoreTabButton>& reference : _skinsStoreTabButtons) {
        if (UIWeaponSkinsStoreTabButton* button = reference.Get()) {
            button->SetActive(button->SkinType() == type);
        }
    }
}

EWeaponSkinType UIWeaponSkinsStoreScreen::GetCurrentSkinType(EWeaponId weaponId) const
{
    // Goes from weapon to chosen skin id to that skin's config to its type. A gap at any step,
    // such as an id the catalogue does not know, leaves the config null and ends in the fallback.
    const IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get();
    const IWeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(weaponId) : nullptr;
    const IWeaponSkinConfig* chosen =
        skinsData != nullptr && catalogue != nullptr ? catalogue->GetItemConfig(skinsData->GetSelectedSkin(weaponId)) : nullptr;
    return chosen != nullptr ? chosen->SkinType() : EWeaponSkinType::SIMPLE;
}

const Engine::Image* UIWeaponSkinsStoreScreen::GetCurrentItemIconImage() const
{
    return _currentItemIconImage.Get();
}

void UIWeaponSkinsStoreScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("infoText", _infoText);
    archive.Field("closeClick", _closeClick);
    archive.Field("currentItemIconImage", _currentItemIconImage);
    archive.Field("skinsStoreTabs", _skinsStoreTabs);
    archive.Field("skinsStoreTabButtons", _skinsStoreTabButtons);
}

void UIWeaponSkinsStoreScreen::SetSkinsItems()
{
    const IWeaponSkinsConfigs* knives = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(EWeaponId::KNIFE) : nullptr;
    for (const Engine::Ref<UIWeaponSkinsStoreTab>& reference : _skinsStoreTabs) {
        UIWeaponSkinsStoreTab* tab = reference.Get();
        if (tab == nullptr) {
            continue;
        }
        // The tab's own type selects its share of the catalogue. Without a catalogue the list is
        // empty, which still goes to SetSkinItems so that old cards are cleared.
        const std::vector<const IWeaponSkinConfig*> configs =
            knives != nullptr ? knives->GetItemsConfigs(tab->SkinType()) : std::vector<const IWeaponSkinConfig*>{};
        tab->SetSkinItems(EWeaponId::KNIFE, tab->SkinType(), configs);
    }
}

void UIWeaponSkinsStoreScreen::CheckCurrentSkinItem()
{
    if (const IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get()) {
        SetCurrentItemIcon(skinsData->GetSelectedSkin(EWeaponId::KNIFE));
    }
}

void UIWeaponSkinsStoreScreen::OnTabButtonClick(UIWeaponSkinsStoreTabButton& button)
{
    SetActiveTab(button.SkinType());
}

void UIWeaponSkinsStoreScreen::OnSetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
    // The event carries every weapon's choice; another weapon's skin must not replace the knife
    // icon.
    if (weaponId == EWeaponId::KNIFE) {
        SetCurrentItemIcon(skinId);
    }
}

void UIWeaponSkinsStoreScreen::OnCloseClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    DoHide(false, nullptr);
}

void UIWeaponSkinsStoreScreen::SetCurrentItemIcon(EWeaponSkinId skinId)
{
    Engine::Image* image = _currentItemIconImage.Get();
    const IWeaponSkinsConfigs* knives = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(EWeaponId::KNIFE) : nullptr;
    const IWeaponSkinConfig* config = knives != nullptr ? knives->GetItemConfig(skinId) : nullptr;
    // An unknown skin id keeps the previous sprite instead of blanking the image.
    if (image != nullptr && config != nullptr) {
        image->SetSprite(config->BigIconSprite());
    }
}

void UIWeaponSkinsStoreScreen::SetCloseButtonState(bool value)
{
    if (Engine::Button* close = _closeClick.Get()) {
        close->SetInteractable(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
