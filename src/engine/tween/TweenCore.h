#pragma once

#include "engine/object/ObjectId.h"
#include "engine/time/ETimeDomain.h"
#include "engine/tween/ELoopType.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Quillmont::Engine::Detail {

/// Timing, loops, target and callbacks shared by value tweens and sequences. Owned by the
/// `TweenRunner`; game code reaches it only through `Tween` and `Sequence` handles.
///
/// Time is kept as "seconds since the tween began, delay included" (`Goto`), so a sequence
/// can drive its children to any position, forwards or backwards, and a top-level tween is
/// simply driven to its accumulated time.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double delaySeconds = 0.0;
    double durationSeconds = 0.0; ///< one cycle; a sequence computes its own
    int loops = 1;                ///< cycles in all; -1 endless
    ELoopType loopType = ELoopType::RESTART;
    EEase ease = DefaultEase;
    ETimeDomain domain = ETimeDomain::SCALED;
    bool relative = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    ObjectId target; ///< null: no target
    // Identity, set by the runner.
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    /// The sequence that drives this tween; not owned (the runner frees children with it).
    TweenCore* parent = nullptr;

    // State.
    bool paused = false;
    bool dead = false;
    bool started = false;   ///< start values were read
    bool completed = false; ///< at its end (a nested tween may be rewound by its sequence)
    bool inert = false;     ///< nested tween whose target died: skipped from then on
    double totalSeconds = 0.0; ///< top-level progress, delay included
    int cycle = 0;
    double cycleSeconds = 0.0; ///< position within the current cycle

    [[nodiscard]] virtual bool IsSequence() const { return false; }
    /// Delay plus all cycles; an endless tween counts one cycle.
    [[nodiscard]] double SpanSeconds() const;
    [[nodiscard]] bool HasTarget() const { return !target.IsNull(); }
    [[nodiscard]] bool TargetAlive() const;

    /// Moves the tween to `seconds` since it began (delay included): reads start values when
    /// first reached, renders, and runs `onUpdate` and, on reaching the end, `onComplete`.
    /// Stops early once the tween is killed from a callback.
    void Goto(double seconds);
    /// Jumps to the end of the last cycle (the current one when endless) and completes.
    void Complete();
    /// Back to cycle 0 at time 0 with start values rendered, without callbacks; used when a
    /// restarting sequence begins a new cycle.
    void Rewind();
    /// Marks this tween and its children dead; with callbacks, runs `onKill` children first.
    void Die(bool withCallbacks);

protected:
    /// Reads start values; called once, when the tween is first reached.
    virtual void Startup() = 0;
    /// Applies the state at `seconds` into cycle `cycleIndex`.
    virtual void Render(int cycleIndex, double seconds) = 0;
    /// Called before the cycle moves forward from `from` to `to` (sequences finish cycles).
    virtual void OnCycleAdvance(int /*from*/, int /*to*/) {}
    virtual void RewindChildren() {}
    virtual void KillChildren(bool /*withCallbacks*/) {}

    /// Linear progress 0..1 within a cycle, reversed on the backward cycles of a yoyo.
    [[nodiscard]] double CycleProgress(int cycleIndex, double seconds) const
    {
        double progress = 1.0;
        if (durationSeconds > 0.0) {
            progress = seconds / durationSeconds;
            progress = progress < 0.0 ? 0.0 : (progress > 1.0 ? 1.0 : progress);
        }
        const bool backward = loopType == ELoopType::YOYO && (cycleIndex % 2) == 1;
        return backward ? 1.0 - progress : progress;
    }
};

/// Runs a tween callback, logging (not propagating) what it throws, so that one faulty
/// callback does not stop every other tween of the frame.
void InvokeTweenCallback(const std::function<void()>& callback, const char* what);

} // namespace Quillmont::Engine::Detail
