/*
 * Follows a logged message to its two destinations: the console, read through the fixture's
 * capture, and the onMessage notification, read through a NotificationRecorder. A message from the
 * main thread is raised inside the call, while one from another thread is printed at once but
 * waits in a bounded queue until the main thread calls DispatchPending. A handler hears only what
 * is raised while it is subscribed, and handlers run in the order they were added, so the place
 * where a test creates its recorder matters. The log is shared between tests, which is why
 * handlers are removed by hand and DroppedCount is compared with an earlier reading.
 */
#include "PlatformLogFixture.h"
#include "ThreadGroup.h"

#include "engine/log/PlatformLog.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::CaptureSink;
using Testing::NotificationRecorder;

class PlatformLogTest : public Testing::PlatformLogFixture {};

TEST_F(PlatformLogTest, EachTypeIsPrintedAtItsLevelUnalteredAndRaisedWithItsType)
{
    struct Case {
        ELogType type;
        spdlog::level::level_enum level;
    };
    // ASSERT and EXCEPTION are printed at the same level as ERROR, so only the type passed to the
    // notification tells the three apart.
    const Case cases[] = {
        {ELogType::LOG, spdlog::level::info},
        {ELogType::WARNING, spdlog::level::warn},
        {ELogType::ERROR, spdlog::level::err},
        {ELogType::ASSERT, spdlog::level::err},
        {ELogType::EXCEPTION, spdlog::level::err},
    };
    NotificationRecorder recorder;
    // Braces and a line break must come through as written: the text is not a format.
    const std::string text = "TimeScaleController -> Stop -> {0} {{}}\n second line";
    for (const Case& c : cases) {
        PlatformLog::Log(c.type, text);
    }
    const std::vector<CaptureSink::Line> lines = capture->Lines();
    // The sizes are asserted first because the loop below indexes both lists.
    ASSERT_EQ(lines.size(), std::size(cases));
    ASSERT_EQ(recorder.received.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(EnumName(cases[i].type));
        EXPECT_EQ(lines[i].level, cases[i].level);
        EXPECT_EQ(lines[i].text, text);
        EXPECT_EQ(recorder.received[i].condition, text);
        EXPECT_EQ(recorder.received[i].stackTrace, "");
        EXPECT_EQ(recorder.received[i].type, cases[i].type);
    }
}

TEST_F(PlatformLogTest, EngineCodeCallingSpdlogDirectlyReachesTheNotification)
{
    NotificationRecorder recorder;
    spdlog::trace("t {}", 1);
    spdlog::debug("d {}", 2);
    spdlog::info("i {}", 3);
    spdlog::warn("Routine not started: '{}'", "Boss");
    spdlog::error("e {}", 5);
    spdlog::critical("c {}", 6);
    ASSERT_EQ(recorder.received.size(), 6u);
    // Six levels fold into three types: trace, debug and info become LOG, and critical joins error
    // as ERROR.
    const ELogType expected[] = {ELogType::LOG, ELogType::LOG, ELogType::LOG, ELogType::WARNING, ELogType::ERROR,
        ELogType::ERROR};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(recorder.received[i].type, expected[i]) << recorder.received[i].condition;
    }
    // Handlers receive the finished text with its argument filled in, not the format string.
    EXPECT_EQ(recorder.received[3].condition, "Routine not started: 'Boss'");
}

TEST_F(PlatformLogTest, LogFormatFillsPlaceholdersWithTypedArguments)
{
    NotificationRecorder recorder;
    // The line break arrives as an argument and must be inserted as it is, without escaping.
    PlatformLog::LogFormat(ELogType::LOG, "AppInfoReader -> PrintData: {0}{1}", "\n", "genuine = True");
    PlatformLog::LogFormat(ELogType::LOG, "TimeScaleController -> Play -> _stopCount = {0}", 0);
    EXPECT_EQ(recorder.Conditions(),
        (std::vector<std::string>{"AppInfoReader -> PrintData: \ngenuine = True",
            "TimeScaleController -> Play -> _stopCount = 0"}));
}

