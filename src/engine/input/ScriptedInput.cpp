/*
 * Plays queued gestures into `Input` as pointer down, move and up calls, working only on the front
 * of one deque. `Tap` and `Drag` just append to it. Each `PollEvents` compares the clock with the
 * front gesture's start and end, and pops it once it has been released.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Quillmont::Engine {

ScriptedInput::ScriptedInput(Input& input, const IClock& clock)
    : _input(input)
    , _clock(clock)
{
    if (Runtime* runtime = Runtime::TryCurrent()) {
        _loop = &runtime->GetLoop();
        _loop->AddSystem(*this);
    }
}

ScriptedInput::ScriptedInput()
    : ScriptedInput(Input::Current(), Runtime::Current().GetClock())
{
}

ScriptedInput::~ScriptedInput()
{
    // The runtime may be gone or replaced by now, so the stored loop is used only if it is still
    // the current one.
    if (Runtime* runtime = Runtime::TryCurrent(); _loop != nullptr && runtime != nullptr && &runtime->GetLoop() == _loop) {
        _loop->RemoveSystem(*this);
    }
}

void ScriptedInput::Tap(Vec2 viewportPoint, double atSeconds, double holdSeconds)
{
    _gestures.push_back({viewportPoint, viewportPoint, atSeconds, std::max(holdSeconds, 0.0), false});
}

void ScriptedInput::Drag(Vec2 from, Vec2 to, double atSeconds, double durationSeconds)
{
    _gestures.push_back({from, to, atSeconds, std::max(durationSeconds, 0.0), false});
}

void ScriptedInput::Clear()
{
    // Only the front gesture can be pressed, since later ones wait for it to be popped.
    if (!_gestures.empty() && _gestures.front().pressed) {
        _input.FeedPointerUp(_input.PointerPosition());
    }
    _gestures.clear();
}

double ScriptedInput::Now() const
{
    return _clock.Now();
}

void ScriptedInput::PollEvents()
{
    const double now = _clock.Now();
    // Several short gestures may fall into one frame; each still presses and releases in turn.
    while (!_gestures.empty()) {
        Gesture& gesture = _gestures.front();
        if (!gesture.pressed) {
            if (now < gesture.startSeconds) {
                return;
            }
            gesture.pressed = true;
            // A gesture that waited for the one before it keeps its own length from here.
            gesture.startSeconds = std::max(gesture.startSeconds, now);
            _input.FeedPointerDown(ToPixel(gesture.from));
        }
        // A one-second drag set for 2.0 but first reached at 2.5 ends at 3.5.
        const double end = gesture.startSeconds + gesture.durationSeconds;
        // Being short of `end` implies a duration above zero, so the division below is sound.
        if (now < end) {
            const float t = static_cast<float>((now - gesture.startSeconds) / gesture.durationSeconds);
            _input.FeedPointerMove(ToPixel(glm::mix(gesture.from, gesture.to, t)));
            return;
        }
        _input.FeedPointerMove(ToPixel(gesture.to));
        _input.FeedPointerUp(ToPixel(gesture.to));
        _gestures.pop_front();
    }
}

Vec2 ScriptedInput::ToPixel(Vec2 viewportPoint) const
{
    return viewportPoint * Vec2(static_cast<float>(_input.ScreenWidth()), static_cast<float>(_input.ScreenHeight()));
}

} // namespace Quillmont::Engine
