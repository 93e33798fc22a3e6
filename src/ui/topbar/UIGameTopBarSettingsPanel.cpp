/*
 * Runs the settings toggle from three sources: taps, the panel's state changes and level events.
 * Taps and level events ask the panel to open or close, and the panel's onStateChange then updates
 * the toggle's looks, so those looks are not set where the request is made. Level events also
 * recheck whether the toggle itself should be visible.
 */
#include "ui/topbar/UIGameTopBarSettingsPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameTopBarSettingsPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
}

void UIGameTopBarSettingsPanel::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelConfigSet, this, &UIGameTopBarSettingsPanel::OnLevelConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIGameTopBarSettingsPanel::OnLevelItemSet);
}

void UIGameTopBarSettingsPanel::Awake()
{
    UIBaseScreen::Awake();
    if (Engine::Button* button = _showSettingsButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIGameTopBarSettingsPanel::OnShowSettingsButtonClick);
    }
    if (UIGameTopBarSettingsButtonsPanel* panel = _settingsPanel.Get()) {
        _subscriptions.Subscribe(panel->onStateChange, this, &UIGameTopBarSettingsPanel::OnSettingsPanelStateChange);
    }
}

// A missing panel counts as one without visible buttons, so the toggle hides.
void UIGameTopBarSettingsPanel::CheckVisible()
{
    const UIGameTopBarSettingsButtonsPanel* panel = _settingsPanel.Get();
    if (panel != nullptr && panel->HasActiveButtons()) {
        Show(false);
    } else {
        Hide(false);
    }
}

void UIGameTopBarSettingsPanel::OnBeforeShow()
{
    // Comes before the base step so that the panel has already been told to close when the toggle
    // starts to show.
    if (UIGameTopBarSettingsButtonsPanel* panel = _settingsPanel.Get()) {
        panel->Hide(false);
    }
    UIBaseScreen::OnBeforeShow();
}

void UIGameTopBarSettingsPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("settingsPanel", _settingsPanel);
    archive.Field("showSettingsButton", _showSettingsButton);
    archive.Field("activePanel", _activePanel);
    archive.Field("inactivePanel", _inactivePanel);
}

void UIGameTopBarSettingsPanel::OnShowSettingsButtonClick()
{
    VibrationController::TryPlay(EVibrationType::LightImpact);
    UIGameTopBarSettingsButtonsPanel* panel = _settingsPanel.Get();
    if (panel == nullptr) {
        return;
    }
    const EScreenState state = panel->ScreenState();
    // OPENING counts as open, so a tap halfway through opening closes the panel again. Every other
    // state, CLOSING included, leads to a show.
    if (state != EScreenState::OPENING && state != EScreenState::OPEN) {
        panel->DoShow(false, nullptr);
    } else {
        panel->DoHide(false, nullptr);
    }
}

void UIGameTopBarSettingsPanel::OnSettingsPanelStateChange(IScreen& /*screen*/, EScreenState state)
{
    // The looks switch as soon as a transition starts. OPENING, for example, leaves closed false,
    // which turns the active object off and the inactive one on; OPEN then sets the same values
    // again.
    bool closed = false;
    switch (state) {
    case EScreenState::CLOSING:
    case EScreenState::CLOSE:
        closed = true;
        break;
    case EScreenState::OPENING:
    case EScreenState::OPEN:
        break;
    default:
        // A state outside these four leaves both looks as they were.
        return;
    }
    if (Engine::SceneObject* active = _activePanel.Get()) {
        active->SetActive(closed);
    }
    if (Engine::SceneObject* inactive = _inactivePanel.Get()) {
        inactive->SetActive(!closed);
    }
}

void UIGameTopBarSettingsPanel::OnLevelConfigSet(int /*levelIndex*/, ILevelConfig* /*levelConfig*/)
{
    HidePanel();
    CheckVisible();
}

void UIGameTopBarSettingsPanel::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // Visibility is rechecked even for a null item; only the subscription needs a real one.
    CheckVisible();
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onActive, this, &UIGameTopBarSettingsPanel::OnLevelItemActive);
    }
}

// The value is ignored because switching the level on and switching it off need the same handling.
void UIGameTopBarSettingsPanel::OnLevelItemActive(ILevelItem& /*levelItem*/, bool /*value*/)
{
    CheckVisible();
    HidePanel();
}

// Makes no check of the panel's state, unlike the tap handler, so the request goes out even if the
// panel is already closed.
void UIGameTopBarSettingsPanel::HidePanel()
{
    if (UIGameTopBarSettingsButtonsPanel* panel = _settingsPanel.Get()) {
        panel->DoHide(false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
