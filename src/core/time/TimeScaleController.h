#pragma once

#include "core/singletons/ContainerSingleton.h"

namespace Quillmont::Tools {

/// A counted stop/play switch over the global time scale: time runs again only when every
/// stop has been released, at the scale in force at the first stop.
class TimeScaleController : public ContainerSingleton<TimeScaleController> {
public:
    TimeScaleController();

    [[nodiscard]] float GetDefaultTimeScale() const { return _defaultTimeScale; }
    [[nodiscard]] float GetDefaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }
    [[nodiscard]] float GetTimeScale() const;
    [[nodiscard]] float GetFixedDeltaTime() const;
    void SetTimeScale(float value);
    void SetFixedDeltaTime(float value);

    /// `force` has no effect; kept for callers that pass it.
    void Stop(bool force = false);
    void Play(bool force = false);
    [[nodiscard]] int GetStopCount() const { return _stopCount; }

private:
    float _defaultTimeScale;
    float _defaultFixedDeltaTime;
    int _stopCount = 0;
    float _stopTimeScale = 1.0f;
};

} // namespace Quillmont::Tools
