#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <optional>
#include <string>

namespace Quillmont::Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IMessagePopup;
class IPlayerWeaponsSkinsDataController;
class IWeaponSkinConfig;
class IWeaponSkinUnlockController;

/// Presents one knife skin with a turning shine: its big icon (under its outlined silhouette
/// while locked) and its progress. A locked skin offers a boost (a rewarded ad adding the remote
/// boost power), an unlocked unopened one the open action (ad or social page); opening it also
/// makes it the knife's chosen skin and closes the screen. Skip just closes. A failed action
/// shows "Something went wrong" for 2 seconds and gives the buttons back.
///
/// Content fields: the screen's, skipButton, unlockBoostButton, openButton, itemIconImage,
/// lockedItemIconImage, progressImage, progressValueText, unlockPanel, openPanel,
/// shineRectTransform. The unlock rules, the skin choices and the message pop-up come from the
/// container. Main thread only.
class UIWeaponSkinUnlockScreen : public UIBaseScreen {
public:
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterHide;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeShow;

    /// How long the progress takes to fill, in seconds.
    static constexpr float ProgressDuration = 0.5f;
    /// How long the shine takes for one full turn, in seconds.
    static constexpr float ShineTurnDuration = 10.0f;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(IWeaponSkinUnlockController& unlockController, IPlayerWeaponsSkinsDataController& skinsData,
        IMessagePopup* messagePopup);

    /// Attaches the buttons.
    void Awake() override;
    /// Stops the shine and the progress.
    void OnDestroy() override;

    /// Shows the screen for `config` (none: the knife skin being earned by levels).
    virtual void DoShow(const IWeaponSkinConfig* config, bool force, Action onShowCallback);

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

    [[nodiscard]] const IWeaponSkinConfig* GetCurrentSkinConfig() const { return _currentSkinConfig; }
    [[nodiscard]] bool IsShinePlaying() const;

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void SetButtonsState(bool value);
    virtual void OnSkipButtonClick();
    virtual void OnUnlockBoostButtonClick();
    virtual void OnOpenButtonClick();
    virtual void CheckCurrentProgress(bool animated, Action callback);
    virtual void CheckCurrentProgress(const IWeaponSkinConfig* config, bool animated, Action callback);
    virtual void SetUnlockProgressValue(float value, bool animated, Action callback);
    virtual void CheckCurrentSkin();
    virtual void SetWeaponSkinConfig(const IWeaponSkinConfig* config);
    virtual void PlayShine();
    virtual void StopShine();
    virtual void ShowMessage(const std::string& message);

private:
    void KillProgress();
    static void SetObjectState(const Engine::Ref<Engine::SceneObject>& object, bool value);

    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Button> _unlockBoostButton;
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Image> _itemIconImage;
    Engine::Ref<Engine::Image> _lockedItemIconImage;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _progressValueText;
    Engine::Ref<Engine::SceneObject> _unlockPanel;
    Engine::Ref<Engine::SceneObject> _openPanel;
    Engine::Ref<Engine::RectTransform> _shineRectTransform;

    Engine::LifeRef<IWeaponSkinUnlockController> _skinUnlockController;
    Engine::LifeRef<IPlayerWeaponsSkinsDataController> _playerWeaponsSkinsDataController;
    Engine::LifeRef<IMessagePopup> _messagePopupScreen;
    const IWeaponSkinConfig* _currentSkinConfig = nullptr;
    std::optional<Engine::Tween> _unlockProgressSequence;
    std::optional<Engine::Tween> _shineSequence;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
