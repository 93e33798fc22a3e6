#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "ui/skins/IWeaponSkinStoreItem.h"

#include <vector>

namespace Quillmont::Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinConfig;

/// One skin's card in the store: its icon (the colour icon once unlocked or opened, the
/// silhouette before), and one of three panels: the unlock progress (levels as a bar and whole
/// percent, ads as "1/3" or a single-ad label, with the ad button), the open buttons (ad or
/// social page), or the usable mark. A selected card shows its selection frame, the card of the
/// chosen skin its current mark. Every button press vibrates and raises the card's event.
///
/// Content fields: sceneObject, rectTransform, iconImage, infoText, itemButton, availablePanel,
/// selectedPanel, currentPanel, unlockItemPanels [], unlockProgressPanel, unlockProgressImage,
/// unlockProgressSlider, unlockProgressText, unlockByAdsPanel, unlockByAdsButton,
/// unlockByAdsText, unlockByAdsProgressText, openItemPanel, openItemButtonsPanel,
/// openByAdsButton, openBySocialInstaButton, openByAdsPanel, openBySocialInstaPanel (each
/// optional). Main thread only.
class UIWeaponSkinStoreItem : public Engine::Component, public IWeaponSkinStoreItem {
public:
    Engine::Event<UIWeaponSkinStoreItem&> onItemClick;
    Engine::Event<UIWeaponSkinStoreItem&> onOpenItemClick;
    Engine::Event<UIWeaponSkinStoreItem&> onUnlockItemClick;
    Engine::Event<UIWeaponSkinStoreItem&, bool> onItemSelected;
    Engine::Event<UIWeaponSkinStoreItem&, bool> onItemCurrent;

    [[nodiscard]] bool IsSelected() const override { return _isSelected; }
    [[nodiscard]] bool IsCurrent() const override { return _isCurrent; }
    /// The skin shown, or nullptr before the first fill. Catalogue entries outlive the cards.
    [[nodiscard]] const IWeaponSkinConfig* SkinConfig() const override { return _skinConfig; }

    /// Attaches the buttons.
    void Awake() override;

    void SetSelected(bool value) override;
    void SetCurrent(bool value) override;
    void SetSkinConfig(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen, int currentUnlockValue) override;
    void SetButtonsState(bool value) override;

    void Visit(Engine::Archive& archive) override;

    /// The card's parts, for the store's own checks and tests.
    [[nodiscard]] const Engine::Image* GetIconImage() const;
    [[nodiscard]] const Engine::Text* GetUnlockProgressText() const;
    [[nodiscard]] const Engine::Text* GetUnlockByAdsProgressText() const;

protected:
    virtual void SetSkinIcon(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen);
    virtual void SetSkinIconSprite(const Engine::Sprite& sprite);
    virtual void SetPanelState(bool value, const std::vector<Engine::Ref<Engine::SceneObject>>& objects);
    virtual void SetAvailableState(const IWeaponSkinConfig& config, bool isUnlocked, bool isOpen, int currentUnlockValue);
    virtual void SetUnlockProgress(const IWeaponSkinConfig& config, int currentUnlockValue);
    virtual void SetUnlockByLevelsProgress(const IWeaponSkinConfig& config, int currentUnlockValue);
    virtual void SetUnlockByLevelsProgress(float value);
    virtual void SetUnlockByAdsProgress(int currentValue, int unlockValue);
    virtual void OnUnlockItemButtonClick();
    virtual void OnItemButtonClick();
    virtual void OnOpenItemButtonClick();

private:
    static void SetObjectState(const Engine::Ref<Engine::SceneObject>& object, bool value);

    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Button> _itemButton;
    Engine::Ref<Engine::SceneObject> _availablePanel;
    Engine::Ref<Engine::SceneObject> _selectedPanel;
    Engine::Ref<Engine::SceneObject> _currentPanel;
    std::vector<Engine::Ref<Engine::SceneObject>> _unlockItemPanels;
    Engine::Ref<Engine::SceneObject> _unlockProgressPanel;
    Engine::Ref<Engine::Image> _unlockProgressImage;
    Engine::Ref<Engine::Slider> _unlockProgressSlider;
    Engine::Ref<Engine::Text> _unlockProgressText;
    Engine::Ref<Engine::SceneObject> _unlockByAdsPanel;
    Engine::Ref<Engine::Button> _unlockByAdsButton;
    Engine::Ref<Engine::Text> _unlockByAdsText;
    Engine::Ref<Engine::Text> _unlockByAdsProgressText;
    Engine::Ref<Engine::SceneObject> _openItemPanel;
    Engine::Ref<Engine::SceneObject> _openItemButtonsPanel;
    Engine::Ref<Engine::Button> _openByAdsButton;
    Engine::Ref<Engine::Button> _openBySocialInstaButton;
    Engine::Ref<Engine::SceneObject> _openByAdsPanel;
    Engine::Ref<Engine::SceneObject> _openBySocialInstaPanel;

    bool _isSelected = false;
    bool _isCurrent = false;
    const IWeaponSkinConfig* _skinConfig = nullptr;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
