#pragma once

#include "engine/time/IClock.h"

#include <chrono>

namespace Quillmont::Engine {

/// The machine's steady clock, pacing frames by sleeping.
class RealClock final : public IClock {
public:
    RealClock();
    [[nodiscard]] double Now() const override;
    void EndFrame(double targetFrameSeconds) override;

private:
    std::chrono::steady_clock::time_point _origin;
    double _lastFrameEnd = 0.0;
};

} // namespace Quillmont::Engine
