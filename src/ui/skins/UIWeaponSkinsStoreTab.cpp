/*
 * Turns a list of skin configs into pooled cards and handles what the player does with them. A
 * card's state changes are reported back through its events, and the tab answers them by keeping
 * one selected and one current card. Selecting an opened skin makes its card current, and becoming
 * current is what writes the choice to the player's data. Boost and open actions go to the unlock
 * rules and may answer later, with both results ending in OnActionResult. Initialize must come
 * before SetSkinItems, or the cards get no state and no choice is read or stored.
 */
#include "ui/skins/UIWeaponSkinsStoreTab.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/levels/game/IMessagePopup.h"
#include "game/levels/game/MessageTexts.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinUnlockController.h"
#include "ui/skins/UIWeaponSkinStoreItem.h"

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinsStoreTab::Inject(Engine::Di::Resolver& resolver)
{
    Component::Inject(resolver);
    // The message pop-up is the only optional service: when there is none, a failed action just
    // shows nothing.
    Initialize(resolver.Get<IPlayerWeaponsSkinsDataController>(), resolver.Get<IWeaponSkinUnlockController>(),
        resolver.TryGet<IMessagePopup>());
}

void UIWeaponSkinsStoreTab::Initialize(IPlayerWeaponsSkinsDataController& skinsData, IWeaponSkinUnlockController& unlockController,
    IMessagePopup* messagePopup)
{
    _playerWeaponsSkinsDataController = &skinsData;
    _skinUnlockController = &unlockController;
    _messagePopupScreen = messagePopup;
}

void UIWeaponSkinsStoreTab::SetSkinItems(EWeaponId weaponId, EWeaponSkinType /*skinType*/,
    const std::vector<const IWeaponSkinConfig*>& configs)
{
    _weaponId = weaponId;
    // Forgotten before the cards go back to the pool. Otherwise the first card selected below
    // would treat a returned card as the previous choice and deselect it, though it may already
    // show another skin.
    _selectedItem = nullptr;
    _currentItem = nullptr;
    ItemsPool* pool = GetItemsPool();
    for (const Engine::Ref<UIWeaponSkinStoreItem>& card : _items) {
        if (pool != nullptr) {
            pool->EnqueueItem(card.Get(), true, false);
        }
    }
    _items.clear();
    // Without a template card there is no pool, and the tab stays empty.
    if (pool == nullptr) {
        return;
    }
    const IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get();
    const EWeaponSkinId selected = skinsData != nullptr ? skinsData->GetSelectedSkin(weaponId) : EWeaponSkinId::NONE;
    for (const IWeaponSkinConfig* config : configs) {
        UIWeaponSkinStoreItem* card = pool->GetItem(_rootItems.Get(), true);
        if (card == nullptr || config == nullptr) {
            continue;
        }
        // The handlers are attached before the card is marked below, because its selected and
        // current reports are how _selectedItem and _currentItem get filled.
        _subscriptions.Subscribe(card->onItemClick, this, &UIWeaponSkinsStoreTab::OnItemClick);
        _subscriptions.Subscribe(card->onUnlockItemClick, this, &UIWeaponSkinsStoreTab::OnUnlockItemClick);
        _subscriptions.Subscribe(card->onOpenItemClick, this, &UIWeaponSkinsStoreTab::OnOpenItemClick);
        _subscriptions.Subscribe(card->onItemSelected, this, &UIWeaponSkinsStoreTab::OnItemSetAsSelected);
        _subscriptions.Subscribe(card->onItemCurrent, this, &UIWeaponSkinsStoreTab::OnItemSetAsCurrent);
        // Must precede SetSelected and SetCurrent: their handlers read the card's config to check
        // that the skin is opened and to store its id.
        SetItemData(*card, *config);
        const bool chosen = config->SkinId() == selected;
        card->SetSelected(chosen);
        card->SetCurrent(chosen);
        _items.emplace_back(card);
    }
    if (Engine::ScrollRect* scroll = _itemsScrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void UIWeaponSkinsStoreTab::CheckCurrentSkinItem()
{
    const IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get();
    // Read once before the loop, so a choice written by a handler while cards are being marked
    // cannot change which card counts as chosen.
    const EWeaponSkinId selected = skinsData != nullptr ? skinsData->GetSelectedSkin(_weaponId) : EWeaponSkinId::NONE;
    for (UIWeaponSkinStoreItem* card : GetItems()) {
        // Cards are compared by skin id. If A was marked and the data now says B, A is cleared and
        // B set, whichever comes first in the list.
        const bool chosen = card->SkinConfig() != nullptr && card->SkinConfig()->SkinId() == selected;
        card->SetSelected(chosen);
        card->SetCurrent(chosen);
    }
}

void UIWeaponSkinsStoreTab::SetActive(bool value)
{
    // Remembered even when none of the scene references below is set; each of those is optional
    // and applied on its own.
    _isActive = value;
    if (Engine::SceneObject* object = _sceneObject.Get()) {
        object->SetActive(value);
    }
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetEnabled(value);
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(value ? 1.0f : 0.0f);
        // Alpha alone would leave an invisible tab catching taps meant for the one on show.
        group->SetBlocksRaycasts(value);
    }
}

std::vector<UIWeaponSkinStoreItem*> UIWeaponSkinsStoreTab::GetItems() const
{
    std::vector<UIWeaponSkinStoreItem*> cards;
    // Cards that no longer exist are left out, so callers get pointers that need no null check.
    // They are borrowed and should not be kept.
    for (const Engine::Ref<UIWeaponSkinStoreItem>& card : _items) {
        if (UIWeaponSkinStoreItem* found = card.Get()) {
            cards.push_back(found);
        }
    }
    return cards;
}

void UIWeaponSkinsStoreTab::Visit(Engine::Archive& archive)
{
    // Only content references and the skin type are listed. The cards, the pool and the selection
    // are rebuilt at run time by SetSkinItems.
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rectTransform", _rectTransform);
    archive.Field("skinType", _skinType);
    archive.Field("canvas", _canvas);
    archive.Field("canvasGroup", _canvasGroup);
    archive.Field("infoText", _infoText);
    archive.Field("itemsScrollRect", _itemsScrollRect);
    archive.Field("rootItems", _rootItems);
    archive.Field("baseSkinItem", _baseSkinItem);
}

void UIWeaponSkinsStoreTab::SetItemData(IWeaponSkinStoreItem& card, const IWeaponSkinConfig& config)
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    if (rules == nullptr) {
        return;
    }
    // Only an unlocked skin shows as opened: one that needs no opening still shows its
    // silhouette and progress until it is earned.
    const bool unlocked = rules->IsWeaponSkinUnlocked(config);
    card.SetSkinConfig(config, unlocked, unlocked && rules->IsWeaponSkinOpened(config), rules->GetWeaponSkinUnlockValue(config));
}

