/*
 * Checks which loggers LogManager hands out and where their messages end up, read back through a
 * recorder of platform log notifications. Messages written on the main thread are expected in the
 * recorder at once, while those from a worker thread wait until PlatformLog::DispatchPending runs
 * on the main thread. Dispose cuts off loggers handed out earlier, and a later request yields a
 * working one again. The threaded test combines both rules and checks them per worker by sequence
 * number.
 */
#include "PlatformLogFixture.h"
#include "ThreadGroup.h"

#include "core/log/LogManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Sample {
// Only the name is used. It sits in a nested namespace so that the test can show the qualifiers
// being dropped from the category.
class LevelsController {};
} // namespace Quillmont::PulpBlitz::Game::Sample

namespace Quillmont::Tools {
namespace {

using Engine::ELogType;
using Engine::PlatformLog;
using Engine::Testing::NotificationRecorder;

class LogManagerTest : public Engine::Testing::PlatformLogFixture {};

TEST_F(LogManagerTest, GlobalLoggerWritesEveryLevelToThePlatformLogWithTypedArguments)
{
    NotificationRecorder recorder;
    const Engine::Logger global = LogManager::Loggger();
    EXPECT_EQ(global.Category(), "Global");
    EXPECT_EQ(LogManager::logLevel, Engine::ELogLevel::TRACE);

    global.Trace("LevelsController -> SetLevelConfig -> levelIndex = {0}", 3);
    global.Debug("LevelItem -> SetActive -> value = {0}", false);
    LogManager::Loggger().Debug("LevelItem -> SetActive -> {0}", "Stage_1");
    global.Warning("speed = {0}", 0.1f);
    // The argument is only text in the message. It prints as "Exception", yet the notification is
    // expected as ERROR, because the type follows the level of the call.
    global.Critical("type = {0}", ELogType::EXCEPTION);

    EXPECT_EQ(recorder.Conditions(),
        (std::vector<std::string>{"LevelsController -> SetLevelConfig -> levelIndex = 3",
            "LevelItem -> SetActive -> value = False", "LevelItem -> SetActive -> Stage_1", "speed = 0.1",
            "type = Exception"}));
    // Stops the test on a wrong count, since the indexing below would otherwise read past the end
    // of the vector.
    ASSERT_EQ(recorder.received.size(), 5u);
    EXPECT_EQ(recorder.received[0].type, ELogType::LOG);
    EXPECT_EQ(recorder.received[1].type, ELogType::LOG);
    EXPECT_EQ(recorder.received[3].type, ELogType::WARNING);
    EXPECT_EQ(recorder.received[4].type, ELogType::ERROR);
}

TEST_F(LogManagerTest, CategoryLoggersAreNamedByStringOrByUnqualifiedClassName)
{
    EXPECT_EQ(LogManager::GetLogger("AdsController").Category(), "AdsController");
    EXPECT_EQ(LogManager::GetLogger<PulpBlitz::Game::Sample::LevelsController>().Category(), "LevelsController");

    NotificationRecorder recorder;
    LogManager::GetLogger<PulpBlitz::Game::Sample::LevelsController>().Information("ready");
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"ready"}));
}

TEST_F(LogManagerTest, DisposeSilencesLoggersHandedOutAndALaterUseStartsAfresh)
{
    NotificationRecorder recorder;
    const Engine::Logger before = LogManager::GetLogger("Before");
    const Engine::Logger globalBefore = LogManager::Loggger();
    LogManager::Dispose();
    // A second Dispose with nothing left to dispose must be harmless.
    LogManager::Dispose();

    before.Error("dropped");
    globalBefore.Error("dropped too");
    EXPECT_TRUE(recorder.received.empty());

    // Asks LogManager for a logger again instead of using globalBefore, which stays silent after
    // Dispose.
    LogManager::Loggger().Debug("teardown line {0}", 1);
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"teardown line 1"}));
}

