/*
 * Plays one controller: holds the parameter values, advances the current state and cross-fades
 * into the next. Each Advance moves clip time and collects the events it passed; with no blend
 * running it then looks for a transition that holds, and Begin uses up its triggers and starts the
 * blend. Play, CrossFade and Begin all replace the playing state, and Finish turns the destination
 * into the current state. Playing times are clip seconds with the state's speed already applied,
 * and they are not wrapped at a loop's end.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine::Detail {

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // The controller must be in place before Reset, which takes parameter defaults and the start
    // state from it.
    _controller = std::move(controller);
    Reset();
}

void AnimatorStateMachine::Reset()
{
    _values.clear();
    _inTransition = false;
    _transitionSeconds = 0.0;
    _transitionDuration = 0.0;
    _transitionNameHash = 0;
    _next = {};
    _current = {};
    if (!_controller) {
        return;
    }
    // Values are kept in parameter order, so a condition's parameter index addresses both lists.
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        _values.push_back(Value{parameter.defaultBool, parameter.defaultFloat, parameter.defaultInt});
    }
    _current.state = _controller->DefaultState();
}

int AnimatorStateMachine::FindParameter(int hash) const
{
    return _controller ? _controller->FindParameter(hash) : -1;
}

// Needs a controller and a valid index; the -1 that FindParameter returns for an unknown hash must
// not reach it.
const AnimatorParameter& AnimatorStateMachine::Parameter(int index) const
{
    return _controller->Parameters()[static_cast<std::size_t>(index)];
}

double AnimatorStateMachine::NormalizedTime(const Playing& playing) const
{
    if (!_controller || playing.state < 0) {
        return 0.0;
    }
    // Counts loops in its whole part: 2.5 s into a 2 s clip gives 1.25.
    return playing.seconds / _controller->StateLength(playing.state);
}

double AnimatorStateMachine::StateSeconds(int state) const
{
    return _controller->StateLength(state);
}

// Drops a running blend without finishing it. A negative start time becomes 0, while one above 1
// is kept and counts as loops already played.
void AnimatorStateMachine::Play(int state, float normalizedTime)
{
    _inTransition = false;
    _transitionNameHash = 0;
    _next = {};
    _current = Playing{state, std::max(0.0f, normalizedTime) * StateSeconds(state), true};
}

void AnimatorStateMachine::CrossFade(int state, float duration, bool fixedDuration, float normalizedTime)
{
    // The running blend's destination becomes the source of the new one. This comes before
    // BlendSeconds, which measures a normalized duration by the current state.
    if (_inTransition) {
        Finish();
    }
    BeginBlend(state, BlendSeconds(std::max(0.0f, duration), fixedDuration), normalizedTime, 0);
}

double AnimatorStateMachine::BlendSeconds(float duration, bool fixedDuration) const
{
    if (fixedDuration || _current.state < 0) {
        return duration;
    }
    // A normalized duration is a share of the source clip, turned into playing time: 0.25 of a 2 s
    // clip at speed 2 lasts 0.25 s. A frozen source counts as speed 1 to avoid dividing by zero.
    const float speed = _controller->States()[static_cast<std::size_t>(_current.state)].speed;
    return duration * StateSeconds(_current.state) / (speed > 0.0f ? speed : 1.0f);
}

void AnimatorStateMachine::Advance(double seconds, std::vector<const AnimationEvent*>& events)
{
    if (!_controller || _current.state < 0) {
        return;
    }
    // Both states move and report events during a blend. No transition is looked for here, not
    // even in the update that finishes the blend.
    if (_inTransition) {
        AdvanceState(_current, seconds, events);
        AdvanceState(_next, seconds, events);
        _transitionSeconds += seconds;
        if (_transitionSeconds >= _transitionDuration) {
            Finish();
        }
        return;
    }
    // Taken before the state moves, so that Holds can tell whether a looping state's exit point
    // lies within this update.
    const double before = NormalizedTime(_current);
    AdvanceState(_current, seconds, events);
    if (const AnimatorTransition* transition = FindTransition(before, NormalizedTime(_current))) {
        Begin(*transition);
    }
}

void AnimatorStateMachine::AdvanceState(Playing& playing, double seconds, std::vector<const AnimationEvent*>& events) const
{
    const AnimatorState& state = _controller->States()[static_cast<std::size_t>(playing.state)];
    const double step = seconds * state.speed;
    if (!(step > 0.0)) {
        return; // frozen: nothing passed, and an event at the entry time still waits
    }
    const double from = playing.seconds;
    const double to = from + step;
    // The window excludes its start, since the previous update already covered it. Just after
    // entry it includes the start, so an event exactly at the entry time fires once.
    const bool inclusive = playing.atEntry;
    playing.seconds = to;
    playing.atEntry = false;

    const AnimationClip* clip = _controller->StateClip(playing.state);
    if (clip == nullptr || clip->Events().empty()) {
        return;
    }
    auto passed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
    if (!state.loop) {
        for (const AnimationEvent& event : clip->Events()) {
            if (passed(event.timeSeconds)) {
                events.push_back(&event);
            }
        }
        return;
    }
    // Every loop the window touches: each pass of an event time fires once, even when one
    // update covers several loops.
    const double length = clip->Length();
    // With a 2 s clip and a window from 1.5 to 4.5, loops 0 to 2 are checked; an event at 1 s
    // falls at 1, 3 and 5, and only 3 is reported.
    const auto firstLoop = static_cast<long long>(std::floor(from / length));
    const auto lastLoop = static_cast<long long>(std::floor(to / length));
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip->Events()) {
            if (passed(static_cast<double>(loop) * length + event.timeSeconds)) {
                events.push_back(&event);
            }
        }
    }
}

const AnimatorTransition* AnimatorStateMachine::FindTransition(double previousNormalized, double normalized) const
{
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
        // Without this, an any-state transition whose conditions stay true would keep restarting
        // its own destination.
        if (transition.destination == _current.state && !transition.canTransitionToSelf) {
            continue;
        }
        if (Holds(transition, previousNormalized, normalized)) {
            return &transition;
        }
    }
    const AnimatorState& state = _controller->States()[static_cast<std::size_t>(_current.state)];
    for (const AnimatorTransition& transition : state.transitions) {
        if (Holds(transition, previousNormalized, normalized)) {
            return &transition;
        }
    }
    return nullptr;
}

bool AnimatorStateMachine::Holds(const AnimatorTransition& transition, double previousNormalized, double normalized) const
{
    if (transition.destination < 0) {
        return false;
    }
    if (transition.hasExitTime) {
        const double exit = transition.exitTime;
        const bool loop = _controller->States()[static_cast<std::size_t>(_current.state)].loop;
        // Enough for a state that does not loop, and for exit times from 1 up, which count whole
        // loops: 2.5 is reached halfway through the third.
        bool reached = normalized >= exit;
        if (loop && exit < 1.0) {
            // The exit point comes back every loop: reached from that point to the loop's end,
            // or passed within this update.
            const double fraction = normalized - std::floor(normalized);
            // The latest exit point at or before now. With exit 0.75 and a step from 0.5 to 1.25,
            // the fraction 0.25 is too low, but this gives 0.75, which is past 0.5, so the exit
            // counts. At 0.1 it gives -0.25: none has come yet.
            const double lastExit = std::floor(normalized - exit) + exit;
            reached = fraction >= exit || (lastExit >= 0.0 && lastExit > previousNormalized);
        }
        if (!reached) {
            return false;
        }
    }
    // All conditions must hold; an empty list leaves the decision to the exit time alone.
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = _values[static_cast<std::size_t>(condition.parameter)];
        using M = EAnimatorConditionMode;
        const bool isInt = Parameter(condition.parameter).type == EAnimatorParameterType::INT;
        const double number = isInt ? static_cast<double>(value.integer) : static_cast<double>(value.number);
        bool holds = false;
        switch (condition.mode) {
        case M::IF: holds = value.flag; break;
        case M::IF_NOT: holds = !value.flag; break;
        case M::GREATER: holds = number > condition.threshold; break;
        case M::LESS: holds = number < condition.threshold; break;
        case M::EQUALS: holds = number == condition.threshold; break;
        case M::NOT_EQUAL: holds = number != condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void AnimatorStateMachine::Begin(const AnimatorTransition& transition)
{
    // Only the transition that fires clears its triggers; a trigger tested by a transition that
    // did not hold stays set.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (Parameter(condition.parameter).type == EAnimatorParameterType::TRIGGER) {
            _values[static_cast<std::size_t>(condition.parameter)].flag = false;
        }
    }
    BeginBlend(transition.destination, BlendSeconds(transition.duration, transition.fixedDuration), transition.offset,
        transition.nameHash);
}

void AnimatorStateMachine::BeginBlend(int state, double durationSeconds, float normalizedOffset, int nameHash)
{
    // Marked as at entry, so an event exactly at the offset fires on the first step that moves
    // time.
    _next = Playing{state, std::clamp(normalizedOffset, 0.0f, 1.0f) * StateSeconds(state), true};
    _transitionSeconds = 0.0;
    _transitionDuration = durationSeconds;
    _transitionNameHash = nameHash;
    _inTransition = true;
    // A zero-length blend switches states at once, so BlendWeight never divides by zero.
    if (durationSeconds <= 0.0) {
        Finish();
    }
}

void AnimatorStateMachine::Finish()
{
    // The destination keeps the time it gained during the blend and plays on from there.
    _current = _next;
    _next = {};
    _inTransition = false;
    _transitionSeconds = 0.0;
    _transitionDuration = 0.0;
    _transitionNameHash = 0;
}

float AnimatorStateMachine::BlendWeight() const
{
    if (!_inTransition || _transitionDuration <= 0.0) {
        return 0.0f;
    }
    // Grows linearly from 0 to 1: 0.1 s into a 0.4 s blend gives 0.25.
    return static_cast<float>(std::clamp(_transitionSeconds / _transitionDuration, 0.0, 1.0));
}

AnimatorStateInfo AnimatorStateMachine::StateInfo(const Playing& playing, float animatorSpeed) const
{
    AnimatorStateInfo info;
    if (!_controller || playing.state < 0) {
        return info;
    }
    const AnimatorState& state = _controller->States()[static_cast<std::size_t>(playing.state)];
    info.valid = true;
    info.nameHash = state.nameHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = static_cast<float>(NormalizedTime(playing));
    info.lengthSeconds = _controller->StateLength(playing.state);
    // The animator's speed is only reported here; Advance scales its seconds by the state's speed
    // alone.
    info.speed = state.speed * animatorSpeed;
    info.loop = state.loop;
    return info;
}

AnimatorTransitionInfo AnimatorStateMachine::TransitionInfo() const
{
    AnimatorTransitionInfo info;
    if (!_inTransition) {
        return info;
    }
    info.valid = true;
    info.userNameHash = _transitionNameHash;
    info.normalizedTime = BlendWeight();
    return info;
}

} // namespace Quillmont::Engine::Detail
