/*
 * Exercises the worker pool with real threads: its default size, jobs posted from several threads,
 * jobs that submit jobs, a job that throws, and shutdown with work still queued. Results are read
 * only after WaitIdle or the pool's destructor has returned, which is what allows plain variables
 * in some jobs.
 */
#include "LogCapture.h"
#include "ThreadGroup.h"

#include "engine/platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::ThreadGroup;

TEST(WorkerPoolTest, TheDefaultSizeIsOneThreadFewerThanTheCoresAndNeverNone)
{
    struct Case {
        unsigned cores; // 0: the machine could not tell
        unsigned threads;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{4, 3}, Case{16, 15}}) {
        EXPECT_EQ(WorkerPool::DefaultThreadCount(c.cores), c.threads) << c.cores << " cores";
    }
    const WorkerPool pool;
    // Holds even where hardware_concurrency returns 0, because both sides go through the same
    // rule.
    EXPECT_EQ(pool.ThreadCount(), WorkerPool::DefaultThreadCount(std::thread::hardware_concurrency()));
}

TEST(WorkerPoolTest, JobsSubmittedFromSeveralThreadsEachRunOnceOffTheSubmittingThreads)
{
    constexpr int Submitters = 4;
    constexpr int JobsEach = 250;
    // One counter per job rather than one total, so a lost job and a doubled one cannot cancel
    // out.
    std::array<std::atomic<int>, Submitters * JobsEach> runs{};
    std::mutex idsMutex;
    std::set<std::thread::id> ranOn;
    std::set<std::thread::id> submittedOn;
    {
        WorkerPool pool(3);
        ThreadGroup submitters(Submitters, [&](int submitter) {
            {
                const std::lock_guard lock(idsMutex);
                submittedOn.insert(std::this_thread::get_id());
            }
            for (int job = 0; job < JobsEach; ++job) {
                // The slot is fixed at submission: job 10 of submitter 2 gets 2 * 250 + 10 = 510.
                pool.Submit([&, slot = submitter * JobsEach + job] {
                    runs[static_cast<std::size_t>(slot)].fetch_add(1);
                    const std::lock_guard lock(idsMutex);
                    ranOn.insert(std::this_thread::get_id());
                });
            }
        });
        submitters.Join();
        pool.WaitIdle();
        // The test's own thread counts as well, so a WaitIdle that ran jobs on its caller would be
        // caught.
        submittedOn.insert(std::this_thread::get_id());
    }
    for (std::size_t slot = 0; slot < runs.size(); ++slot) {
        ASSERT_EQ(runs[slot].load(), 1) << "job " << slot;
    }
    // At most, not exactly, three: a worker may never get a job before the others have done them
    // all.
    EXPECT_LE(ranOn.size(), 3u);
    for (const std::thread::id id : ranOn) {
        EXPECT_EQ(submittedOn.count(id), 0u) << "a job ran on a thread that submitted, not on a worker";
    }
}

TEST(WorkerPoolTest, WaitIdleAlsoWaitsForTheJobsThatJobsSubmit)
{
    WorkerPool pool(2);
    // Written by the workers one after the other; read here only once WaitIdle says so.
    int chainLength = 0;
    // A named std::function, so that the lambda can call itself. Jobs hold it by reference, so it
    // must live until WaitIdle returns.
    std::function<void(int)> link = [&](int left) {
        ++chainLength;
        if (left > 0) {
            // Submitted before the current job returns, so there is no moment at which the pool
            // has nothing left to do.
            pool.Submit([&, left] { link(left - 1); });
        }
    };
    // Counts down from 49 to 0, which makes 50 links.
    pool.Submit([&] { link(49); });
    pool.WaitIdle();
    EXPECT_EQ(chainLength, 50);
}

TEST(WorkerPoolTest, AThrowingJobIsLoggedAndTheWorkerGoesOn)
{
    Testing::LogCapture log;
    // A single worker, so the second job can only run if the thread that met the exception
    // survived it.
    WorkerPool pool(1);
    bool ranAfter = false;
    pool.Submit([] { throw std::runtime_error("parse exploded"); });
    pool.Submit([&] { ranAfter = true; });
    pool.WaitIdle();
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(log.Contains("Worker job failed: parse exploded"));
}

TEST(WorkerPoolTest, DestroyingThePoolFinishesEveryJobAlreadySubmitted)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> finished{0};
    {
        WorkerPool pool(1);
        // Holds the only worker, so the twenty jobs below pile up behind it.
        pool.Submit([&] {
            released.wait();
            ++finished;
        });
        for (int i = 0; i < 20; ++i) {
            pool.Submit([&] { ++finished; });
        }
        // Must come before the scope ends: the destructor waits for the blocked job, which would
        // otherwise never finish.
        release.set_value();
    }
    EXPECT_EQ(finished.load(), 21);
}

} // namespace
} // namespace Quillmont::Engine