void UIWeaponSkinsStoreTab::OnItemClick(UIWeaponSkinStoreItem& card)
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    const IWeaponSkinConfig* config = card.SkinConfig();
    // A tap on the selected card changes nothing, so the same choice is not stored again.
    if (card.IsSelected() || rules == nullptr || config == nullptr) {
        return;
    }
    // A locked or unopened skin cannot be chosen by tapping its card; it has to go through the
    // boost or open action first.
    if (rules->IsWeaponSkinUnlocked(*config) && rules->IsWeaponSkinOpened(*config)) {
        card.SetSelected(true);
    }
}

void UIWeaponSkinsStoreTab::OnUnlockItemClick(UIWeaponSkinStoreItem& card)
{
    IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    const IWeaponSkinConfig* config = card.SkinConfig();
    // Boosting needs a locked skin, while OnOpenItemClick needs an unlocked one, so for a given
    // state at most one of the two actions runs.
    if (rules == nullptr || config == nullptr || rules->IsWeaponSkinUnlocked(*config)) {
        return;
    }
    // The answer can come after the tab or the card is gone. The callback therefore holds
    // references and looks both up again, and drops the answer if either is missing.
    const Engine::Ref<UIWeaponSkinsStoreTab> self(this);
    const Engine::Ref<UIWeaponSkinStoreItem> target(&card);
    rules->RunUnlockAction(*config, [self, target](bool success) {
        UIWeaponSkinsStoreTab* tab = self.Get();
        UIWeaponSkinStoreItem* answered = target.Get();
        if (tab != nullptr && answered != nullptr) {
            tab->OnActionResult(*answered, success);
        }
    });
}

