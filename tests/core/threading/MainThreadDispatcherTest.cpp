/*
 * Checks the queue that hands work from other threads to the main thread. Actions go in through
 * Enqueue, or through EnqueueAsync when the caller wants a future, and the tests drain them by
 * running engine frames on the test's own thread, which plays the main thread. Nothing runs until
 * a frame does, so each test has to queue first, run frames next and look at the results last. The
 * later tests queue from several threads while frames are running, and close with one in which an
 * action itself waits for another thread.
 */
#include "EngineFixture.h"
#include "ThreadGroup.h"

#include "core/threading/MainThreadDispatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Quillmont::Tools {
namespace {

class MainThreadDispatcherTest : public Engine::Testing::EngineFixture {};

TEST_F(MainThreadDispatcherTest, WorkerActionRunsOnTheMainThreadNextFrame)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { dispatcher.Enqueue([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // A default thread id stands for no thread, so this shows that Enqueue only stored the action.
    // The join above makes the read well ordered after everything the worker did.
    EXPECT_EQ(ranOn, std::thread::id());
    RunFrames(1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedByAnActionRunInTheSameFrame)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::vector<int> order;
    // The action that pushes 3 is queued while 1 runs, when 2 is already waiting, so it lands
    // behind 2 and one frame gives 1, 2, 3.
    dispatcher.Enqueue([&] {
        order.push_back(1);
        dispatcher.Enqueue([&] { order.push_back(3); });
    });
    dispatcher.Enqueue([&] { order.push_back(2); });
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, FailingAsyncActionFailsItsTaskAndOthersStillRun)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    // The exception travels in the future: RunFrames returns normally and the second action still
    // runs, and only get() rethrows the error.
    std::future<void> failing = dispatcher.EnqueueAsync([] { throw std::runtime_error("boom"); });
    bool ranAfter = false;
    std::future<void> fine = dispatcher.EnqueueAsync([&] { ranAfter = true; });
    RunFrames(1);
    EXPECT_THROW(failing.get(), std::runtime_error);
    fine.get();
    EXPECT_TRUE(ranAfter);
}

TEST_F(MainThreadDispatcherTest, ActionsEnqueuedBySeveralThreadsWhileFramesRunEachRunOnceOnTheMainThreadInTheirOrder)
{
    constexpr int Producers = 4;
    constexpr int ActionsEach = 200;
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by the actions, so only on the main thread.
    std::vector<std::vector<int>> seen(Producers);
    int offMainThread = 0;
    {
        Testing::ThreadGroup producers(Producers, [&](int producer) {
            for (int n = 0; n < ActionsEach; ++n) {
                // producer and n are copied because the action runs later, when the loop has moved
                // on; the captured references are to locals of the test, which outlive the frames
                // run here.
                dispatcher.Enqueue([&, producer, n] {
                    seen[static_cast<std::size_t>(producer)].push_back(n);
                    offMainThread += std::this_thread::get_id() != mainThread ? 1 : 0;
                });
            }
        });
        while (!producers.Finished()) {
            RunFrames(1);
        }
    }
    // The last actions may arrive after the loop's final frame, so one more frame empties the
    // queue before the counts are read.
    RunFrames(1);
    EXPECT_EQ(offMainThread, 0);
    for (int producer = 0; producer < Producers; ++producer) {
        const std::vector<int>& got = seen[static_cast<std::size_t>(producer)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(ActionsEach)) << "producer " << producer;
        for (int n = 0; n < ActionsEach; ++n) {
            ASSERT_EQ(got[static_cast<std::size_t>(n)], n) << "producer " << producer;
        }
    }
}

TEST_F(MainThreadDispatcherTest, OtherThreadsEnqueueThroughTheClassWhileTheMainThreadChangesTheObjectRegistry)
{
    // A caller on another thread must not look the instance up: that reads the registry of
    // scene objects, which the main thread is changing at the same time.
    constexpr int Producers = 3;
    constexpr int ActionsEach = 100;
    // The lookup is done here, before a producer exists; the producers then use only the static
    // Enqueue.
    MainThreadDispatcher::Instance();
    int ran = 0;
    {
        Testing::ThreadGroup producers(Producers, [&](int) {
            for (int n = 0; n < ActionsEach; ++n) {
                MainThreadDispatcher::Enqueue([&] { ++ran; });
            }
        });
        while (!producers.Finished()) {
            // Creating and destroying an object in each pass keeps the registry changing while the
            // producers enqueue.
            Engine::SceneObject& churn = GetWorld().CreateObject("Churn");
            GetWorld().Destroy(churn);
            RunFrames(1);
        }
    }
    RunFrames(1);
    EXPECT_EQ(ran, Producers * ActionsEach);
}

TEST_F(MainThreadDispatcherTest, WorkersWaitingForTheirActionsGetEachDoneWhileFramesRun)
{
    constexpr int Workers = 3;
    constexpr int RoundsEach = 30;
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    int ranOnMain = 0; // the actions' own counter, so main thread only
    std::atomic<int> completed{0};
    {
        Testing::ThreadGroup workers(Workers, [&](int) {
            for (int round = 0; round < RoundsEach; ++round) {
                // get() blocks the worker until a frame has run its action, so the main thread
                // must keep running frames below; waiting for the workers without frames would
                // never end.
                dispatcher.EnqueueAsync([&] { ++ranOnMain; }).get();
                completed.fetch_add(1);
            }
        });
        while (!workers.Finished()) {
            RunFrames(1);
        }
    }
    // No extra frame is needed: a worker finishes only after its last action is done, so both
    // counters have reached 3 * 30 = 90.
    EXPECT_EQ(completed.load(), Workers * RoundsEach);
    EXPECT_EQ(ranOnMain, Workers * RoundsEach);
}

TEST_F(MainThreadDispatcherTest, AnActionMayWaitForAnotherThreadThatEnqueues)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::thread helper;
    // The future of a promise never reports deferred, so this start value can't pass for a result
    // if the action didn't run.
    std::future_status waited = std::future_status::deferred;
    bool followUpRan = false;
    dispatcher.Enqueue([&] {
        std::promise<void> enqueued;
        std::future<void> done = enqueued.get_future();
        // The promise moves into the thread, so it stays alive there even if the wait times out
        // and the action's locals are gone.
        helper = std::thread([&dispatcher, &followUpRan, enqueued = std::move(enqueued)]() mutable {
            dispatcher.Enqueue([&followUpRan] { followUpRan = true; });
            enqueued.set_value();
        });
        // A thread handing work to the main thread must not be held up by the action running.
        waited = done.wait_for(std::chrono::seconds(10));
    });
    RunFrames(1);
    helper.join();
    EXPECT_EQ(waited, std::future_status::ready) << "the other thread was blocked until the action ended";
    // A further frame is run before the check, so the follow-up may run in either of the two.
    RunFrames(1);
    EXPECT_TRUE(followUpRan);
}

TEST_F(MainThreadDispatcherTest, RegisteredDispatcherKeepsAcrossLoads)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(dispatcher.Owner().GetScene(), &GetWorld().PersistentScene());
    EXPECT_EQ(dispatcher.Owner().Name(), "MainThreadDispatcher [DontDestroy]");
}

} // namespace
} // namespace Quillmont::Tools