TEST_F(PlatformLogTest, MainThreadMessageIsRaisedInsideTheCall)
{
    NotificationRecorder recorder;
    PlatformLog::Log(ELogType::WARNING, "now");
    ASSERT_EQ(recorder.received.size(), 1u);
    // The recorder notes the thread it is called on, which shows that the raise was not handed to
    // another one.
    EXPECT_EQ(recorder.received[0].thread, std::this_thread::get_id());
}

TEST_F(PlatformLogTest, OtherThreadMessagesWaitForDispatchPendingAndArriveOnTheMainThreadInOrder)
{
    NotificationRecorder recorder;
    std::thread worker([] {
        EXPECT_FALSE(PlatformLog::IsMainThread());
        PlatformLog::Log(ELogType::ERROR, "worker 1");
        // A direct spdlog call takes the same queue as Log, so the two keep their order.
        spdlog::warn("worker {}", 2);
    });
    // Joining first means both messages are already queued when the recorder is found empty, so
    // the check does not depend on timing.
    worker.join();

    EXPECT_TRUE(recorder.received.empty()) << "raised off the main thread or too early";
    EXPECT_EQ(capture->Texts(), (std::vector<std::string>{"worker 1", "worker 2"})) << "printed at once";

    PlatformLog::DispatchPending();
    ASSERT_EQ(recorder.Conditions(), (std::vector<std::string>{"worker 1", "worker 2"}));
    EXPECT_EQ(recorder.received[0].type, ELogType::ERROR);
    EXPECT_EQ(recorder.received[1].type, ELogType::WARNING);
    for (const auto& r : recorder.received) {
        EXPECT_EQ(r.thread, std::this_thread::get_id());
    }

    // A second pass over the queue must find nothing left.
    PlatformLog::DispatchPending();
    EXPECT_EQ(recorder.received.size(), 2u) << "a message is raised once";
}

TEST_F(PlatformLogTest, MessagesOfSeveralWorkersLoggedWhileTheMainThreadDispatchesArriveOnceThereInEachThreadsOrder)
{
    constexpr int Workers = 4;
    constexpr int MessagesEach = 300;
    NotificationRecorder recorder;
    // The count runs on across tests, so only its change means anything.
    const std::uint64_t droppedBefore = PlatformLog::DroppedCount();
    int mainMessages = 0;
    {
        Quillmont::Testing::ThreadGroup workers(Workers, [](int worker) {
            for (int n = 0; n < MessagesEach; ++n) {
                // Types alternate, even numbers as LOG and odd ones as WARNING, so messages of
                // both types share one queue and one order.
                PlatformLog::Log(n % 2 == 0 ? ELogType::LOG : ELogType::WARNING,
                    "worker " + std::to_string(worker) + " " + std::to_string(n));
            }
        });
        // Dispatching while the workers still log makes adding to the queue and emptying it
        // overlap. The number of main messages differs from run to run and may be 0, in which case
        // the main list is expected to be empty.
        while (!workers.Finished()) {
            PlatformLog::Log(ELogType::LOG, "main " + std::to_string(mainMessages++));
            PlatformLog::DispatchPending();
        }
    }
    // Picks up what was queued after the last dispatch inside the loop.
    PlatformLog::DispatchPending();

    // Each source's messages, in the order they were raised.
    std::map<std::string, std::vector<int>> bySource;
    for (const auto& r : recorder.received) {
        EXPECT_EQ(r.thread, std::this_thread::get_id()) << r.condition;
        // Splits at the last space: "worker 2 17" gives source "worker 2" and number 17, and "main
        // 5" gives "main" and 5.
        const std::size_t space = r.condition.rfind(' ');
        bySource[r.condition.substr(0, space)].push_back(std::stoi(r.condition.substr(space + 1)));
    }
    // Gives 0, 1, 2 and so on up to count - 1. Comparing whole lists catches a lost, repeated or
    // reordered message in one check.
    const auto counting = [](int count) {
        std::vector<int> numbers(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            numbers[static_cast<std::size_t>(n)] = n;
        }
        return numbers;
    };
    for (int worker = 0; worker < Workers; ++worker) {
        EXPECT_EQ(bySource["worker " + std::to_string(worker)], counting(MessagesEach)) << "worker " << worker;
    }
    EXPECT_EQ(bySource["main"], counting(mainMessages));
    // If no dispatch falls in between, up to 4 x 300 = 1200 messages wait at once, so a
    // MaxPendingMessages below that could make this fail.
    EXPECT_EQ(PlatformLog::DroppedCount(), droppedBefore);
    EXPECT_EQ(capture->Lines().size(), recorder.received.size()) << "every message is printed too";
}

