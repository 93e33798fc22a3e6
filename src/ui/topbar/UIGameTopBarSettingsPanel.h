#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;
class ILevelItem;
class LevelsController;
class UIGameTopBarSettingsButtonsPanel;

/// The top bar's settings toggle: a tap opens the button panel, or closes it while it is
/// opening or open. The toggle shows only while one of the panel's buttons is visible, and the
/// panel closes whenever a level is set or the level is switched on or off. The toggle's two
/// looks follow the panel: the active look while it is closing or closed, the inactive one while
/// it is opening or open.
///
/// Content fields: the screen's, settingsPanel, showSettingsButton, activePanel,
/// inactivePanel. The levels controller comes from the container. Main thread only.
class UIGameTopBarSettingsPanel : public UIBaseScreen {
public:
    using UIBaseScreen::OnBeforeShow;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(LevelsController& levelsController);

    /// Attaches the toggle and follows the panel's state.
    void Awake() override;

    /// Shows the toggle when the panel has a visible button, hides it otherwise (at once).
    virtual void CheckVisible();
    /// Closes the panel at once first.
    void OnBeforeShow() override;

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnShowSettingsButtonClick();
    virtual void OnSettingsPanelStateChange(IScreen& screen, EScreenState state);
    virtual void OnLevelConfigSet(int levelIndex, ILevelConfig* levelConfig);
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);

private:
    void HidePanel();

    Engine::Ref<UIGameTopBarSettingsButtonsPanel> _settingsPanel;
    Engine::Ref<Engine::Button> _showSettingsButton;
    Engine::Ref<Engine::SceneObject> _activePanel;
    Engine::Ref<Engine::SceneObject> _inactivePanel;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
