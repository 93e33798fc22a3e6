/*
 * Adds a self-closing timer to the message screen: a sequence holding only an interval, whose
 * completion starts the animated hide. One optional handle keeps the pending timer, so starting a
 * new one first kills the old, and hiding or destroying the screen kills it too.
 */
#include "ui/screens/framework/UIMessagePopupScreen.h"

#include "engine/tween/Tweens.h"
#include "ui/helpers/TweenExtensions.h"

namespace Quillmont::PulpBlitz::Game {

void UIMessagePopupScreen::OnDestroy()
{
    // The timer's callback captures a bare `this`, so the timer has to be killed before the object
    // goes away.
    KillAutoHide();
    UIMessageScreen::OnDestroy();
}

void UIMessagePopupScreen::StartAutoHide(float duration)
{
    KillAutoHide();
    Engine::Sequence timer = Engine::Tweens::CreateSequence();
    timer.AppendInterval(duration);
    timer.SetTarget(*this);
    timer.OnComplete([this] {
        // Forget the timer first: the hide it starts cancels whatever timer is pending.
        _autoHideSequnece.reset();
        DoHide(false, nullptr);
    });
    _autoHideSequnece = timer;
}

void UIMessagePopupScreen::Show(const std::string& message, float duration, bool force)
{
    SetMessageText(message);
    Show(force);
    StartAutoHide(duration);
}

void UIMessagePopupScreen::DoShow(const std::string& message, float duration, bool force, Action callback)
{
    // The base class is named explicitly because the unqualified three-argument call would reach
    // the override below, which calls this method again without end.
    UIMessageScreen::DoShow(message, force, std::move(callback));
    StartAutoHide(duration);
}

void UIMessagePopupScreen::DoShow(const std::string& message, bool force, Action callback)
{
    DoShow(message, DefaultAutoHideDuration, force, std::move(callback));
}

void UIMessagePopupScreen::OnBeforeHide()
{
    KillAutoHide();
    UIMessageScreen::OnBeforeHide();
}

bool UIMessagePopupScreen::IsAutoHidePending() const
{
    return _autoHideSequnece.has_value() && _autoHideSequnece->IsActive();
}

void UIMessagePopupScreen::KillAutoHide()
{
    if (_autoHideSequnece.has_value()) {
        Tools::TweenExtensions::SafeKill(_autoHideSequnece->AsTween(), false);
        _autoHideSequnece.reset();
    }
}

} // namespace Quillmont::PulpBlitz::Game
