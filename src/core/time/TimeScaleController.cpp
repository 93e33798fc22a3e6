/*
 * Puts a counted pause on top of the engine's global time settings. The first `Stop` saves the
 * current scale and sets it to zero, further ones only count, and the `Play` that releases the
 * last one restores the saved scale.
 */
#include "core/time/TimeScaleController.h"

#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Tools {

TimeScaleController::TimeScaleController()
    : _defaultTimeScale(Engine::Time::Current().TimeScale())
    , _defaultFixedDeltaTime(Engine::Time::Current().FixedDeltaTime())
{
}

float TimeScaleController::GetTimeScale() const
{
    return Engine::Time::Current().TimeScale();
}

float TimeScaleController::GetFixedDeltaTime() const
{
    return Engine::Time::Current().FixedDeltaTime();
}

void TimeScaleController::SetTimeScale(float value)
{
    Engine::Time::Current().SetTimeScale(value);
}

void TimeScaleController::SetFixedDeltaTime(float value)
{
    Engine::Time::Current().SetFixedDeltaTime(value);
}

void TimeScaleController::Stop(bool /*force*/)
{
    spdlog::info("TimeScaleController -> Stop -> _stopCount = {}", _stopCount);
    if (_stopCount == 0) {
        _stopTimeScale = GetTimeScale();
        SetTimeScale(0.0f);
        _stopCount = 1;
    } else {
        // Saving the scale again here would store 0, and the last `Play` would leave time frozen.
        ++_stopCount;
    }
}

void TimeScaleController::Play(bool /*force*/)
{
    spdlog::info("TimeScaleController -> Play -> _stopCount = {}", _stopCount);
    --_stopCount;
    if (_stopCount < 0) {
        // With a negative count the next `Stop` would only count up and not pause.
        _stopCount = 0;
        SetTimeScale(_stopTimeScale);
    } else if (_stopCount == 0) {
        SetTimeScale(_stopTimeScale);
    }
}

} // namespace Quillmont::Tools
