/*
 * Maps the time since a tween began to a cycle and a position within it, then hands both to the
 * derived class through Render. Goto is the route for playing and completing, while Rewind renders
 * the start directly. Startup, rendering and callbacks can run code that kills the tween, so the
 * dead and inert flags are tested again after them before anything more is done.
 */
#include "engine/tween/TweenCore.h"

#include "engine/object/ObjectRegistry.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Quillmont::Engine::Detail {

namespace {
// Frame deltas are floats summed in doubles; without a little slack a 0.5 s tween could
// finish one frame late at 60 frames a second.
constexpr double EndSlackSeconds = 1e-6;
} // namespace

void InvokeTweenCallback(const std::function<void()>& callback, const char* what)
{
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        spdlog::error("Tween {} callback threw: {}", what, e.what());
    }
}

double TweenCore::SpanSeconds() const
{
    const int cycles = loops < 0 ? 1 : loops;
    return delaySeconds + durationSeconds * cycles;
}

bool TweenCore::TargetAlive() const
{
    return target.IsNull() || ObjectRegistry::Get().Find(target) != nullptr;
}

void TweenCore::Goto(double seconds)
{
    if (dead || inert) {
        return;
    }
    if (!TargetAlive()) {
        // The target is gone: end without touching it and without any callback.
        if (parent != nullptr) {
            inert = true;
        } else {
            Die(false);
        }
        return;
    }
    if (seconds < delaySeconds) {
        // Only a sequence playing backwards brings a started tween back before its start.
        if (started && (cycle != 0 || cycleSeconds != 0.0 || completed)) {
            Rewind();
        }
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (dead) {
            return;
        }
    }

    // With 0.5 s cycles and 2 loops, position 0.75 gives cycle 1 at 0.25 s. Position 1.0 gives
    // cycle 1 at 0.5 s, not cycle 2 at 0, so the last render shows the end value.
    const double position = seconds - delaySeconds;
    const double length = durationSeconds;
    bool finished = false;
    int nextCycle = 0;
    double nextSeconds = 0.0;
    if (loops >= 0 && (length <= 0.0 || position >= length * loops - EndSlackSeconds)) {
        finished = true;
        nextCycle = std::max(loops, 1) - 1;
        nextSeconds = std::max(length, 0.0);
    } else if (length <= 0.0) {
        // An endless tween of no length sits at its end value.
        nextCycle = 0;
        nextSeconds = 0.0;
    } else {
        nextCycle = static_cast<int>(std::floor(position / length));
        nextSeconds = std::clamp(position - nextCycle * length, 0.0, length);
    }

    // The old cycle is still stored here, so a sequence can finish the cycles being left. Moving
    // backwards skips this call.
    if (nextCycle > cycle) {
        OnCycleAdvance(cycle, nextCycle);
        if (dead || inert) {
            return;
        }
    }
    cycle = nextCycle;
    cycleSeconds = nextSeconds;
    Render(cycle, cycleSeconds);
    if (dead || inert) {
        return;
    }
    InvokeTweenCallback(onUpdate, "OnUpdate");
    if (dead || inert) {
        return;
    }
    if (finished) {
        if (!completed) {
            // Set before the callback, so a Complete call made inside it returns at once.
            completed = true;
            InvokeTweenCallback(onComplete, "OnComplete");
        }
    } else {
        completed = false;
    }
}

void TweenCore::Complete()
{
    if (dead || completed) {
        return;
    }
    if (loops < 0) {
        // Makes an endless tween finite at its current cycle: in cycle 3, loops becomes 4 and
        // SpanSeconds ends exactly where that cycle does.
        loops = cycle + 1;
    }
    Goto(SpanSeconds());
}

void TweenCore::Rewind()
{
    if (!started) {
        return;
    }
    cycle = 0;
    cycleSeconds = 0.0;
    completed = false;
    RewindChildren();
    if (!IsSequence() && !inert && TargetAlive()) {
        Render(0, 0.0);
    }
}

void TweenCore::Die(bool withCallbacks)
{
    if (dead) {
        return;
    }
    // Set first, so a kill issued from OnKill returns early and the callback cannot run twice.
    dead = true;
    KillChildren(withCallbacks);
    if (withCallbacks) {
        InvokeTweenCallback(onKill, "OnKill");
    }
}

} // namespace Quillmont::Engine::Detail
