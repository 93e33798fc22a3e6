#pragma once

#include "core/pools/SimplePoolManager.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/skins/EWeaponSkinType.h"
#include "game/weapons/guns/EWeaponId.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IMessagePopup;
class IPlayerWeaponsSkinsDataController;
class IWeaponSkinConfig;
class IWeaponSkinStoreItem;
class IWeaponSkinUnlockController;
class UIWeaponSkinStoreItem;

/// One tab of the skin store: a card per skin of its type, in catalogue order, copied from a
/// template card and pooled. Tapping a usable card selects it and stores it as the weapon's
/// chosen skin; an unlock or open button runs the skin's action and refills the card when the
/// answer comes ("Something went wrong" when it failed). The card of the chosen skin carries
/// both marks; the tab holds no game state of its own.
///
/// Content fields: sceneObject, rectTransform, skinType [NONE], canvas, canvasGroup, infoText,
/// itemsScrollRect, rootItems, baseSkinItem. The skin choices, the unlock rules and the message
/// pop-up come from the container. Main thread only.
class UIWeaponSkinsStoreTab : public Engine::Component {
public:
    using ItemsPool = Tools::SimplePoolManager<UIWeaponSkinStoreItem>;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(IPlayerWeaponsSkinsDataController& skinsData, IWeaponSkinUnlockController& unlockController,
        IMessagePopup* messagePopup);

    [[nodiscard]] EWeaponSkinType SkinType() const { return _skinType; }
    /// Refills the tab with a card per config, in order, marking the chosen skin's card.
    virtual void SetSkinItems(EWeaponId weaponId, EWeaponSkinType skinType, const std::vector<const IWeaponSkinConfig*>& configs);
    /// Marks exactly the card of the chosen skin as selected and current.
    virtual void CheckCurrentSkinItem();
    /// Shows the tab (its object on, canvas enabled) or hides it.
    virtual void SetActive(bool value);
    [[nodiscard]] bool IsActive() const { return _isActive; }

    /// The cards shown, in catalogue order (for the store and tests).
    [[nodiscard]] std::vector<UIWeaponSkinStoreItem*> GetItems() const;
    [[nodiscard]] UIWeaponSkinStoreItem* GetSelectedItem() const { return _selectedItem.Get(); }
    [[nodiscard]] UIWeaponSkinStoreItem* GetCurrentItem() const { return _currentItem.Get(); }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void SetItemData(IWeaponSkinStoreItem& card, const IWeaponSkinConfig& config);
    virtual void OnItemClick(UIWeaponSkinStoreItem& card);
    virtual void OnUnlockItemClick(UIWeaponSkinStoreItem& card);
    virtual void OnOpenItemClick(UIWeaponSkinStoreItem& card);
    virtual void OnItemSetAsSelected(UIWeaponSkinStoreItem& card, bool value);
    virtual void OnItemSetAsCurrent(UIWeaponSkinStoreItem& card, bool value);

private:
    [[nodiscard]] ItemsPool* GetItemsPool();
    /// After an unlock or open action: the message on failure, otherwise the card refilled and
    /// selected when it became usable.
    void OnActionResult(IWeaponSkinStoreItem& card, bool success);
    void ShowMessage();

    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    EWeaponSkinType _skinType = EWeaponSkinType::NONE;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::ScrollRect> _itemsScrollRect;
    Engine::Ref<Engine::SceneObject> _rootItems;
    Engine::Ref<UIWeaponSkinStoreItem> _baseSkinItem;

    Engine::LifeRef<IPlayerWeaponsSkinsDataController> _playerWeaponsSkinsDataController;
    Engine::LifeRef<IWeaponSkinUnlockController> _skinUnlockController;
    Engine::LifeRef<IMessagePopup> _messagePopupScreen;

    std::unique_ptr<ItemsPool> _itemsPoolManager;
    std::vector<Engine::Ref<UIWeaponSkinStoreItem>> _items;
    EWeaponId _weaponId = EWeaponId::NONE;
    Engine::Ref<UIWeaponSkinStoreItem> _selectedItem;
    Engine::Ref<UIWeaponSkinStoreItem> _currentItem;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
