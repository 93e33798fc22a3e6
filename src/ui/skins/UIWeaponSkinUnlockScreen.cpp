/*
 * Presents one skin with its progress and lets the player boost the unlock, open the skin or
 * leave. DoShow stores the skin, OnBeforeShow draws its state with the buttons off, and
 * OnAfterShow turns them on and refreshes with animation. Both actions are answered through a
 * callback that may come during the call or much later, so their handlers turn the buttons off,
 * guard against a vanished screen and report a failure once. CheckCurrentProgress is the common
 * point that turns the rules' answers into bar, lock icon and panels. Hiding forgets the skin and
 * ends the shine.
 */
#include "ui/skins/UIWeaponSkinUnlockScreen.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/game/IMessagePopup.h"
#include "game/levels/game/MessageTexts.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinUnlockController.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/helpers/ComponentTweenExtensions.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/helpers/UITextTweenExtensions.h"

#include <memory>

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinUnlockScreen::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    // The popup is optional, and without it failure messages are silently skipped. The other two
    // are requested with Get as required parts.
    Initialize(resolver.Get<IWeaponSkinUnlockController>(), resolver.Get<IPlayerWeaponsSkinsDataController>(),
        resolver.TryGet<IMessagePopup>());
}

void UIWeaponSkinUnlockScreen::Initialize(IWeaponSkinUnlockController& unlockController, IPlayerWeaponsSkinsDataController& skinsData,
    IMessagePopup* messagePopup)
{
    _skinUnlockController = &unlockController;
    _playerWeaponsSkinsDataController = &skinsData;
    _messagePopupScreen = messagePopup;
}

void UIWeaponSkinUnlockScreen::Awake()
{
    UIBaseScreen::Awake();
    if (Engine::Button* button = _skipButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinUnlockScreen::OnSkipButtonClick);
    }
    if (Engine::Button* button = _unlockBoostButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinUnlockScreen::OnUnlockBoostButtonClick);
    }
    if (Engine::Button* button = _openButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIWeaponSkinUnlockScreen::OnOpenButtonClick);
    }
}

void UIWeaponSkinUnlockScreen::OnDestroy()
{
    // Both tweens are stopped before the base class cleans up: the fill's completion holds a plain
    // pointer to this screen, and the shine would never end by itself.
    KillProgress();
    StopShine();
    UIBaseScreen::OnDestroy();
}

void UIWeaponSkinUnlockScreen::DoShow(const IWeaponSkinConfig* config, bool force, Action onShowCallback)
{
    // The skin is stored before the base class starts showing, because OnBeforeShow reads it.
    // Passing null is allowed and makes OnBeforeShow choose one.
    SetWeaponSkinConfig(config);
    UIBaseScreen::DoShow(force, std::move(onShowCallback));
}

void UIWeaponSkinUnlockScreen::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    // The buttons stay off during the show and are turned on in OnAfterShow, so no action can
    // start on a half-shown screen.
    SetButtonsState(false);
    // Reached with no skin when the screen was shown without one, since OnAfterHide clears the
    // last choice.
    if (_currentSkinConfig == nullptr) {
        CheckCurrentSkin();
    }
    // Set at once, so the screen does not appear with the bar, lock icon or panels of the previous
    // skin.
    CheckCurrentProgress(false, nullptr);
    PlayShine();
}

void UIWeaponSkinUnlockScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    SetButtonsState(true);
    // The rules are asked again, so anything that changed while the screen was appearing is now
    // animated in.
    CheckCurrentProgress(true, nullptr);
}

void UIWeaponSkinUnlockScreen::OnAfterHide()
{
    UIBaseScreen::OnAfterHide();
    SetButtonsState(false);
    // Forgetting the skin makes the next show without a config choose afresh. An answer that
    // arrives after this finds no skin, and CheckCurrentProgress then does nothing.
    _currentSkinConfig = nullptr;
    StopShine();
}

bool UIWeaponSkinUnlockScreen::IsShinePlaying() const
{
    return Tools::TweenExtensions::IsSafeActive(_shineSequence);
}

void UIWeaponSkinUnlockScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("skipButton", _skipButton);
    archive.Field("unlockBoostButton", _unlockBoostButton);
    archive.Field("openButton", _openButton);
    archive.Field("itemIconImage", _itemIconImage);
    archive.Field("lockedItemIconImage", _lockedItemIconImage);
    archive.Field("progressImage", _progressImage);
    archive.Field("progressValueText", _progressValueText);
    archive.Field("unlockPanel", _unlockPanel);
    archive.Field("openPanel", _openPanel);
    archive.Field("shineRectTransform", _shineRectTransform);
}

void UIWeaponSkinUnlockScreen::SetButtonsState(bool value)
{
    for (const Engine::Ref<Engine::Button>& reference : {_skipButton, _unlockBoostButton, _openButton}) {
        if (Engine::Button* button = reference.Get()) {
            button->SetInteractable(value);
        }
    }
}

