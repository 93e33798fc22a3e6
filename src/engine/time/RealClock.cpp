#include "engine/time/RealClock.h"

#include <thread>

namespace Quillmont::Engine {

RealClock::RealClock()
    : _origin(std::chrono::steady_clock::now())
{
}

double RealClock::Now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
}

void RealClock::EndFrame(double targetFrameSeconds)
{
    if (targetFrameSeconds > 0.0) {
        const double wake = _lastFrameEnd + targetFrameSeconds;
        const double now = Now();
        if (wake > now) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wake - now));
        }
        // Do not try to catch up after a long stall; pace from where we are.
        _lastFrameEnd = std::max(wake, Now() - targetFrameSeconds);
    } else {
        _lastFrameEnd = Now();
    }
}

} // namespace Quillmont::Engine
