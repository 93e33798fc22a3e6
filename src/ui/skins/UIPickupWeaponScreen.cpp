/*
 * Draws a random weapon card for each showing and hands its weapon to the player on a claim.
 * Preparing the show resets the cards, draws one, picks the free or the ad button and hides the
 * close button; finishing it unlocks the buttons and starts the close button's delayed growth. A
 * free claim gives the weapon at once, while an ad claim waits for the ad's result. The drawn id
 * is the state that links the draw to the gift.
 */
#include "ui/skins/UIPickupWeaponScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/game/IMessagePopup.h"
#include "game/levels/game/MessageTexts.h"
#include "services/ads/IAdsController.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/skins/UIPickupWeaponItem.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

void UIPickupWeaponScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.TryGet<IPlayerCharacterController>(), resolver.TryGet<IAdsController>(), resolver.TryGet<IMessagePopup>());
}

void UIPickupWeaponScreen::Initialize(IPlayerCharacterController* player, IAdsController* adsController, IMessagePopup* messagePopup)
{
    _playerCharacterController = player;
    _adsController = adsController;
    _messagePopupScreen = messagePopup;
}

void UIPickupWeaponScreen::Awake()
{
    UIBaseScreen::Awake();
    if (Engine::Button* button = _claimButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIPickupWeaponScreen::OnClaimButtonClick);
    }
    if (Engine::Button* button = _claimByAdsButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIPickupWeaponScreen::OnClaimByAdsButtonClick);
    }
    if (Engine::Button* button = _closeButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIPickupWeaponScreen::OnCloseButtonClick);
    }
}

void UIPickupWeaponScreen::OnDestroy()
{
    // The sequence scales this screen's close button, so it is stopped before the screen goes
    // away.
    Tools::TweenExtensions::SafeKill(_closeButtonSequence, false);
    _closeButtonSequence.reset();
    UIBaseScreen::OnDestroy();
}

void UIPickupWeaponScreen::ShowPickupWeapon()
{
    DoShow(false, nullptr);
}

void UIPickupWeaponScreen::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    // The order counts here: the buttons stay locked while the offer changes, and the old draw is
    // cleared before the new one, so a draw that finds no card leaves NONE and not the last
    // weapon.
    SetButtonsState(false);
    RestartItems();
    RandomizeItem();
    CheckAdsButton();
    HideCloseButton();
}

void UIPickupWeaponScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    SetButtonsState(true);
    // Started only now, so the delay counts from the end of the show and not from its beginning.
    ShowCloseButton();
}

void UIPickupWeaponScreen::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    SetButtonsState(false);
}

void UIPickupWeaponScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("items", _items);
    archive.Field("claimButton", _claimButton);
    archive.Field("claimByAdsButton", _claimByAdsButton);
    archive.Field("closeButton", _closeButton);
    archive.Field("closeButtonRectTransform", _closeButtonRectTransform);
}

void UIPickupWeaponScreen::RestartItems()
{
    _currentWeaponId = EWeaponId::NONE;
    for (const Engine::Ref<UIPickupWeaponItem>& reference : _items) {
        if (UIPickupWeaponItem* card = reference.Get()) {
            card->ResetItem();
        }
    }
}

// With three cards and 1 drawn, cards 0 and 2 are hidden, card 1 is shown and its id becomes the
// current weapon. An empty list leaves the id at NONE.
void UIPickupWeaponScreen::RandomizeItem()
{
    if (_items.empty()) {
        return;
    }
    const int drawn = Engine::Random::Range(0, static_cast<int>(_items.size()));
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        UIPickupWeaponItem* card = _items[static_cast<std::size_t>(i)].Get();
        // If the unresolved card is the one drawn, no card is shown and the id stays NONE, so a
        // claim gives nothing.
        if (card == nullptr) {
            continue;
        }
        card->SetAsSelected(i == drawn);
        if (i == drawn) {
            _currentWeaponId = card->GetWeaponId();
        }
    }
}

void UIPickupWeaponScreen::CheckAdsButton()
{
    const IAdsController* ads = _adsController.Get();
    // Checked once per showing. An ad that becomes ready later does not replace the free claim,
    // and one that is lost meanwhile is handled on the press.
    const bool ready = ads != nullptr && ads->IsRewardedAdReady(EAdPlacement::R_WEAPON_PICK);
    if (Engine::Button* button = _claimByAdsButton.Get()) {
        button->Owner().SetActive(ready);
    }
    if (Engine::Button* button = _claimButton.Get()) {
        button->Owner().SetActive(!ready);
    }
}