void UIWeaponSkinUnlockScreen::OnSkipButtonClick()
{
    // Turned off before hiding starts, so a quick second press cannot ask for another hide.
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    DoHide(false, nullptr);
}

void UIWeaponSkinUnlockScreen::OnUnlockBoostButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    // Checked before the buttons are turned off, so this early return leaves them usable.
    if (rules == nullptr || _currentSkinConfig == nullptr) {
        return;
    }
    SetButtonsState(false);
    const Engine::Ref<UIWeaponSkinUnlockScreen> self(this);
    // Shared by this method and the callback, because the callback may run inside RunUnlockAction
    // or after this method has returned. It tells the check below whether the answer already came,
    // so a refusal given without a callback is still reported and the buttons come back.
    const auto answered = std::make_shared<bool>(false);
    const bool started = rules->RunUnlockAction(*_currentSkinConfig, [self, answered](bool success) {
        *answered = true;
        UIWeaponSkinUnlockScreen* screen = self.Get();
        if (screen == nullptr) {
            return;
        }
        if (success) {
            // One boost may only move the progress on. If it completed the unlock, this same call
            // swaps the boost panel for the open panel.
            screen->CheckCurrentProgress(true, nullptr);
        } else {
            screen->ShowMessage(std::string(MessageTexts::SomethingWentWrong));
        }
        // Turned on after success and failure alike, since the player stays on this screen in both
        // cases.
        screen->SetButtonsState(true);
    });
    // A refusal answers at once through the callback too; the message is shown only once.
    if (!started && !*answered) {
        ShowMessage(std::string(MessageTexts::SomethingWentWrong));
        SetButtonsState(true);
    }
}

void UIWeaponSkinUnlockScreen::OnOpenButtonClick()
{
    SetButtonsState(false);
    VibrationController::TryPlay(EVibrationType::LightImpact);
    IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    if (rules == nullptr || _currentSkinConfig == nullptr) {
        // The buttons were turned off as the first step here, so this way out has to turn them on
        // again.
        SetButtonsState(true);
        return;
    }
    const Engine::Ref<UIWeaponSkinUnlockScreen> self(this);
    // The ids are copied now because the answer may come after OnAfterHide has cleared the current
    // skin.
    const EWeaponId weaponId = _currentSkinConfig->WeaponId();
    const EWeaponSkinId skinId = _currentSkinConfig->SkinId();
    const auto answered = std::make_shared<bool>(false);
    const bool started = rules->RunOpenAction(*_currentSkinConfig, [self, weaponId, skinId, answered](bool success) {
        *answered = true;
        UIWeaponSkinUnlockScreen* screen = self.Get();
        if (screen == nullptr) {
            return;
        }
        if (success) {
            // The skin is selected only once opening succeeded, and before hiding, so whoever
            // reacts to the hide finds the choice already made.
            if (IPlayerWeaponsSkinsDataController* skinsData = screen->_playerWeaponsSkinsDataController.Get()) {
                skinsData->SetSelectedSkin(weaponId, skinId);
            }
            screen->DoHide(false, nullptr);
            // Returning here leaves the buttons off while the screen hides. Only a failure turns
            // them on again.
            return;
        }
        screen->ShowMessage(std::string(MessageTexts::SomethingWentWrong));
        screen->SetButtonsState(true);
    });
    // Same guard as for the boost: it acts only when the action did not start and the callback has
    // stayed silent.
    if (!started && !*answered) {
        ShowMessage(std::string(MessageTexts::SomethingWentWrong));
        SetButtonsState(true);
    }
}

void UIWeaponSkinUnlockScreen::CheckCurrentProgress(bool animated, Action callback)
{
    CheckCurrentProgress(_currentSkinConfig, animated, std::move(callback));
}

void UIWeaponSkinUnlockScreen::CheckCurrentProgress(const IWeaponSkinConfig* config, bool animated, Action callback)
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    // Without a skin or rules the bar and panels are left as they are and the callback is not run.
    if (config == nullptr || rules == nullptr) {
        return;
    }
    const bool unlocked = rules->IsWeaponSkinUnlocked(*config);
    // A skin that needs no opening counts as opened, but only an unlocked one is shown so: a
    // locked one shows its own progress and its boost.
    const bool opened = unlocked && rules->IsWeaponSkinOpened(*config);
    const int target = config->UnlockValue() > 0 ? config->UnlockValue() : 1;
    // An unlocked skin shows a full bar whatever its counter says. A locked one with 3 of 5 steps
    // gets 0.6.
    const float fraction =
        unlocked || opened ? 1.0f : static_cast<float>(rules->GetWeaponSkinUnlockValue(*config)) / static_cast<float>(target);
    const Engine::Ref<Engine::Image> locked = _lockedItemIconImage;
    // The lock icon changes in the completion, so during an animated fill it stays until the bar
    // has arrived. Only the reference and the flag are captured, not the screen.
    SetUnlockProgressValue(fraction, animated, [locked, unlocked, callback = std::move(callback)] {
        if (Engine::Image* image = locked.Get()) {
            image->Owner().SetActive(!unlocked);
        }
        if (callback) {
            callback();
        }
    });
    // The panels switch at once, without waiting for the fill. A locked skin gets the unlock
    // panel, an unlocked but unopened one the open panel, and an opened one neither.
    SetObjectState(_openPanel, unlocked && !opened);
    SetObjectState(_unlockPanel, !unlocked && !opened);
}

