#pragma once

#include "engine/math/Math.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <deque>

namespace Quillmont::Engine {

class IClock;
class Input;
class PlayerLoop;

/// Plays taps and drags through `Input` as a person would, for tests and the autoplay bot.
/// Points are viewport points: (0, 0) bottom-left, (1, 1) top-right of the window, turned into
/// pixels with the window size at the moment they are fed. Times are seconds of the runtime's
/// clock (`IClock::Now()`: real time in the window, virtual time headless), so slow motion or a
/// paused game does not delay them.
///
/// There is one pointer, so gestures run one after another in the order they were added: a
/// gesture whose time has come still waits until the one before it has lifted. Gestures are fed
/// at the start of each frame (`PollEvents`). Main thread only.
class ScriptedInput : public IPlayerLoopSystem {
public:
    /// How long a tap holds the pointer down unless told otherwise, in seconds.
    static constexpr double DefaultTapHoldSeconds = 0.05;

    /// Feeds `input`, reading time from `clock`; both must outlive it. Adds itself to the
    /// runtime's frame loop when a runtime exists.
    ScriptedInput(Input& input, const IClock& clock);
    /// Feeds the current `Input` on the current runtime's clock.
    ScriptedInput();
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    /// Presses at `viewportPoint` at `atSeconds` and releases there `holdSeconds` later (0
    /// releases within the same frame).
    void Tap(Vec2 viewportPoint, double atSeconds, double holdSeconds = DefaultTapHoldSeconds);
    /// Presses at `from` at `atSeconds`, moves in a straight line every frame and releases at
    /// `to` after `durationSeconds`.
    void Drag(Vec2 from, Vec2 to, double atSeconds, double durationSeconds);
    /// Drops every gesture not yet finished; a pointer held by one is released where it is.
    void Clear();

    /// The clock's time now, to schedule gestures relative to it.
    [[nodiscard]] double Now() const;
    /// True when no gesture is waiting or running.
    [[nodiscard]] bool IsIdle() const { return _gestures.empty(); }
    [[nodiscard]] std::size_t PendingCount() const { return _gestures.size(); }

    /// Feeds what is due at the frame's start time.
    void PollEvents() override;

private:
    struct Gesture {
        Vec2 from{0.0f};
        Vec2 to{0.0f};
        double startSeconds = 0.0;
        double durationSeconds = 0.0;
        bool pressed = false;
    };
    [[nodiscard]] Vec2 ToPixel(Vec2 viewportPoint) const;

    Input& _input;
    const IClock& _clock;
    PlayerLoop* _loop = nullptr;
    std::deque<Gesture> _gestures;
};

} // namespace Quillmont::Engine
