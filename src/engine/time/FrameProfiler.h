#pragma once

#include "engine/time/EProfileSection.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Quillmont::Engine {

/// Wall time of each frame and of each section inside it, over a run. A frame is measured from
/// its first hook to the end of its work, before the loop waits to pace the next one. Sections
/// nest: a section opened inside another (an asset loaded from a component's update) counts
/// only for itself, and the outer one keeps the rest. Time outside every open section of a
/// frame counts as `OTHER`. Current on the thread that set it alone (the main thread), so work
/// a worker runs (a load read off the main thread) is never counted into it.
class FrameProfiler {
public:
    using Clock = std::chrono::steady_clock;

    FrameProfiler() = default;
    ~FrameProfiler();
    FrameProfiler(const FrameProfiler&) = delete;
    FrameProfiler& operator=(const FrameProfiler&) = delete;

    /// The profiler sections report to, or nullptr when nothing is profiled.
    static FrameProfiler* Current() { return _current; }
    /// Makes `profiler` (or none) current.
    static void SetCurrent(FrameProfiler* profiler) { _current = profiler; }

    void BeginFrame() { BeginFrameAt(Clock::now()); }
    void EndFrame() { EndFrameAt(Clock::now()); }
    void Enter(EProfileSection section) { EnterAt(section, Clock::now()); }
    void Leave() { LeaveAt(Clock::now()); }

    /// The same with the moment given, for tests.
    void BeginFrameAt(Clock::time_point now);
    void EndFrameAt(Clock::time_point now);
    void EnterAt(EProfileSection section, Clock::time_point now);
    /// Closes the innermost open section; nothing when none is open.
    void LeaveAt(Clock::time_point now);

    [[nodiscard]] std::int64_t FrameCount() const { return static_cast<std::int64_t>(_frameSeconds.size()); }
    /// Seconds spent in `section` inside the frames ended so far.
    [[nodiscard]] double SectionSeconds(EProfileSection section) const
    {
        return _sectionSeconds[static_cast<std::size_t>(section)];
    }
    /// The frame time at or below which `fraction` (0 to 1) of the frames fall, nearest rank;
    /// 0 with no frames.
    [[nodiscard]] double FramePercentileSeconds(double fraction) const;

    /// {"frames", "frameMs": {"mean", "p50", "p95", "p99", "max"}, "systems": {name: {"totalMs",
    /// "msPerFrame", "share", "outsideFramesMs" when some ran between frames}}}, share being the
    /// part of the frames' total time.
    [[nodiscard]] nlohmann::ordered_json Report() const;

private:
    struct Open {
        EProfileSection section;
        Clock::time_point since;
    };
    /// Credits the time from the innermost open section's `since` (or the frame's) to `now`
    /// to that section, and restarts its count at `now`.
    void CreditUntil(Clock::time_point now);

    static thread_local FrameProfiler* _current;

    std::vector<double> _frameSeconds;
    std::array<double, ProfileSectionCount> _sectionSeconds{};
    /// Sections run between frames (start-up loads), kept apart so frame shares add up.
    std::array<double, ProfileSectionCount> _outsideFrameSeconds{};
    std::vector<Open> _open;
    bool _inFrame = false;
    Clock::time_point _frameStart;
    /// Where time not inside a section began to count, as `OTHER`.
    Clock::time_point _otherSince;
};

/// Opens `section` of the current profiler for its lifetime; nothing when none is current.
class ProfileScope {
public:
    explicit ProfileScope(EProfileSection section)
        : _profiler(FrameProfiler::Current())
    {
        if (_profiler != nullptr) {
            _profiler->Enter(section);
        }
    }
    ~ProfileScope()
    {
        if (_profiler != nullptr) {
            _profiler->Leave();
        }
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    FrameProfiler* _profiler;
};

} // namespace Quillmont::Engine