void UIPickupWeaponScreen::OnClaimButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    // Given before the hide starts, so the gift does not depend on the hide finishing.
    GiveWeapon();
    DoHide(false, nullptr);
}

void UIPickupWeaponScreen::OnClaimByAdsButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    IAdsController* ads = _adsController.Get();
    // The result may arrive after the screen is gone, so the callback holds a reference that it
    // resolves again instead of a bare `this`.
    const Engine::Ref<UIPickupWeaponScreen> self(this);
    // A missing controller and an ad that refuses to start share one path: a message, then
    // unlocked buttons. If the ad starts, the buttons stay locked until its result arrives, so no
    // second claim or close can cut in.
    if (ads == nullptr || !ads->ShowRewardedAd(EAdPlacement::R_WEAPON_PICK, [self](EAdResult result) {
            if (UIPickupWeaponScreen* screen = self.Get()) {
                screen->OnRewardedAdResult(result);
            }
        })) {
        ShowMessage(MessageTexts::VideoIsNotAvailableNow);
        SetButtonsState(true);
    }
}

void UIPickupWeaponScreen::OnCloseButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    DoHide(false, nullptr);
}

void UIPickupWeaponScreen::OnRewardedAdResult(EAdResult result)
{
    // COMPLETED is the one result that gives the weapon; any other unlocks the buttons and keeps
    // the same card on offer for another try.
    if (result == EAdResult::COMPLETED) {
        GiveWeapon();
        DoHide(false, nullptr);
        return;
    }
    SetButtonsState(true);
    ShowMessage(MessageTexts::SomethingWentWrong);
}

void UIPickupWeaponScreen::SetButtonsState(bool value)
{
    for (const Engine::Ref<Engine::Button>& reference : {_claimButton, _claimByAdsButton, _closeButton}) {
        if (Engine::Button* button = reference.Get()) {
            button->SetInteractable(value);
        }
    }
}

void UIPickupWeaponScreen::HideCloseButton()
{
    // A growth still running from an earlier showing would scale the button up again after it was
    // hidden, so it is stopped first.
    Tools::TweenExtensions::SafeKill(_closeButtonSequence, false);
    _closeButtonSequence.reset();
    if (Engine::RectTransform* rect = _closeButtonRectTransform.Get()) {
        rect->Owner().SetActive(false);
        // Zero is also the starting point of the growth in ShowCloseButton, which animates to 1
        // from the scale it finds.
        rect->GetTransform().SetLocalScale(Engine::Vec3(0.0f));
    }
}

void UIPickupWeaponScreen::ShowCloseButton()
{
    Tools::TweenExtensions::SafeKill(_closeButtonSequence, false);
    _closeButtonSequence.reset();
    Engine::RectTransform* rect = _closeButtonRectTransform.Get();
    if (rect == nullptr) {
        return;
    }
    // Active from here on but still at zero scale, so nothing is seen until the interval ends.
    // With a 1 second delay and 0.5 seconds of growth, it reaches full size 1.5 seconds after this
    // call.
    rect->Owner().SetActive(true);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.AppendInterval(CloseButtonDelay);
    sequence.Append(Engine::Tweens::Scale(rect->GetTransform(), 1.0f, CloseButtonDuration));
    // Unscaled time keeps the button coming even when game time is slowed or stopped.
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
    // The handle is kept so that a hide, a new show or the screen's destruction can stop the
    // sequence.
    _closeButtonSequence = sequence;
}

// Does nothing without a player or a drawn weapon; the callers still hide the screen in that case.
void UIPickupWeaponScreen::GiveWeapon()
{
    if (IPlayerCharacterController* player = _playerCharacterController.Get(); player != nullptr && _currentWeaponId != EWeaponId::NONE) {
        player->SetWeaponItem(_currentWeaponId);
    }
}

void UIPickupWeaponScreen::ShowMessage(std::string_view message)
{
    if (IMessagePopup* popup = _messagePopupScreen.Get()) {
        popup->DoShow(std::string(message), false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
