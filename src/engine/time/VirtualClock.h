#pragma once

#include "engine/time/IClock.h"

namespace Quillmont::Engine {

/// A clock that advances exactly `frameSeconds` per frame (default 1/60 s), as fast as the
/// machine can run. Tests may also advance it by hand.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0)
        : _frameSeconds(frameSeconds)
    {
    }
    [[nodiscard]] double Now() const override { return _now; }
    void EndFrame(double /*targetFrameSeconds*/) override { _now += _frameSeconds; }
    void Advance(double seconds) { _now += seconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    [[nodiscard]] double FrameSeconds() const { return _frameSeconds; }

private:
    double _frameSeconds;
    double _now = 0.0;
};

} // namespace Quillmont::Engine
