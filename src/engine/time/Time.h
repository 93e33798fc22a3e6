#pragma once

#include <cstdint>

namespace Quillmont::Engine {

/// The frame's time values. Written only by the player loop; read by everyone.
/// Inside a physics step `DeltaTime()` is the step length.
class Time {
public:
    /// The time of the running engine; set by the runtime (and by test fixtures).
    static Time& Current();
    static void SetCurrent(Time* time) { _current = time; }
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static Time* TryCurrent() { return _current; }

    /// Scaled seconds of this frame (the step length inside a physics step).
    [[nodiscard]] float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    /// Real seconds of this frame, clamped to `MaximumDeltaTime()`.
    [[nodiscard]] float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Physics step in scaled seconds (default 0.02); may change every frame.
    [[nodiscard]] float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    /// Global time scale, >= 0 (default 1). Applies from the next frame.
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    /// Scaled seconds since start (physics time inside a physics step).
    [[nodiscard]] double GameTime() const { return _inFixedStep ? _fixedTime : _time; }
    [[nodiscard]] double FrameTime() const { return _time; }
    [[nodiscard]] double FixedTime() const { return _fixedTime; }
    [[nodiscard]] double UnscaledTime() const { return _unscaledTime; }
    /// Real seconds of the current frame before clamping (for pacing and reports).
    [[nodiscard]] double RealTime() const { return _realTime; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }
    [[nodiscard]] bool InFixedStep() const { return _inFixedStep; }
    /// Frames per second the loop paces to (0: as fast as possible).
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    /// Most real seconds one frame may count; longer stalls slow the game down instead.
    [[nodiscard]] static constexpr float MaximumDeltaTime() { return 1.0f / 3.0f; }
    /// Local wall-clock time in seconds since the epoch.
    [[nodiscard]] static double LocalNow();

    // Written by the player loop.
    void BeginFrame(double realNow);
    void BeginFixedStep(float step);
    void EndFixedStep();

private:
    static Time* _current;

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 0.02f;
    float _timeScale = 1.0f;
    float _pendingTimeScale = 1.0f;
    double _time = 0.0;
    double _fixedTime = 0.0;
    double _unscaledTime = 0.0;
    double _realTime = 0.0;
    double _lastRealNow = -1.0;
    std::int64_t _frameCount = 0;
    int _targetFrameRate = 0;
    bool _inFixedStep = false;
};

} // namespace Quillmont::Engine
