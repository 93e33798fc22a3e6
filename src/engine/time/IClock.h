#pragma once

namespace Quillmont::Engine {

/// Where real time comes from. The window uses the machine's clock; headless runs and tests
/// use a virtual clock that advances a fixed amount per frame, so runs are repeatable.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since an arbitrary origin; never decreases.
    [[nodiscard]] virtual double Now() const = 0;
    /// Called once per frame after the frame's work; a virtual clock advances here, a real
    /// clock sleeps to pace the frame to `targetFrameSeconds` (0: no pacing).
    virtual void EndFrame(double targetFrameSeconds) = 0;
};

} // namespace Quillmont::Engine
