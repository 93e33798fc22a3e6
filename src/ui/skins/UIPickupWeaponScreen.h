#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "game/skins/IPickupWeaponScreen.h"
#include "game/weapons/guns/EWeaponId.h"
#include "services/ads/EAdResult.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {
class Button;
class RectTransform;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IAdsController;
class IMessagePopup;
class IPlayerCharacterController;
class UIPickupWeaponItem;

/// Offers one weapon, drawn at random from its cards on every showing, at the start of a level:
/// claimed for a rewarded ad when one is ready (the weapon goes to the player only when the ad
/// was watched to the end), for free when none is, or declined with the close button that
/// appears a second after the screen. An ad that cannot start says "Video is not available
/// now"; one closed early or failed says "Something went wrong"; either way the player may try
/// again, take nothing or close.
///
/// Content fields: the screen's, items [], claimButton, claimByAdsButton, closeButton,
/// closeButtonRectTransform. The player, the ads controller and the message pop-up come from
/// the container. Main thread only.
class UIPickupWeaponScreen : public UIBaseScreen, public IPickupWeaponScreen {
public:
    using Interfaces = Engine::Di::InterfaceList<IPickupWeaponScreen>;
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;

    /// How long the close button waits before it grows in, and how long it grows, in seconds.
    static constexpr float CloseButtonDelay = 1.0f;
    static constexpr float CloseButtonDuration = 0.5f;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(IPlayerCharacterController* player, IAdsController* adsController, IMessagePopup* messagePopup);

    /// Attaches the three buttons.
    void Awake() override;
    void OnDestroy() override;

    void ShowPickupWeapon() override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    [[nodiscard]] EWeaponId GetCurrentWeaponId() const { return _currentWeaponId; }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void RestartItems();
    virtual void RandomizeItem();
    virtual void CheckAdsButton();
    virtual void OnClaimButtonClick();
    virtual void OnClaimByAdsButtonClick();
    virtual void OnCloseButtonClick();
    virtual void OnRewardedAdResult(EAdResult result);

private:
    void SetButtonsState(bool value);
    void HideCloseButton();
    void ShowCloseButton();
    void GiveWeapon();
    void ShowMessage(std::string_view message);

    std::vector<Engine::Ref<UIPickupWeaponItem>> _items;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Button> _claimByAdsButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::RectTransform> _closeButtonRectTransform;
    Engine::LifeRef<IPlayerCharacterController> _playerCharacterController;
    Engine::LifeRef<IAdsController> _adsController;
    Engine::LifeRef<IMessagePopup> _messagePopupScreen;
    EWeaponId _currentWeaponId = EWeaponId::NONE;
    std::optional<Engine::Tween> _closeButtonSequence;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
