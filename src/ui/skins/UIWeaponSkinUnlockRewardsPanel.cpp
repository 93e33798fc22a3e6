/*
 * Shows how far the current knife skin has come and adds the finished level to it. InitializePanel
 * has to run first: it picks the skin and draws the share before the new step, and without it
 * CheckRewardsPanel finds no skin and passes straight on. CheckRewardsPanel then counts the step,
 * animates to the new share and decides at the end of the fill whether the unlock screen comes in
 * between. The callback travels along this whole path, because the caller continues only when it
 * is run. One stored tween handle covers the fill, so a new fill or an immediate value first stops
 * the running one.
 */
#include "ui/skins/UIWeaponSkinUnlockRewardsPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinUnlockController.h"
#include "ui/helpers/ComponentTweenExtensions.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/helpers/UITextTweenExtensions.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"

#include <memory>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

void UIWeaponSkinUnlockRewardsPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseLevelCompleteRewardsPanel::Inject(resolver);
    Initialize(resolver.Get<IWeaponSkinUnlockController>());
    // A screen linked by content takes precedence, and the container is asked only when there is
    // none. TryGet makes the screen optional: without it, an unlocked skin simply passes on.
    if (!_skinUnlockScreen) {
        _skinUnlockScreen = resolver.TryGet<UIWeaponSkinUnlockScreen>();
    }
}

void UIWeaponSkinUnlockRewardsPanel::Initialize(IWeaponSkinUnlockController& unlockController)
{
    _skinUnlockController = &unlockController;
}

void UIWeaponSkinUnlockRewardsPanel::OnDestroy()
{
    // The fill's completion holds a plain pointer to this panel, so the tween must be stopped
    // before the panel goes away.
    KillProgress();
    UIBaseLevelCompleteRewardsPanel::OnDestroy();
}

void UIWeaponSkinUnlockRewardsPanel::InitializePanel(ILevelItem* levelItem)
{
    // The panel starts hidden and without a skin each time. If none is found it stays so, and a
    // config from an earlier level cannot be counted again.
    Hide(false);
    _currentSkinConfig = nullptr;
    if (CheckCurrentSkin(levelItem)) {
        DoShow(false, nullptr);
        // Drawn without animation and before this level is counted, so the later fill has the old
        // share to start from.
        CheckCurrentProgress(false, nullptr);
    }
}

