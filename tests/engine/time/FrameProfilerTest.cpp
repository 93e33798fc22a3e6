/*
 * Drives FrameProfiler through frames and nested sections and checks how time is split among
 * systems, how frame lengths are ranked, and which thread a scope reports to. The first three
 * tests pass hand-made moments to the ...At calls, so no real clock is involved. The last one uses
 * BeginFrame, EndFrame and ProfileScope, and so checks just counts and zeros, which don't depend
 * on how fast the machine runs.
 */
#include "engine/time/FrameProfiler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace Quillmont::Engine {
namespace {

using Clock = FrameProfiler::Clock;
using std::chrono::milliseconds;

/// Moments on a made-up timeline, so the sums are exact.
Clock::time_point At(int ms)
{
    return Clock::time_point(milliseconds(ms));
}

double Ms(double seconds)
{
    return seconds * 1000.0;
}

TEST(FrameProfiler, ANestedSectionCountsOnlyForItselfAndTheGapsCountAsOther)
{
    // Each moment goes to the innermost open section. OTHER gets 0-2, SCRIPTS 2-5, ASSET_LOADS
    // 5-6, AUDIO 6-9, ASSET_LOADS again 9-11, SCRIPTS 11-12 and OTHER 12-20. The shares 4 + 3 + 3
    // + 10 add up to the 20 ms frame.
    FrameProfiler profiler;
    profiler.BeginFrameAt(At(0));
    profiler.EnterAt(EProfileSection::SCRIPTS, At(2));
    profiler.EnterAt(EProfileSection::ASSET_LOADS, At(5));
    profiler.EnterAt(EProfileSection::AUDIO, At(6));
    profiler.LeaveAt(At(9));
    profiler.LeaveAt(At(11));
    profiler.LeaveAt(At(12));
    profiler.EndFrameAt(At(20));

    EXPECT_DOUBLE_EQ(Ms(profiler.SectionSeconds(EProfileSection::SCRIPTS)), 3.0 + 1.0);
    EXPECT_DOUBLE_EQ(Ms(profiler.SectionSeconds(EProfileSection::ASSET_LOADS)), 1.0 + 2.0);
    EXPECT_DOUBLE_EQ(Ms(profiler.SectionSeconds(EProfileSection::AUDIO)), 3.0);
    EXPECT_DOUBLE_EQ(Ms(profiler.SectionSeconds(EProfileSection::OTHER)), 2.0 + 8.0);
    EXPECT_EQ(profiler.FrameCount(), 1);
    EXPECT_DOUBLE_EQ(Ms(profiler.FramePercentileSeconds(1.0)), 20.0);
}

TEST(FrameProfiler, WorkBetweenFramesIsKeptOutOfTheFramesShares)
{
    FrameProfiler profiler;
    // A start-up load before the first frame, and a stray leave with nothing open.
    profiler.EnterAt(EProfileSection::ASSET_LOADS, At(0));
    profiler.LeaveAt(At(50));
    profiler.LeaveAt(At(51));
    profiler.BeginFrameAt(At(100));
    profiler.EnterAt(EProfileSection::PHYSICS, At(100));
    profiler.LeaveAt(At(104));
    profiler.EndFrameAt(At(110));
    // Between frames nothing open is not OTHER either.
    profiler.BeginFrameAt(At(200));
    profiler.EndFrameAt(At(210));

    EXPECT_DOUBLE_EQ(profiler.SectionSeconds(EProfileSection::ASSET_LOADS), 0.0);
    // The first frame leaves 104-110 unclaimed and the second is 200-210 with nothing open. The 90
    // ms between them belong to no frame and must not show up here.
    EXPECT_DOUBLE_EQ(Ms(profiler.SectionSeconds(EProfileSection::OTHER)), 6.0 + 10.0);

    const nlohmann::ordered_json report = profiler.Report();
    EXPECT_EQ(report["frames"], 2);
    EXPECT_DOUBLE_EQ(report["systems"]["assetLoads"]["outsideFramesMs"].get<double>(), 50.0);
    // Shares divide by the time inside frames, 10 + 10 = 20 ms, and not by the 210 ms of the whole
    // timeline. The per-frame figure spreads the 4 ms over both frames, though physics ran in just
    // one.
    EXPECT_DOUBLE_EQ(report["systems"]["physics"]["share"].get<double>(), 4.0 / 20.0);
    EXPECT_DOUBLE_EQ(report["systems"]["physics"]["msPerFrame"].get<double>(), 2.0);
    EXPECT_FALSE(report["systems"]["physics"].contains("outsideFramesMs"));
    double shares = 0.0;
    for (const auto& [name, system] : report["systems"].items()) {
        shares += system["share"].get<double>();
    }
    EXPECT_NEAR(shares, 1.0, 1e-12) << "every moment of a frame belongs to exactly one system";
}

TEST(FrameProfiler, PercentilesAreNearestRankOverTheFrames)
{
    FrameProfiler profiler;
    EXPECT_EQ(profiler.FramePercentileSeconds(0.99), 0.0) << "no frames";
    // Frames of 1..100 ms, measured out of order.
    int now = 0;
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so i * 37 % 100 hits each of 0..99 once. The lengths start
        // 1, 38, 75, 12 and cover 1..100 without repeats, which makes the p-th percentile p ms and
        // the mean 50.5 ms.
        const int length = (i * 37) % 100 + 1;
        profiler.BeginFrameAt(At(now));
        now += length;
        profiler.EndFrameAt(At(now));
    }
    const struct {
        double fraction;
        // With 100 frames, 0.95 picks the 95th shortest. Fraction 0 still picks the shortest
        // frame, and a fraction past 1 is held at the longest.
        double ms;
    } cases[] = {{0.0, 1.0}, {0.5, 50.0}, {0.95, 95.0}, {0.99, 99.0}, {1.0, 100.0}, {2.0, 100.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Ms(profiler.FramePercentileSeconds(c.fraction)), c.ms) << c.fraction;
    }
    const nlohmann::ordered_json report = profiler.Report();
    EXPECT_DOUBLE_EQ(report["frameMs"]["p99"].get<double>(), 99.0);
    EXPECT_DOUBLE_EQ(report["frameMs"]["max"].get<double>(), 100.0);
    EXPECT_DOUBLE_EQ(report["frameMs"]["mean"].get<double>(), 50.5);
}

TEST(FrameProfiler, AScopeReportsOnlyOnTheThreadThatMadeItCurrent)
{
    FrameProfiler profiler;
    FrameProfiler::SetCurrent(&profiler);
    profiler.BeginFrame();
    // A worker reading a load must not touch the main thread's profiler.
    std::thread worker([] {
        EXPECT_EQ(FrameProfiler::Current(), nullptr);
        const ProfileScope scope(EProfileSection::ASSET_LOADS);
    });
    // Joining here makes sure the worker's scope has opened and closed while the frame is still
    // running, so a leak into this profiler would show as ASSET_LOADS time.
    worker.join();
    {
        const ProfileScope scope(EProfileSection::RENDER);
    }
    profiler.EndFrame();
    // The profiler is a local, so the current pointer has to be cleared before the test returns or
    // it would dangle.
    FrameProfiler::SetCurrent(nullptr);
    EXPECT_EQ(profiler.SectionSeconds(EProfileSection::ASSET_LOADS), 0.0);
    EXPECT_EQ(profiler.FrameCount(), 1);
}

} // namespace
} // namespace Quillmont::Engine
