#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/game/ILevelCompleteScreen.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine {
class Button;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;
class ILevelItem;
class LevelsController;
class UIBaseLevelCompleteRewardsPanel;

/// The result screen after a completed level: the number of enemies of the level, counted up
/// from 0 as the screen appears, the reward panels one after the other, and then the continue
/// button. The button works only while the screen is fully shown and the panels are done.
///
/// Content fields: the screen's, buttonsPanel, continueButton, resultCountText,
/// rewardsPanels [] (each optional). Main thread only.
class UILevelCompleteScreen : public UIBaseScreen, public ILevelCompleteScreen {
public:
    using Interfaces = Engine::Di::InterfaceList<ILevelCompleteScreen>;
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;

    /// How long the enemy count takes to count up, in seconds.
    static constexpr float ResultCountDuration = 0.5f;

    /// Injection: the levels controller.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the levels controller's configuration and level events.
    void Initialize(LevelsController& levelsController);

    /// Attaches the continue button.
    void Start() override;
    /// Stops the count.
    void OnDestroy() override;

    /// Shows the result of `levelItem`: animates in (ignored while opening or open), then counts
    /// the level's enemies up over `ResultCountDuration` and calls `callback` (when set).
    void DoShow(ILevelItem* levelItem, Action callback) override;

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void Visit(Engine::Archive& archive) override;

    /// The configuration last reported by the levels controller, or null.
    [[nodiscard]] ILevelConfig* GetCurrentLevelConfig() const { return _currentLevelConfig; }
    /// The level whose result is shown, or null (none, or destroyed).
    [[nodiscard]] ILevelItem* GetCurrentLevelItem() const;

protected:
    virtual void OnLevelConfigSet(int levelIndex, ILevelConfig* levelConfig);
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnContinueButtonClick();
    /// Runs the reward panel at `index`, then the next; past the last one the continue button
    /// comes up.
    virtual void CheckRewardsPanel(std::size_t index);

private:
    void SetContinueButtonState(bool value);
    void KillResultCount();
    /// Counts the enemies up, then calls `callback`.
    void PlayResultCount(Action callback);

    Engine::Ref<UIBaseScreen> _buttonsPanel;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Text> _resultCountText;
    std::vector<Engine::Ref<UIBaseLevelCompleteRewardsPanel>> _rewardsPanels;
    ILevelConfig* _currentLevelConfig = nullptr;
    Engine::Ref<ILevelItem> _currentLevelItem;
    std::optional<Engine::Tween> _resultCountTween;
    /// Counts shows, so that a panel finishing after the screen was shown again is ignored.
    unsigned _showSerial = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
