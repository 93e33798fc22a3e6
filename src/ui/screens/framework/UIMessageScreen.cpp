/*
 * Writes a message into a text element and ties two buttons to the inherited show and hide cycle.
 * The cycle's hooks carry the button state, off before a show or a hide and on after a show, while
 * both click handlers lead into one close routine. Element references are resolved at each use, so
 * an unset one is passed over.
 */
#include "ui/screens/framework/UIMessageScreen.h"

#include "engine/asset/Archive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

void UIMessageScreen::Awake()
{
    UIBaseScreen::Awake();
    InitializeButtons();
}

void UIMessageScreen::SetMessageText(const std::string& message)
{
    if (Engine::Text* text = _messageText.Get()) {
        text->SetText(message);
    }
}

void UIMessageScreen::InitializeButtons()
{
    if (Engine::Button* button = _backButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIMessageScreen::OnBackButtonClick);
    }
    if (Engine::Button* button = _closeButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIMessageScreen::OnCloseButtonCLick);
    }
}

void UIMessageScreen::SetButtonsState(bool value)
{
    if (Engine::Button* button = _backButton.Get()) {
        button->SetEnabled(value);
    }
    if (Engine::Button* button = _closeButton.Get()) {
        button->SetEnabled(value);
    }
}

void UIMessageScreen::OnBackButtonClick()
{
    CloseByButton();
}

void UIMessageScreen::OnCloseButtonCLick()
{
    CloseByButton();
}

void UIMessageScreen::Show(const std::string& message, bool force)
{
    SetMessageText(message);
    // Picks the inherited one-argument overload, which the header's using-declaration keeps
    // visible beside this one.
    Show(force);
}

void UIMessageScreen::DoShow(const std::string& message, bool force, Action callback)
{
    // Written ahead of the check, so a show that is then skipped still changes the text of a
    // screen already open.
    SetMessageText(message);
    if (force || CanOpen()) {
        DoShow(GetShowDuration(), force, std::move(callback));
    }
}

void UIMessageScreen::OnBeforeShow()
{
    SetButtonsState(false);
    UIBaseScreen::OnBeforeShow();
}

void UIMessageScreen::OnAfterShow()
{
    UIBaseScreen::OnAfterShow();
    // Comes after the base step, the reverse of OnBeforeShow, so the buttons stay off while either
    // base step runs.
    SetButtonsState(true);
}

void UIMessageScreen::OnBeforeHide()
{
    UIBaseScreen::OnBeforeHide();
    SetButtonsState(false);
}

void UIMessageScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("messageText", _messageText);
    archive.Field("backButton", _backButton);
    archive.Field("closeButton", _closeButton);
}

Engine::Text* UIMessageScreen::GetMessageText() const
{
    return _messageText.Get();
}

void UIMessageScreen::CloseByButton()
{
    // Tested before the haptic, so an ignored click gives no tap either.
    if (!CanClose()) {
        return;
    }
    VibrationController::TryPlay(EVibrationType::LightImpact);
    DoHide(false, nullptr);
}

} // namespace Quillmont::PulpBlitz::Game