void UIWeaponSkinsStoreTab::OnOpenItemClick(UIWeaponSkinStoreItem& card)
{
    IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    const IWeaponSkinConfig* config = card.SkinConfig();
    // Both conditions are needed: an opened skin has nothing left to open, and a locked one has
    // not been earned yet.
    if (rules == nullptr || config == nullptr || rules->IsWeaponSkinOpened(*config) || !rules->IsWeaponSkinUnlocked(*config)) {
        return;
    }
    const Engine::Ref<UIWeaponSkinsStoreTab> self(this);
    const Engine::Ref<UIWeaponSkinStoreItem> target(&card);
    rules->RunOpenAction(*config, [self, target](bool success) {
        UIWeaponSkinsStoreTab* tab = self.Get();
        UIWeaponSkinStoreItem* answered = target.Get();
        if (tab != nullptr && answered != nullptr) {
            tab->OnActionResult(*answered, success);
        }
    });
}

void UIWeaponSkinsStoreTab::OnItemSetAsSelected(UIWeaponSkinStoreItem& card, bool value)
{
    if (!value) {
        // Cleared only if this card is still the recorded one. A late report from a card already
        // replaced must not wipe the new selection.
        if (_selectedItem.Get() == &card) {
            _selectedItem = nullptr;
        }
        return;
    }
    if (_selectedItem.Get() == &card) {
        return;
    }
    UIWeaponSkinStoreItem* previous = _selectedItem.Get();
    // Recorded before the old card is deselected. When going from A to B, A's false report then
    // finds B here and leaves it alone.
    _selectedItem = &card;
    if (previous != nullptr) {
        previous->SetSelected(false);
    }
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    // Selection moves on to current only for an opened skin; otherwise the card is highlighted
    // while the stored choice stays as it was.
    if (rules != nullptr && card.SkinConfig() != nullptr && rules->IsWeaponSkinOpened(*card.SkinConfig())) {
        card.SetCurrent(true);
    }
}

void UIWeaponSkinsStoreTab::OnItemSetAsCurrent(UIWeaponSkinStoreItem& card, bool value)
{
    if (!value) {
        if (_currentItem.Get() == &card) {
            _currentItem = nullptr;
        }
        return;
    }
    // Stops a repeated report for the same card from writing the choice again.
    if (_currentItem.Get() == &card) {
        return;
    }
    UIWeaponSkinStoreItem* previous = _currentItem.Get();
    _currentItem = &card;
    if (previous != nullptr) {
        previous->SetCurrent(false);
    }
    // This is the one place where the tab stores a choice. It comes after the previous card has
    // been cleared, so listeners to the data find a single current card.
    if (IPlayerWeaponsSkinsDataController* skinsData = _playerWeaponsSkinsDataController.Get(); skinsData != nullptr
        && card.SkinConfig() != nullptr) {
        skinsData->SetSelectedSkin(_weaponId, card.SkinConfig()->SkinId());
    }
}

UIWeaponSkinsStoreTab::ItemsPool* UIWeaponSkinsStoreTab::GetItemsPool()
{
    // Built on first use and retried on a later call if the template was missing, so nothing
    // depends on when the tab wakes.
    if (_itemsPoolManager == nullptr) {
        UIWeaponSkinStoreItem* base = _baseSkinItem.Get();
        if (base == nullptr) {
            return nullptr;
        }
        // The template card stays hidden; the copies are the cards.
        base->Owner().SetActive(false);
        _itemsPoolManager = std::make_unique<ItemsPool>(ItemsPool::BaseItem(base), _rootItems.Get());
    }
    return _itemsPoolManager.get();
}

void UIWeaponSkinsStoreTab::OnActionResult(IWeaponSkinStoreItem& card, bool success)
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    const IWeaponSkinConfig* config = card.SkinConfig();
    // An action that succeeded but left no rules or config to read ends in the same message as a
    // failure, since the card cannot be refreshed.
    if (!success || rules == nullptr || config == nullptr) {
        ShowMessage();
        return;
    }
    // Redrawn whatever the new state is. A boost that does not complete the unlock only moves the
    // progress, and one that does still leaves a skin needing opening unselected. Once the skin is
    // both unlocked and opened, selecting it here starts the same chain as a tap.
    SetItemData(card, *config);
    if (rules->IsWeaponSkinUnlocked(*config) && rules->IsWeaponSkinOpened(*config)) {
        card.SetSelected(true);
    }
}

void UIWeaponSkinsStoreTab::ShowMessage()
{
    if (IMessagePopup* popup = _messagePopupScreen.Get()) {
        popup->DoShow(std::string(MessageTexts::SomethingWentWrong), false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