void UIWeaponSkinUnlockRewardsPanel::CheckRewardsPanel(ILevelItem* levelItem, std::function<void()> callback)
{
    // With nothing to show, the callback runs at once. Dropping it here would leave the caller
    // waiting.
    if (!IsVisible() || _currentSkinConfig == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    CheckRewardsPanel(levelItem, *_currentSkinConfig, std::move(callback));
}

void UIWeaponSkinUnlockRewardsPanel::Visit(Engine::Archive& archive)
{
    UIBaseLevelCompleteRewardsPanel::Visit(archive);
    archive.Field("iconImage", _iconImage);
    archive.Field("infoText", _infoText);
    archive.Field("unlockProgressPanel", _unlockProgressPanel);
    archive.Field("unlockProgressImage", _unlockProgressImage);
    archive.Field("unlockProgressSlider", _unlockProgressSlider);
    archive.Field("progressValueText", _progressValueText);
    archive.Field("skinUnlockScreen", _skinUnlockScreen);
}

void UIWeaponSkinUnlockRewardsPanel::CheckRewardsPanel(ILevelItem* /*levelItem*/, const IWeaponSkinConfig& config,
    std::function<void()> callback)
{
    IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    if (rules == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // The step is counted before CurrentFraction is read below, so the fill aims at the new share.
    // With 5 levels needed and 3 counted, InitializePanel drew 0.6 and the bar now runs to 4 / 5 =
    // 0.8.
    rules->IncWeaponSkinUnlockValue(config, 1);
    const Engine::Ref<UIWeaponSkinUnlockRewardsPanel> self(this);
    const IWeaponSkinConfig* skin = &config;
    // The answer comes when the fill ends, so the panel is held by a reference that is checked
    // again then. The skin is a plain pointer and relies on the config living that long.
    DoSetUnlockProgress(CurrentFraction(config), [self, skin, callback = std::move(callback)] {
        UIWeaponSkinUnlockRewardsPanel* panel = self.Get();
        IWeaponSkinUnlockController* answeringRules = panel != nullptr ? panel->_skinUnlockController.Get() : nullptr;
        UIWeaponSkinUnlockScreen* unlockScreen = panel != nullptr ? panel->_skinUnlockScreen.Get() : nullptr;
        // The rules are asked for the unlock rather than comparing the share with 1. If the panel,
        // the rules or the screen is missing, the callback still runs.
        if (answeringRules == nullptr || unlockScreen == nullptr || !answeringRules->IsWeaponSkinUnlocked(*skin)) {
            if (callback) {
                callback();
            }
            return;
        }
        panel->SetSkinIcon(*skin, true);
        unlockScreen->DoShow(skin, false, nullptr);
        // Hooks from an earlier showing are dropped before the new one is added. The other way
        // round, the new hook would be cleared as well and the callback would never run.
        unlockScreen->ClearScreenCallbacks();
        // The screen's hooks outlive this showing: the level complete screen hears once.
        auto pending = std::make_shared<std::function<void()>>(callback);
        unlockScreen->OnBeforeHide([pending](IScreen&) {
            // The function is taken out and the shared slot emptied before the call, so a second
            // hide, even one started from inside the callback, finds nothing to run. The shared
            // pointer makes all copies of the hook see the same slot.
            std::function<void()> once = std::exchange(*pending, nullptr);
            if (once) {
                once();
            }
        });
    });
}

bool UIWeaponSkinUnlockRewardsPanel::CheckCurrentSkin(ILevelItem* /*levelItem*/)
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    const IWeaponSkinConfig* config =
        rules != nullptr ? rules->GetCurrentUnlockedSkinConfig(EWeaponId::KNIFE, EWeaponSkinUnlockMode::BY_LEVELS_COUNT) : nullptr;
    // The mode is checked again on the answer: a skin earned in another way counts as no skin, as
    // this panel can only show levels.
    if (config == nullptr || config->UnlockMode() != EWeaponSkinUnlockMode::BY_LEVELS_COUNT) {
        return false;
    }
    SetWeaponSkinConfig(*config);
    return true;
}

void UIWeaponSkinUnlockRewardsPanel::SetWeaponSkinConfig(const IWeaponSkinConfig& config)
{
    _currentSkinConfig = &config;
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    // Without the rules the skin is treated as locked and gets the outline icon.
    SetSkinIcon(config, rules != nullptr && rules->IsWeaponSkinUnlocked(config));
}

void UIWeaponSkinUnlockRewardsPanel::SetSkinIcon(const IWeaponSkinConfig& config, bool isUnlocked)
{
    SetSkinIconSprite(isUnlocked ? config.MiniIconSprite() : config.MiniShadowOutlineIconSprite());
}

void UIWeaponSkinUnlockRewardsPanel::SetSkinIconSprite(const Engine::Sprite& sprite)
{
    if (Engine::Image* image = _iconImage.Get()) {
        image->SetSprite(sprite);
    }
}

void UIWeaponSkinUnlockRewardsPanel::CheckCurrentProgress(bool animated, std::function<void()> callback)
{
    // A skin must be set before this is called. Without one nothing is drawn and the callback is
    // not run.
    if (_currentSkinConfig == nullptr) {
        return;
    }
    const float fraction = CurrentFraction(*_currentSkinConfig);
    if (animated) {
        DoSetUnlockProgress(fraction, std::move(callback));
        return;
    }
    // A fill still running would overwrite the value set below on its next update.
    KillProgress();
    SetUnlockProgress(fraction);
    if (callback) {
        callback();
    }
}

void UIWeaponSkinUnlockRewardsPanel::SetUnlockProgress(float value)
{
    // The slider is preferred to the image, and DoSetUnlockProgress chooses in the same order so
    // that both drive the same bar.
    if (Engine::Slider* slider = _unlockProgressSlider.Get()) {
        slider->SetValueWithoutNotify(value);
    } else if (Engine::Image* image = _unlockProgressImage.Get()) {
        image->SetFillAmount(value);
    }
    if (Engine::Text* text = _progressValueText.Get()) {
        text->SetText(Tools::UITextTweenExtensions::Format(value, "P0"));
    }
}

void UIWeaponSkinUnlockRewardsPanel::DoSetUnlockProgress(float value, std::function<void()> callback)
{
    KillProgress();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (Engine::Slider* slider = _unlockProgressSlider.Get()) {
        sequence.Append(Tools::ComponentTweenExtensions::DOValue<float>(
            *slider, &Engine::Slider::Value, &Engine::Slider::SetValueWithoutNotify, value, value, ProgressDuration));
    } else if (Engine::Image* image = _unlockProgressImage.Get()) {
        sequence.Append(Tools::ComponentTweenExtensions::DOValue<float>(
            *image, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount, value, value, ProgressDuration));
    } else {
        // With no bar linked, an empty interval of equal length keeps the timing, so the callback
        // comes after the same half second.
        sequence.AppendInterval(ProgressDuration);
    }
    if (Engine::Text* text = _progressValueText.Get()) {
        // Join runs the number alongside the bar instead of after it.
        sequence.Join(Tools::UITextTweenExtensions::DONumber(*text, value, ProgressDuration, "P0"));
    }
    // Unscaled time lets the fill finish, and the callback arrive, even while game time is paused.
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
    sequence.OnComplete([this, callback = std::move(callback)] {
        // The handle is cleared before the callback, which may start another fill; clearing
        // afterwards would lose that new handle.
        _setUnlockProgressSequnce.reset();
        if (callback) {
            callback();
        }
    });
    _setUnlockProgressSequnce = sequence;
}

float UIWeaponSkinUnlockRewardsPanel::CurrentFraction(const IWeaponSkinConfig& config) const
{
    const IWeaponSkinUnlockController* rules = _skinUnlockController.Get();
    // A target of zero or less is replaced by 1 to avoid dividing by zero. With 1 of 4 levels
    // counted the result is 0.25, and without rules it is 0.
    const int target = config.UnlockValue() > 0 ? config.UnlockValue() : 1;
    return rules != nullptr ? static_cast<float>(rules->GetWeaponSkinUnlockValue(config)) / static_cast<float>(target) : 0.0f;
}

void UIWeaponSkinUnlockRewardsPanel::KillProgress()
{
    Tools::TweenExtensions::SafeKill(_setUnlockProgressSequnce, false);
    // Emptying the handle as well means a finished or stopped fill is never touched twice.
    _setUnlockProgressSequnce.reset();
}

} // namespace Quillmont::PulpBlitz::Game
