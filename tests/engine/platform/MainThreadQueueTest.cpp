/*
 * Checks that actions posted to the queue from any thread run on the thread that drains it, once
 * each and in posting order. Producers post while the test thread drains in a loop, and a second
 * test posts from inside a running action.
 */
#include "ThreadGroup.h"

#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::ThreadGroup;

TEST(MainThreadQueueTest, ActionsPostedByProducersWhileTheMainThreadDrainsEachRunOnceThereInTheirOrder)
{
    constexpr int Producers = 4;
    constexpr int PostsEach = 500;
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by the actions, so only by the draining thread.
    std::vector<std::vector<int>> seen(Producers);
    int offMainThread = 0;
    ThreadGroup producers(Producers, [&](int producer) {
        for (int post = 0; post < PostsEach; ++post) {
            // The indices are captured by value because the action may run after the loop has
            // moved on; the rest outlives every drain.
            queue.Post([&, producer, post] {
                seen[static_cast<std::size_t>(producer)].push_back(post);
                offMainThread += std::this_thread::get_id() != mainThread ? 1 : 0;
            });
        }
    });
    while (!producers.Finished()) {
        queue.Drain();
        std::this_thread::yield();
    }
    producers.Join();
    // Picks up posts that arrived after the loop's last drain but before the producers were seen
    // as finished.
    queue.Drain();

    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(offMainThread, 0);
    std::vector<int> inOrder(PostsEach);
    for (int post = 0; post < PostsEach; ++post) {
        inOrder[static_cast<std::size_t>(post)] = post;
    }
    for (int producer = 0; producer < Producers; ++producer) {
        EXPECT_EQ(seen[static_cast<std::size_t>(producer)], inOrder) << "producer " << producer;
    }
}

TEST(MainThreadQueueTest, AnActionPostedWhileDrainingRunsInTheSameDrainAfterTheOthers)
{
    MainThreadQueue queue;
    std::vector<int> order;
    // The nested post joins the end of the queue, behind the action that adds 2, hence the order
    // 1, 2, 3.
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
} // namespace Quillmont::Engine
