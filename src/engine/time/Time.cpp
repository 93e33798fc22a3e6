#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace Quillmont::Engine {

Time* Time::_current = nullptr;

Time& Time::Current()
{
    assert(_current != nullptr && "No time source is running");
    return *_current;
}

void Time::SetFixedDeltaTime(float seconds)
{
    // A zero or negative step would make the accumulator loop forever.
    _fixedDeltaTime = std::max(seconds, 1e-4f);
}

void Time::SetTimeScale(float scale)
{
    _pendingTimeScale = std::max(scale, 0.0f);
    // Reads within this frame see the new value; the frame's delta keeps the old one.
    _timeScale = _pendingTimeScale;
}

double Time::LocalNow()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(double realNow)
{
    const double real = _lastRealNow < 0.0 ? 0.0 : realNow - _lastRealNow;
    _lastRealNow = realNow;
    _realTime = real;
    _unscaledDeltaTime = std::min(static_cast<float>(real), MaximumDeltaTime());
    _timeScale = _pendingTimeScale;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += _unscaledDeltaTime;
    ++_frameCount;
}

void Time::BeginFixedStep(float step)
{
    _inFixedStep = true;
    _fixedTime += step;
}

void Time::EndFixedStep()
{
    _inFixedStep = false;
}

} // namespace Quillmont::Engine