TEST_F(PlatformLogTest, DispatchPendingFromAnotherThreadDoesNothing)
{
    NotificationRecorder recorder;
    std::thread worker([] {
        PlatformLog::Log(ELogType::LOG, "queued");
        // Called on the worker, this must neither raise the message nor discard it: the main
        // thread's call below still delivers it.
        PlatformLog::DispatchPending();
    });
    worker.join();
    EXPECT_TRUE(recorder.received.empty());
    PlatformLog::DispatchPending();
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"queued"}));
}

TEST_F(PlatformLogTest, NothingLoggedBeforeSubscribingIsReplayed)
{
    PlatformLog::Log(ELogType::ERROR, "start-up, main thread");
    // The main thread's message is raised at once to nobody, but this one waits in the queue, and
    // it is the dispatch below that uses it up.
    std::thread worker([] { PlatformLog::Log(ELogType::ERROR, "start-up, worker"); });
    worker.join();
    PlatformLog::DispatchPending(); // the frame passes before anyone listens

    NotificationRecorder recorder;
    PlatformLog::DispatchPending();
    EXPECT_TRUE(recorder.received.empty());

    PlatformLog::Log(ELogType::LOG, "after");
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"after"}));
}

TEST_F(PlatformLogTest, InstallingAgainDoesNotDoubleTheMessages)
{
    PlatformLog::Install();
    PlatformLog::Install();
    NotificationRecorder recorder;
    // Installing twice could double the printing or the raising, so both are counted.
    PlatformLog::Log(ELogType::LOG, "once");
    EXPECT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(capture->Lines().size(), 1u);
}

TEST_F(PlatformLogTest, AHandlerThatLogsForEveryMessageDoesNotLoopForever)
{
    // Answers every message, its own included, so nothing in the handler itself would ever end the
    // chain.
    const EventToken echo = PlatformLog::onMessage.Add(
        [](const std::string& condition, const std::string&, ELogType) { PlatformLog::Log(ELogType::LOG, "echo: " + condition); });
    NotificationRecorder recorder;
    const std::uint64_t droppedBefore = PlatformLog::DroppedCount();

    // Raising "first" makes the handler log "echo: first", which is raised in turn. The handler
    // then logs "echo: echo: first", and that one is printed and counted as dropped but not
    // raised.
    PlatformLog::Log(ELogType::ERROR, "first");

    // onMessage outlives the test, so a handler left behind would also answer the messages of
    // later tests.
    PlatformLog::onMessage.Remove(echo);
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"first", "echo: first"}));
    EXPECT_EQ(PlatformLog::DroppedCount(), droppedBefore + 1) << "the echo of the echo is not raised";
    EXPECT_EQ(capture->Texts(), (std::vector<std::string>{"first", "echo: first", "echo: echo: first"}))
        << "it is still printed";
}

TEST_F(PlatformLogTest, AMessageLoggedByAHandlerIsRaisedAfterTheCurrentOneReachedEveryHandler)
{
    const EventToken forwarder = PlatformLog::onMessage.Add([](const std::string& condition, const std::string&, ELogType type) {
        // The forwarded message is a LOG, so the handler does not answer itself and no message has
        // to be dropped.
        if (type == ELogType::ERROR) {
            PlatformLog::Log(ELogType::LOG, "forwarded " + condition);
        }
    });
    NotificationRecorder later; // subscribed after the forwarder
    PlatformLog::Log(ELogType::ERROR, "boom");
    // The same exchange again through the queue, since a raise from DispatchPending must keep the
    // order that a direct raise keeps.
    std::thread worker([] { PlatformLog::Log(ELogType::ERROR, "worker boom"); });
    worker.join();
    PlatformLog::DispatchPending();
    PlatformLog::onMessage.Remove(forwarder);

    // Raised on the spot, "forwarded boom" would reach this later subscriber before "boom" itself.
    EXPECT_EQ(later.Conditions(),
        (std::vector<std::string>{"boom", "forwarded boom", "worker boom", "forwarded worker boom"}));
}

