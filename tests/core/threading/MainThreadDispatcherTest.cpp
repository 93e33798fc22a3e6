/*
 * Queues actions on the dispatcher and then runs a frame, which is when they execute on the main
 * thread. The tests cover queueing from a worker thread, from inside a running action, and with a
 * future that carries the outcome. The dispatcher's object must also sit in the persistent scene.
 */
#include "EngineFixture.h"

#include "core/threading/MainThreadDispatcher.h"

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
    // Joining ensures the action is queued before ranOn is read; the default id then shows that it
    // has not run yet.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    RunFrames(1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedByAnActionRunInTheSameFrame)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::vector<int> order;
    dispatcher.Enqueue([&] {
        order.push_back(1);
        // Queued while the first action runs, so it lands behind the second, which was already
        // waiting.
        dispatcher.Enqueue([&] { order.push_back(3); });
    });
    dispatcher.Enqueue([&] { order.push_back(2); });
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, FailingAsyncActionFailsItsTaskAndOthersStillRun)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::future<void> failing = dispatcher.EnqueueAsync([] { throw std::runtime_error("boom"); });
    bool ranAfter = false;
    std::future<void> fine = dispatcher.EnqueueAsync([&] { ranAfter = true; });
    RunFrames(1);
    // The exception does not leave the frame: it is kept in the future and comes out at get, so
    // the next action still runs.
    EXPECT_THROW(failing.get(), std::runtime_error);
    fine.get();
    EXPECT_TRUE(ranAfter);
}

TEST_F(MainThreadDispatcherTest, RegisteredDispatcherKeepsAcrossLoads)
{
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(dispatcher.Owner().GetScene(), &GetWorld().PersistentScene());
    EXPECT_EQ(dispatcher.Owner().Name(), "MainThreadDispatcher [DontDestroy]");
}

} // namespace
} // namespace Quillmont::Tools
