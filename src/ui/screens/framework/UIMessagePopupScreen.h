#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/tween/Sequence.h"
#include "game/levels/game/IMessagePopup.h"
#include "ui/screens/framework/UIMessageScreen.h"

#include <optional>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// A message screen that hides itself: an animated show starts a timer of game time (2 s
/// unless given), and when it runs out the screen animates out. The timer follows the time
/// scale, so a message shown while game time is stopped waits for time to run again; the
/// show and hide animations themselves run in real time. Any hide cancels the timer.
class UIMessagePopupScreen : public UIMessageScreen, public IMessagePopup {
public:
    using Interfaces = Engine::Di::InterfaceList<IMessagePopup>;
    using UIMessageScreen::DoShow;
    using UIMessageScreen::OnBeforeHide;
    using UIMessageScreen::Show;

    /// How long a message stays when no duration is given, in seconds of game time.
    static constexpr float DefaultAutoHideDuration = 2.0f;

    /// Kills the timer and the animation.
    void OnDestroy() override;

    /// Replaces a pending timer by one that animates the screen out after `duration` seconds
    /// of game time.
    virtual void StartAutoHide(float duration);
    /// Writes `message`, shows at once, and hides after `duration` seconds of game time.
    virtual void Show(const std::string& message, float duration, bool force);
    /// Writes `message`, animates in, and hides after `duration` seconds of game time counted
    /// from this call. The timer restarts even when the show itself is skipped.
    virtual void DoShow(const std::string& message, float duration, bool force, Action callback);
    /// As above with the default 2 seconds.
    void DoShow(const std::string& message, bool force, Action callback) override;
    /// Cancels the timer, then the message screen's step.
    void OnBeforeHide() override;

    /// Whether a timer is pending.
    [[nodiscard]] bool IsAutoHidePending() const;

private:
    void KillAutoHide();

    std::optional<Engine::Sequence> _autoHideSequnece;
};

} // namespace Quillmont::PulpBlitz::Game