TEST_F(PlatformLogTest, AThrowingHandlerIsReportedAndTheOtherMessagesStillArrive)
{
    // Throws for one text only, so the report of the failure passes through this same handler
    // without failing again.
    const EventToken thrower = PlatformLog::onMessage.Add([](const std::string& condition, const std::string&, ELogType) {
        if (condition == "bad") {
            throw std::runtime_error("handler failed");
        }
    });
    NotificationRecorder recorder;
    std::thread worker([] {
        PlatformLog::Log(ELogType::LOG, "bad");
        PlatformLog::Log(ELogType::LOG, "good");
    });
    worker.join();

    // The exception must stay inside the dispatch. If it escaped, "good" would be left undelivered
    // behind "bad".
    EXPECT_NO_THROW(PlatformLog::DispatchPending());
    PlatformLog::onMessage.Remove(thrower);
    // The recorder comes after the thrower, so it misses "bad" itself but hears about it.
    EXPECT_EQ(recorder.Conditions(),
        (std::vector<std::string>{"A log message handler threw: handler failed", "good"}));
    EXPECT_EQ(recorder.received[0].type, ELogType::ERROR);
}

TEST_F(PlatformLogTest, QueueFromOtherThreadsIsBounded)
{
    NotificationRecorder recorder;
    const std::uint64_t droppedBefore = PlatformLog::DroppedCount();
    constexpr std::size_t extra = 5;
    std::thread worker([] {
        // The main thread does not dispatch meanwhile, so the queue fills up and the last 5
        // messages find no room.
        for (std::size_t i = 0; i < PlatformLog::MaxPendingMessages + extra; ++i) {
            PlatformLog::Log(ELogType::LOG, "spam");
        }
    });
    worker.join();
    PlatformLog::DispatchPending();
    EXPECT_EQ(recorder.received.size(), PlatformLog::MaxPendingMessages);
    // A full queue costs only the notification: each message turned away is counted here, and
    // still printed as checked below.
    EXPECT_EQ(PlatformLog::DroppedCount(), droppedBefore + extra);
    EXPECT_EQ(capture->Lines().size(), PlatformLog::MaxPendingMessages + extra) << "all are printed";
}

TEST_F(PlatformLogTest, MinimumLevelFiltersTheConsoleButNotTheNotification)
{
    NotificationRecorder recorder;
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("warn"));
    PlatformLog::Log(ELogType::LOG, "info line");
    PlatformLog::Log(ELogType::WARNING, "warn line");
    PlatformLog::Log(ELogType::EXCEPTION, "exception line");
    EXPECT_EQ(capture->Texts(), (std::vector<std::string>{"warn line", "exception line"}));
    EXPECT_EQ(recorder.Conditions(), (std::vector<std::string>{"info line", "warn line", "exception line"}));

    // Even "off" silences the console alone: its count stays at 2 while the notification's rises
    // from 3 to 4.
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("off"));
    PlatformLog::Log(ELogType::ERROR, "silent");
    EXPECT_EQ(capture->Lines().size(), 2u);
    EXPECT_EQ(recorder.received.size(), 4u);
}

TEST_F(PlatformLogTest, MinimumLevelAcceptsOnlyTheCommandLineNames)
{
    for (const char* name : {"trace", "debug", "info", "warn", "error", "off"}) {
        EXPECT_TRUE(PlatformLog::SetMinimumLevel(name)) << name;
    }
    // The loop above ended at "off". Starting again from "error" means that a rejected name which
    // lowered the level would let the warning below through.
    ASSERT_TRUE(PlatformLog::SetMinimumLevel("error"));
    // Names must match exactly, so a capital or a trailing space is refused. "warning" and
    // "critical" are spdlog's own level names, yet they are not accepted here either.
    for (const char* name : {"", "verbose", "INFO", "warning", "critical", "info "}) {
        EXPECT_FALSE(PlatformLog::SetMinimumLevel(name)) << name;
    }
    PlatformLog::Log(ELogType::WARNING, "still filtered at error");
    EXPECT_TRUE(capture->Lines().empty()) << "a rejected name changes nothing";
}

} // namespace
} // namespace Quillmont::Engine
