#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <optional>

namespace Quillmont::Engine {
class Slider;
}

namespace Quillmont::PulpBlitz::Game {

class ILevelItem;
class ILevelStageItem;
class LevelsController;

/// The in-game bar that fills as the stages of the level are completed. Completing stage `i`
/// of a level of `n` stages sets it to (i + 1) / (n - 1) of the slider's range: the bar is full
/// once the second-to-last stage is done (the last one is the hostages' rescue), and a value
/// past the end holds at the maximum. It appears when the level's first stage is switched on
/// and goes away when a new level is set or the level is switched off.
///
/// Content fields: the screen's, progressSlider (its range is authored). Main thread only.
class UILevelProgressPanel : public UIBaseScreen {
public:
    /// How long the bar takes to fill up to a new value, in seconds.
    static constexpr float SetProgressDuration = 0.5f;

    /// Injection: the levels controller.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the levels controller's level events.
    void Initialize(LevelsController& levelsController);

    /// Stops the fill.
    void OnDestroy() override;

    /// Stops a running fill (without completing it), then writes `value` at once or fills the
    /// bar up to it over `SetProgressDuration`. The value is held inside the slider's range.
    virtual void SetProgress(float value, bool animated);

    void Visit(Engine::Archive& archive) override;

    /// The stage count of the current level.
    [[nodiscard]] int GetStagesCount() const { return _stagesCount; }
    /// The fraction shown after stage `stageId` completes in a level of `stagesCount` stages.
    [[nodiscard]] static float GetStageProgress(int stageId, int stagesCount);

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);
    virtual void OnLevelStageItemComplete(ILevelStageItem& stageItem);

private:
    void KillSetProgress();

    Engine::Ref<Engine::Slider> _progressSlider;
    std::optional<Engine::Tween> _setProgressTween;
    int _stagesCount = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
