#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <string>

namespace Quillmont::Engine {
class Button;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A screen that shows a text message, closed by its back or close button (each optional).
/// The buttons only work while the screen is fully open: they are off from the start of a show
/// until it ends, and again from the start of a hide. A click plays a light haptic tap (when
/// the vibration controller exists) and animates the screen out.
/// Content fields: the screen's, messageText, backButton, closeButton.
class UIMessageScreen : public UIBaseScreen {
public:
    using UIBaseScreen::DoShow;
    using UIBaseScreen::OnAfterShow;
    using UIBaseScreen::OnBeforeHide;
    using UIBaseScreen::OnBeforeShow;
    using UIBaseScreen::Show;

    /// The screen's creation step, then the button wiring.
    void Awake() override;

    /// Writes `message` into the text element (when set).
    virtual void SetMessageText(const std::string& message);
    /// Connects the clicks of the buttons that are set; safe to call again.
    virtual void InitializeButtons();
    /// Switches the buttons that are set on or off.
    virtual void SetButtonsState(bool value);
    virtual void OnBackButtonClick();
    virtual void OnCloseButtonCLick();
    /// Writes `message`, then shows at once.
    virtual void Show(const std::string& message, bool force);
    /// Writes `message`, then animates in over the show duration (skipped, without the
    /// callback, when already opening or open and not forced).
    virtual void DoShow(const std::string& message, bool force, Action callback);

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void Visit(Engine::Archive& archive) override;

    /// The text element, or null. Valid for the current call.
    [[nodiscard]] Engine::Text* GetMessageText() const;

private:
    /// What both buttons do; a screen already closing or closed ignores the click.
    void CloseByButton();

    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
