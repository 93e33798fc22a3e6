/*
 * Splits wall time between sections kept on a stack and turns it into a report. Each change of
 * state first credits the time run so far to the innermost section, then moves the stack or the
 * frame flag, so no stretch is counted twice. Sections run outside a frame go to totals of their
 * own, and each frame's length is kept for the percentiles.
 */
#include "engine/time/FrameProfiler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quillmont::Engine {

thread_local FrameProfiler* FrameProfiler::_current = nullptr;

namespace {

double SecondsBetween(FrameProfiler::Clock::time_point from, FrameProfiler::Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double Milliseconds(double seconds)
{
    return seconds * 1000.0;
}

} // namespace

FrameProfiler::~FrameProfiler()
{
    if (_current == this) {
        _current = nullptr;
    }
}

void FrameProfiler::BeginFrameAt(Clock::time_point now)
{
    // Sections still open from between frames count from here as frame time.
    CreditUntil(now);
    _inFrame = true;
    _frameStart = now;
    _otherSince = now;
}

void FrameProfiler::EndFrameAt(Clock::time_point now)
{
    if (!_inFrame) {
        return;
    }
    // Credited while `_inFrame` still holds, or the last stretch would go to the totals outside
    // frames.
    CreditUntil(now);
    _inFrame = false;
    _frameSeconds.push_back(SecondsBetween(_frameStart, now));
}

void FrameProfiler::EnterAt(EProfileSection section, Clock::time_point now)
{
    CreditUntil(now);
    _open.push_back({section, now});
}

void FrameProfiler::LeaveAt(Clock::time_point now)
{
    if (_open.empty()) {
        return;
    }
    CreditUntil(now);
    _open.pop_back();
    if (!_open.empty()) {
        // The outer section's count restarts here, so the time of the inner one is not added to
        // it.
        _open.back().since = now;
    } else {
        _otherSince = now;
    }
}

void FrameProfiler::CreditUntil(Clock::time_point now)
{
    // A section entered at 0, with another inside it from 2 to 5, and left at 6 gets 2 + 1 = 3
    // seconds; the inner one gets 3. With nothing open, time counts as `OTHER` only inside a
    // frame.
    if (!_open.empty()) {
        Open& innermost = _open.back();
        const double seconds = SecondsBetween(innermost.since, now);
        const auto index = static_cast<std::size_t>(innermost.section);
        (_inFrame ? _sectionSeconds : _outsideFrameSeconds)[index] += seconds;
        innermost.since = now;
    } else if (_inFrame) {
        _sectionSeconds[static_cast<std::size_t>(EProfileSection::OTHER)] += SecondsBetween(_otherSince, now);
        _otherSince = now;
    }
}

double FrameProfiler::FramePercentileSeconds(double fraction) const
{
    if (_frameSeconds.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = _frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // Ten frames at 0.95 give ceil(9.5) = 10, the last of the sorted times. A fraction of 0 gives
    // rank 0, which the clamp lifts to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

nlohmann::ordered_json FrameProfiler::Report() const
{
    const double total = std::accumulate(_frameSeconds.begin(), _frameSeconds.end(), 0.0);
    const auto frames = static_cast<double>(_frameSeconds.size());
    nlohmann::ordered_json report;
    report["frames"] = _frameSeconds.size();
    report["frameMs"] = {
        {"mean", frames > 0.0 ? Milliseconds(total / frames) : 0.0},
        {"p50", Milliseconds(FramePercentileSeconds(0.50))},
        {"p95", Milliseconds(FramePercentileSeconds(0.95))},
        {"p99", Milliseconds(FramePercentileSeconds(0.99))},
        {"max", Milliseconds(FramePercentileSeconds(1.0))},
    };
    nlohmann::ordered_json systems = nlohmann::ordered_json::object();
    // With no frames the averages and shares are reported as 0 instead of dividing by zero.
    for (std::size_t i = 0; i < ProfileSectionCount; ++i) {
        nlohmann::ordered_json entry = {
            {"totalMs", Milliseconds(_sectionSeconds[i])},
            {"msPerFrame", frames > 0.0 ? Milliseconds(_sectionSeconds[i] / frames) : 0.0},
            {"share", total > 0.0 ? _sectionSeconds[i] / total : 0.0},
        };
        // Start-up work (the first scene's loads) happens before the first frame.
        if (_outsideFrameSeconds[i] > 0.0) {
            entry["outsideFramesMs"] = Milliseconds(_outsideFrameSeconds[i]);
        }
        systems[std::string(ProfileSectionNames[i])] = std::move(entry);
    }
    report["systems"] = std::move(systems);
    return report;
}

} // namespace Quillmont::Engine
