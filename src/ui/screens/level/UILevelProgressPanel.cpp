/*
 * Turns level and stage events into a bar position. A new level hides and empties the bar and
 * subscribes to that level; each stage it sets is then followed for its completion, and the stage
 * with id 0 also for being switched on, which shows the bar. A completed stage goes through
 * `GetStageProgress` to `SetProgress`, the one place that writes the slider.
 */
#include "ui/screens/level/UILevelProgressPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/ui/Slider.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "ui/helpers/ComponentTweenExtensions.h"
#include "ui/helpers/TweenExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmont::PulpBlitz::Game {

void UILevelProgressPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
}

void UILevelProgressPanel::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UILevelProgressPanel::OnLevelItemSet);
}

void UILevelProgressPanel::OnDestroy()
{
    KillSetProgress();
    UIBaseScreen::OnDestroy();
}

void UILevelProgressPanel::SetProgress(float value, bool animated)
{
    // Stopped before the checks, so an old fill cannot overwrite the value written below.
    KillSetProgress();
    Engine::Slider* slider = _progressSlider.Get();
    // NaN has to be caught here because `std::clamp` would hand it through: its comparisons with
    // NaN are all false.
    if (slider == nullptr || std::isnan(value)) {
        return;
    }
    // Tween towards a reachable end: a one-stage level asks for 1 / 0.
    const float target = std::clamp(value, slider->MinValue(), slider->MaxValue());
    if (!animated) {
        slider->SetValue(target);
        return;
    }
    Engine::Tween tween = Tools::ComponentTweenExtensions::DOValue(*slider, &Engine::Slider::Value, &Engine::Slider::SetValue,
        0.0f, target, SetProgressDuration);
    _setProgressTween = tween;
}

void UILevelProgressPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("progressSlider", _progressSlider);
}

// With 4 stages, ids 0, 1 and 2 give 1/3, 2/3 and 1, and id 3 gives 4/3, which `SetProgress` cuts
// to the slider's maximum.
float UILevelProgressPanel::GetStageProgress(int stageId, int stagesCount)
{
    const float divisor = static_cast<float>(stagesCount - 1);
    if (divisor == 0.0f) {
        // The only stage is also the last: the bar is full.
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(stageId + 1) / divisor;
}

void UILevelProgressPanel::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    DoHide(false, nullptr);
    // A null level leaves the count at 0, which makes `OnLevelStageItemComplete` ignore
    // completions; with 0 stages the divisor would be -1.
    _stagesCount = levelItem != nullptr ? levelItem->GetStagesCount() : 0;
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onActive, this, &UILevelProgressPanel::OnLevelItemActive);
        _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UILevelProgressPanel::OnLevelStageItemSet);
    }
    // Not animated, and it also stops a fill left over from the previous level.
    SetProgress(0.0f, false);
}

void UILevelProgressPanel::OnLevelItemActive(ILevelItem& /*levelItem*/, bool value)
{
    // Switching the level on is ignored here, since showing the bar waits for the first stage.
    if (!value) {
        DoHide(false, nullptr);
    }
}

void UILevelProgressPanel::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    if (stageItem == nullptr) {
        return;
    }
    _subscriptions.Subscribe(stageItem->onComplete, this, &UILevelProgressPanel::OnLevelStageItemComplete);
    if (stageItem->GetId() == 0) {
        _subscriptions.Subscribe(stageItem->onActive, this, &UILevelProgressPanel::OnLevelStageItemActive);
    }
}

void UILevelProgressPanel::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool value)
{
    if (value) {
        DoShow(false, nullptr);
    }
}

void UILevelProgressPanel::OnLevelStageItemComplete(ILevelStageItem& stageItem)
{
    if (_stagesCount != 0) {
        SetProgress(GetStageProgress(stageItem.GetId(), _stagesCount), true);
    }
}

void UILevelProgressPanel::KillSetProgress()
{
    Tools::TweenExtensions::SafeKill(_setProgressTween, false);
    _setProgressTween.reset();
}

} // namespace Quillmont::PulpBlitz::Game
