#pragma once

#include "engine/object/Event.h"
#include "ui/screens/framework/EScreenState.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// A screen or panel with a four-state open/close cycle. `Show`/`Hide` pass through both steps
/// of a cycle in one call; `DoShow`/`DoHide` animate, holding `OPENING` or `CLOSING` until the
/// animation ends. Without `force` a show is skipped while the screen is opening or open, and a
/// hide while it is closing or closed; a skipped call never runs its callback. Starting a cycle
/// interrupts a running one, whose callback then never runs. An empty callback is skipped.
/// Main thread only.
class IScreen {
public:
    using Action = std::function<void()>;
    using ScreenCallback = std::function<void(IScreen&)>;
    using StateCallback = std::function<void(IScreen&, EScreenState)>;

    virtual ~IScreen() = default;

    /// Every state change, with the new state.
    Engine::Event<IScreen&, EScreenState> onStateChange;
    /// The screen is about to appear (its object is on, state `OPENING`).
    Engine::Event<IScreen&> onBeforeShow;
    /// The screen is fully shown (state `OPEN`).
    Engine::Event<IScreen&> onAfterShow;
    /// The screen starts to go (state `CLOSING`).
    Engine::Event<IScreen&> onBeforeHide;
    /// The screen is gone (its object is off, state `CLOSE`).
    Engine::Event<IScreen&> onAfterHide;

    [[nodiscard]] virtual EScreenState ScreenState() const = 0;
    /// True while `OPENING` or `OPEN`.
    [[nodiscard]] virtual bool IsVisible() const = 0;
    /// True unless `OPENING` or `OPEN`.
    [[nodiscard]] virtual bool CanOpen() const = 0;
    /// True unless `CLOSING` or `CLOSE`.
    [[nodiscard]] virtual bool CanClose() const = 0;

    /// Drops every subscriber of the five events.
    virtual void ClearScreenCallbacks() = 0;
    /// Shows at once, without animation.
    virtual void Show(bool force) = 0;
    /// Animates in over the screen's own show duration, then calls `onShowCallback`.
    virtual void DoShow(bool force, Action onShowCallback) = 0;
    /// Animates in over `duration` seconds of real time, then calls `onShowCallback`.
    virtual void DoShow(float duration, bool force, Action onShowCallback) = 0;
    /// Replaces every subscriber of `onAfterShow` with `callback` (none when empty).
    virtual void OnAfterShow(ScreenCallback callback) = 0;
    /// Replaces every subscriber of `onBeforeShow` with `callback`.
    virtual void OnBeforeShow(ScreenCallback callback) = 0;
    /// Hides at once, without animation.
    virtual void Hide(bool force) = 0;
    /// Animates out over the screen's own hide duration, then calls `onHideCallback`.
    virtual void DoHide(bool force, Action onHideCallback) = 0;
    /// Animates out over `duration` seconds of real time, then calls `onHideCallback`.
    virtual void DoHide(float duration, bool force, Action onHideCallback) = 0;
    /// Replaces every subscriber of `onBeforeHide` with `callback`.
    virtual void OnBeforeHide(ScreenCallback callback) = 0;
    /// Replaces every subscriber of `onAfterHide` with `callback`.
    virtual void OnAfterHide(ScreenCallback callback) = 0;
    /// Replaces every subscriber of `onStateChange` with `callback`.
    virtual void OnStateChange(StateCallback callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
