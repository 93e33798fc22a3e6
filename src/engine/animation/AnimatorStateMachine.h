#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine::Detail {

/// The run-time side of a controller for one animator: parameter values, the playing
/// state(s), the running transition, and which clip events each advance passed. Knows
/// nothing of scenes; `Animator` samples and delivers.
class AnimatorStateMachine {
public:
    /// One state being played: `seconds` is unwrapped playback time in clip seconds.
    struct Playing {
        int state = -1;
        double seconds = 0.0;
        /// Until it first advances, an event exactly at the start time still fires.
        bool atEntry = true;
    };
    struct Value {
        bool flag = false;
        float number = 0.0f;
        int integer = 0;
    };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    /// Default parameter values, the default state at time 0, no transition.
    void Reset();

    [[nodiscard]] int FindParameter(int hash) const;
    [[nodiscard]] const AnimatorParameter& Parameter(int index) const;
    [[nodiscard]] Value& ValueAt(int index) { return _values[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const Value& ValueAt(int index) const { return _values[static_cast<std::size_t>(index)]; }

    /// Jumps to `state` at `normalizedTime`, dropping any transition.
    void Play(int state, float normalizedTime);
    /// Blends from the current state to `state` over `duration` (seconds when `fixedDuration`,
    /// else a fraction of the current state's length at its speed), the destination starting
    /// at `normalizedTime`. A running transition is finished first.
    void CrossFade(int state, float duration, bool fixedDuration, float normalizedTime);

    /// Advances by `seconds` (already scaled by the animator speed), follows transitions and
    /// appends the events passed to `events`, in the order they were passed.
    void Advance(double seconds, std::vector<const AnimationEvent*>& events);

    [[nodiscard]] const Playing& Current() const { return _current; }
    [[nodiscard]] const Playing& Next() const { return _next; }
    [[nodiscard]] bool InTransition() const { return _inTransition; }
    /// Weight of the destination, 0..1 (0 outside transitions).
    [[nodiscard]] float BlendWeight() const;
    [[nodiscard]] AnimatorStateInfo StateInfo(const Playing& playing, float animatorSpeed) const;
    [[nodiscard]] AnimatorTransitionInfo TransitionInfo() const;
    [[nodiscard]] double NormalizedTime(const Playing& playing) const;

private:
    void AdvanceState(Playing& playing, double seconds, std::vector<const AnimationEvent*>& events) const;
    [[nodiscard]] const AnimatorTransition* FindTransition(double previousNormalized, double normalized) const;
    [[nodiscard]] bool Holds(const AnimatorTransition& transition, double previousNormalized, double normalized) const;
    void Begin(const AnimatorTransition& transition);
    void BeginBlend(int state, double durationSeconds, float normalizedOffset, int nameHash);
    /// `duration` in seconds: as is when fixed, else times the current state's played length.
    [[nodiscard]] double BlendSeconds(float duration, bool fixedDuration) const;
    void Finish();
    [[nodiscard]] double StateSeconds(int state) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    double _transitionSeconds = 0.0;
    double _transitionDuration = 0.0;
    int _transitionNameHash = 0;
};

} // namespace Quillmont::Engine::Detail