TEST_F(LogManagerTest, WorkersLoggingWhileTheMainThreadDisposesLoseNothingBeforeAndWriteNothingAfter)
{
    constexpr int Workers = 4;
    // Must not exceed MostEach: a worker stops at MostEach until the dispose, so the main thread
    // would otherwise wait forever for a count that is never reached.
    constexpr int BeforeDispose = 200;
    // Kept below what the platform log queues for the main thread, so that it drops none.
    constexpr int MostEach = static_cast<int>(PlatformLog::MaxPendingMessages) / (2 * Workers);
    constexpr int AfterDispose = 20;
    NotificationRecorder recorder;
    std::array<std::atomic<int>, Workers> written{};
    // Set only after Dispose has returned, so a write made after reading true is certain to come
    // after the dispose.
    std::atomic<bool> disposed{false};
    {
        Quillmont::Testing::ThreadGroup workers(Workers, [&](int worker) {
            // Made on the workers, all at once, while the factory may not exist yet.
            const Engine::Logger own = LogManager::GetLogger("Worker " + std::to_string(worker));
            const Engine::Logger global = LogManager::Loggger();
            std::atomic<int>& count = written[static_cast<std::size_t>(worker)];
            // Even numbers go through the worker's own logger and odd ones through the global
            // logger, so one unbroken sequence proves both. The count is stored after the message
            // is written, so a count of 200 means that messages 0 to 199 were logged. A plain load
            // and store is enough because no other thread changes this counter.
            const auto write = [&] {
                const int n = count.load();
                (n % 2 == 0 ? own : global).Information("worker {0} {1}", worker, n);
                count.store(n + 1);
            };
            // Busy writing while the main thread disposes.
            while (!disposed.load() && count.load() < MostEach) {
                write();
            }
            // A worker that reached MostEach early waits here, so that its last writes also fall
            // after the dispose.
            while (!disposed.load()) {
                std::this_thread::yield();
            }
            for (int n = 0; n < AfterDispose; ++n) {
                write();
            }
        });
        // Dispatching inside the wait keeps emptying the queue while the workers fill it.
        while (!std::all_of(written.begin(), written.end(), [](const std::atomic<int>& n) { return n.load() >= BeforeDispose; })) {
            PlatformLog::DispatchPending();
        }
        LogManager::Dispose();
        disposed = true;
    }
    // Raises what was queued after the last pass of the loop, which may include messages needed to
    // reach BeforeDispose.
    PlatformLog::DispatchPending();

    // Messages of different workers interleave freely, so order is checked only within one worker.
    std::map<int, std::vector<int>> byWorker;
    for (const std::string& condition : recorder.Conditions()) {
        int worker = -1;
        int n = -1;
        ASSERT_EQ(std::sscanf(condition.c_str(), "worker %d %d", &worker, &n), 2) << condition;
        byWorker[worker].push_back(n);
    }
    for (int worker = 0; worker < Workers; ++worker) {
        const std::vector<int>& got = byWorker[worker];
        ASSERT_GE(got.size(), static_cast<std::size_t>(BeforeDispose)) << "worker " << worker;
        // The count includes the writes after the dispose, so a worker that counted 320 may have
        // at most 300 messages recorded. Fewer is allowed, because writes made while Dispose was
        // running may be dropped.
        EXPECT_LE(got.size() + AfterDispose, static_cast<std::size_t>(written[static_cast<std::size_t>(worker)].load()))
            << "worker " << worker << ": its loggers went on writing after Dispose";
        // Message n must sit at position n, so a gap, a duplicate or a swap fails here. Losses are
        // tolerated only at the end of the sequence.
        for (std::size_t n = 0; n < got.size(); ++n) {
            ASSERT_EQ(got[n], static_cast<int>(n)) << "worker " << worker << ": lost or out of order";
        }
    }
}

TEST_F(LogManagerTest, GlobalLoggerOnAWorkerThreadIsRaisedAtTheNextDispatch)
{
    NotificationRecorder recorder;
    std::thread worker([] { LogManager::Loggger().Debug("MeshSlicer -> Slice -> parts = {0}", 2); });
    worker.join();
    // The worker has been joined, so the message is already logged. An empty recorder shows that
    // it is waiting for the dispatch, not that it is late.
    EXPECT_TRUE(recorder.received.empty());
    PlatformLog::DispatchPending();
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"MeshSlicer -> Slice -> parts = 2"}));
}

} // namespace
} // namespace Quillmont::Tools
