#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelItem;
class ILevelStageItem;
class IWeaponSkinUnlockController;
class IWeaponsSkinsConfigs;
class LevelsController;
class UIWeaponSkinsStoreScreen;

/// The store button shown before a level starts: it appears when a level is set and goes when
/// the level's first stage becomes active, so the store is reachable only before play. A tap
/// opens the store. Its badge is lit while some knife skin is unlocked but not yet opened
/// (checked before the button shows and whenever the store starts hiding).
///
/// Content fields: the screen's, infoText, openButtons, notificationPanel, skinsStoreScreen.
/// The levels controller, the unlock rules and the catalogues come from the container. Main
/// thread only.
class UIWeaponSkinsStoreButtonPanel : public UIBaseScreen {
public:
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(LevelsController& levelsController);
    void Initialize(const IWeaponSkinUnlockController& unlockController, const IWeaponsSkinsConfigs& weaponsSkinsConfigs);

    /// Attaches the button and follows the store's hiding.
    void Start() override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    /// Lights the badge exactly when a knife skin is unlocked and not opened.
    virtual void CheckNotifications();
    [[nodiscard]] bool IsNotificationShown() const;

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);
    virtual void OnOpenButtonClick();
    virtual void OnStoreScreenBeforeHide(IScreen& screen);

private:
    void SetOpenButtonState(bool value);

    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Button> _openButtons;
    Engine::Ref<Engine::SceneObject> _notificationPanel;
    Engine::Ref<UIWeaponSkinsStoreScreen> _skinsStoreScreen;
    Engine::LifeRef<const IWeaponSkinUnlockController> _unlockController;
    const IWeaponsSkinsConfigs* _weaponsSkinsConfigs = nullptr;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