void UIWeaponSkinUnlockScreen::SetUnlockProgressValue(float value, bool animated, Action callback)
{
    // A running fill is stopped first, or it would keep writing over the new value. Its handle is
    // free for the next fill afterwards.
    KillProgress();
    Engine::Image* image = _progressImage.Get();
    Engine::Text* text = _progressValueText.Get();
    // Image and text are both required here. If either is missing nothing is drawn and the
    // callback, which also updates the lock icon, is not run.
    if (image == nullptr || text == nullptr) {
        return;
    }
    if (!animated) {
        image->SetFillAmount(value);
        text->SetText(Tools::UITextTweenExtensions::Format(value, "P0"));
        if (callback) {
            // The callback runs before this method returns, so without animation the lock icon is
            // already right when the panels are switched.
            callback();
        }
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Tools::ComponentTweenExtensions::DOValue<float>(
        *image, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount, value, value, ProgressDuration));
    // The number counts together with the bar and over the same duration, so both arrive at the
    // same moment.
    sequence.Join(Tools::UITextTweenExtensions::DONumber(*text, value, ProgressDuration, "P0"));
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
    sequence.OnComplete([this, callback = std::move(callback)] {
        // Cleared before the callback, so that a fill started from there keeps its own handle.
        _unlockProgressSequence.reset();
        if (callback) {
            callback();
        }
    });
    _unlockProgressSequence = sequence;
}

void UIWeaponSkinUnlockScreen::CheckCurrentSkin()
{
    if (const IWeaponSkinUnlockController* rules = _skinUnlockController.Get()) {
        // The same query the rewards panel uses, so both settle on the same knife skin. It may
        // yield null, which is stored as no skin.
        SetWeaponSkinConfig(rules->GetCurrentUnlockedSkinConfig(EWeaponId::KNIFE, EWeaponSkinUnlockMode::BY_LEVELS_COUNT));
    }
}

void UIWeaponSkinUnlockScreen::SetWeaponSkinConfig(const IWeaponSkinConfig* config)
{
    _currentSkinConfig = config;
    // With no skin the pictures keep their last sprites.
    if (config == nullptr) {
        return;
    }
    if (Engine::Image* image = _itemIconImage.Get()) {
        image->SetSprite(config->BigIconSprite());
    }
    if (Engine::Image* image = _lockedItemIconImage.Get()) {
        image->SetSprite(config->MiniShadowOutlineIconSprite());
    }
}

void UIWeaponSkinUnlockScreen::PlayShine()
{
    // Stopping first keeps two shows in a row from leaving two endless turns on the same object,
    // of which only the last could be stopped.
    StopShine();
    Engine::RectTransform* shine = _shineRectTransform.Get();
    if (shine == nullptr) {
        return;
    }
    // The 360 degrees are added to the current angle. As a target angle they would equal the start
    // and nothing would turn.
    Engine::Tween turn = Engine::Tweens::LocalRotate(shine->GetTransform(), Engine::Vec3(0.0f, 0.0f, 360.0f), ShineTurnDuration,
        Engine::ERotateMode::LOCAL_AXIS_ADD);
    // Endless loops need a stop from outside, given in OnAfterHide and OnDestroy. Linear easing
    // keeps the speed even where one turn joins the next, and unscaled time keeps it going during
    // a pause.
    turn.SetEase(Engine::EEase::LINEAR).SetLoops(-1, Engine::ELoopType::INCREMENTAL).SetUpdate(Engine::ETimeDomain::UNSCALED);
    _shineSequence = turn;
}

void UIWeaponSkinUnlockScreen::StopShine()
{
    Tools::TweenExtensions::SafeKill(_shineSequence, false);
    _shineSequence.reset();
}

void UIWeaponSkinUnlockScreen::ShowMessage(const std::string& message)
{
    // Looked up at each message, as the popup may be absent.
    if (IMessagePopup* popup = _messagePopupScreen.Get()) {
        popup->DoShow(message, false, nullptr);
    }
}

void UIWeaponSkinUnlockScreen::KillProgress()
{
    // Stopping and clearing go together, so an empty handle means that no fill is running.
    Tools::TweenExtensions::SafeKill(_unlockProgressSequence, false);
    _unlockProgressSequence.reset();
}

void UIWeaponSkinUnlockScreen::SetObjectState(const Engine::Ref<Engine::SceneObject>& object, bool value)
{
    // Panels that content leaves unlinked are passed over.
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
