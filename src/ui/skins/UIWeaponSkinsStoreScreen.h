#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/skins/EWeaponSkinType.h"
#include "game/weapons/guns/EWeaponId.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <vector>

namespace Quillmont::Engine {
class Button;
class Image;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IPlayerWeaponsSkinsDataController;
class IWeaponsSkinsConfigs;
class UIWeaponSkinsStoreTab;
class UIWeaponSkinsStoreTabButton;

/// The knife skin store: a tab per skin type, each listing every knife skin of its type with
/// its state, the big icon of the chosen skin, and a close button. It opens on the tab of the
/// chosen skin (simple when the choice is unknown); a tab button switches tabs. Choosing a skin
/// in a tab stores it at once, which the player's gun follows.
///
/// Content fields: the screen's, infoText, closeClick, currentItemIconImage, skinsStoreTabs [],
/// skinsStoreTabButtons []. The skin choices and catalogues come from the container. Main
/// thread only.
class UIWeaponSkinsStoreScreen : public UIBaseScreen {
public:
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterHide;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(IPlayerWeaponsSkinsDataController& skinsData, const IWeaponsSkinsConfigs& weaponsSkinsConfigs);

    /// Attaches the tab buttons and the close button.
    void Awake() override;
    void OnDestroy() override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

    /// The tab of `type` shown and its button lit, every other one hidden and dark.
    virtual void SetActiveTab(EWeaponSkinType type);
    /// The type of the weapon's chosen skin; `SIMPLE` when it is unknown.
    [[nodiscard]] virtual EWeaponSkinType GetCurrentSkinType(EWeaponId weaponId) const;

    [[nodiscard]] const std::vector<Engine::Ref<UIWeaponSkinsStoreTab>>& GetTabs() const { return _skinsStoreTabs; }
    [[nodiscard]] const Engine::Image* GetCurrentItemIconImage() const;

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void SetSkinsItems();
    virtual void CheckCurrentSkinItem();
    virtual void OnTabButtonClick(UIWeaponSkinsStoreTabButton& button);
    virtual void OnSetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId);
    virtual void OnCloseClick();

private:
    void SetCurrentItemIcon(EWeaponSkinId skinId);
    void SetCloseButtonState(bool value);

    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Button> _closeClick;
    Engine::Ref<Engine::Image> _currentItemIconImage;
    std::vector<Engine::Ref<UIWeaponSkinsStoreTab>> _skinsStoreTabs;
    std::vector<Engine::Ref<UIWeaponSkinsStoreTabButton>> _skinsStoreTabButtons;
    Engine::LifeRef<IPlayerWeaponsSkinsDataController> _playerWeaponsSkinsDataController;
    const IWeaponsSkinsConfigs* _weaponsSkinsConfigs = nullptr;
    Engine::Subscriptions _subscriptions;
    /// The choice event alone, dropped after hiding.
    Engine::Subscriptions _selectionSubscription;
};

} // namespace Quillmont::PulpBlitz::Game
