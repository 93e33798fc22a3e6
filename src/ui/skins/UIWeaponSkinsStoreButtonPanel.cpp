/*
 * Ties a store button to the level flow and keeps a badge in step with the knife skins' states. A
 * reported level item makes the panel show itself and listen for that item's stages; the stage
 * with id 0 becoming active hides it again. The badge is never tracked skin by skin: it is worked
 * out afresh from the unlock rules before a show and when the store begins to hide. Initialize has
 * to run first, since it supplies both the level event and the rules.
 */
#include "ui/skins/UIWeaponSkinsStoreButtonPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinUnlockController.h"
#include "game/skins/IWeaponSkinsConfigs.h"
#include "game/skins/IWeaponsSkinsConfigs.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinsStoreButtonPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
    Initialize(resolver.Get<IWeaponSkinUnlockController>(), resolver.Get<IWeaponsSkinsConfigs>());
}

void UIWeaponSkinsStoreButtonPanel::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIWeaponSkinsStoreButtonPanel::OnLevelItemSet);
}

void UIWeaponSkinsStoreButtonPanel::Initialize(const IWeaponSkinUnlockController& unlockController,
    const IWeaponsSkinsConfigs& weaponsSkinsConfigs)
{
    // Both are kept by address, not copied. The catalogues sit behind a plain pointer, so they
    // have to outlive this panel.
    _unlockController = &unlockController;
    _weaponsSkinsConfigs = &weaponsSkinsConfigs;
}

void UIWeaponSkinsStoreButtonPanel::Start()
{
    if (Engine::Button* button = _openButtons.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinsStoreButtonPanel::OnOpenButtonClick);
    }
    // The store is followed from here because skins can be opened inside it, which changes whether
    // the badge should be lit.
    if (UIWeaponSkinsStoreScreen* store = _skinsStoreScreen.Get()) {
        _subscriptions.Subscribe(store->onBeforeHide, this, &UIWeaponSkinsStoreButtonPanel::OnStoreScreenBeforeHide);
    }
}

void UIWeaponSkinsStoreButtonPanel::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    // The button takes taps only between OnAfterShow and OnBeforeHide, so a tap during either
    // transition cannot open the store.
    SetOpenButtonState(false);
    CheckNotifications();
}

void UIWeaponSkinsStoreButtonPanel::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    SetOpenButtonState(true);
}

void UIWeaponSkinsStoreButtonPanel::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    SetOpenButtonState(false);
}

void UIWeaponSkinsStoreButtonPanel::CheckNotifications()
{
    // Starts as false, so missing rules or a missing knife catalogue turn the badge off instead of
    // leaving its last state.
    bool waiting = false;
    const IWeaponSkinUnlockController* rules = _unlockController.Get();
    const IWeaponSkinsConfigs* knives = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(EWeaponId::KNIFE) : nullptr;
    if (rules != nullptr && knives != nullptr) {
        // One match is enough, so the loop ends early. With three skins where the first is opened
        // and the second is unlocked but unopened, index 0 gives false, index 1 gives true and
        // index 2 is not looked at.
        for (int i = 0; i < knives->ItemsCount() && !waiting; ++i) {
            const IWeaponSkinConfig& skin = *knives->GetItemConfig(i);
            waiting = rules->IsWeaponSkinUnlocked(skin) && !rules->IsWeaponSkinOpened(skin);
        }
    }
    if (Engine::SceneObject* badge = _notificationPanel.Get()) {
        badge->SetActive(waiting);
    }
}

bool UIWeaponSkinsStoreButtonPanel::IsNotificationShown() const
{
    const Engine::SceneObject* badge = _notificationPanel.Get();
    return badge != nullptr && badge->ActiveSelf();
}

void UIWeaponSkinsStoreButtonPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("infoText", _infoText);
    archive.Field("openButtons", _openButtons);
    archive.Field("notificationPanel", _notificationPanel);
    archive.Field("skinsStoreScreen", _skinsStoreScreen);
}

void UIWeaponSkinsStoreButtonPanel::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    if (levelItem == nullptr) {
        return;
    }
    // Subscribed before DoShow, so a stage set from here on is heard.
    _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UIWeaponSkinsStoreButtonPanel::OnLevelStageItemSet);
    DoShow(false, nullptr);
}

void UIWeaponSkinsStoreButtonPanel::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    // Stage ids start the count here: only id 0 is followed, and later stages neither hide nor
    // show the panel.
    if (stageItem != nullptr && stageItem->GetId() == 0) {
        _subscriptions.Subscribe(stageItem->onActive, this, &UIWeaponSkinsStoreButtonPanel::OnLevelStageItemActive);
    }
}

void UIWeaponSkinsStoreButtonPanel::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool value)
{
    // Only activation matters; a stage going inactive does not bring the panel back, which takes
    // another level item.
    if (value) {
        DoHide(false, nullptr);
    }
}

void UIWeaponSkinsStoreButtonPanel::OnOpenButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    if (UIWeaponSkinsStoreScreen* store = _skinsStoreScreen.Get()) {
        store->DoShow(false, nullptr);
    }
}

void UIWeaponSkinsStoreButtonPanel::OnStoreScreenBeforeHide(IScreen& /*screen*/)
{
    // Runs before the store is gone, so the badge is already right when the button can be seen
    // again.
    CheckNotifications();
}

void UIWeaponSkinsStoreButtonPanel::SetOpenButtonState(bool value)
{
    if (Engine::Button* button = _openButtons.Get()) {
        button->SetInteractable(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
