/*
 * Runs submitted jobs on a fixed set of threads. `Submit` queues a job and wakes one thread; each
 * thread loops in `Run`, taking jobs from the front and running them outside the lock. `_mutex`
 * guards the queue, the busy count and the stop flag.
 */
#include "engine/platform/WorkerPool.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace Quillmont::Engine {

unsigned WorkerPool::DefaultThreadCount(unsigned cores)
{
    // hardware_concurrency may return 0 when unknown; 0 and 1 both give one thread, 8 gives 7.
    return cores > 1 ? cores - 1 : 1;
}

WorkerPool::WorkerPool(unsigned threads)
{
    if (threads == 0) {
        threads = DefaultThreadCount(std::thread::hardware_concurrency());
    }
    for (unsigned i = 0; i < threads; ++i) {
        _threads.emplace_back([this] { Run(); });
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(_mutex);
        // Set under the lock so that a worker about to sleep cannot miss the wake-up. Jobs still
        // queued are run before the joins return.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void WorkerPool::Submit(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::WaitIdle()
{
    std::unique_lock lock(_mutex);
    // A job calling this would wait forever, as it counts as busy itself.
    _idle.wait(lock, [this] { return _jobs.empty() && _busy == 0; });
}

void WorkerPool::Run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) {
                return; // stopping, and nothing left to do
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted under the same lock as the pop, so `WaitIdle` cannot see an empty queue
            // while this job is pending.
            ++_busy;
        }
        try {
            job();
        } catch (const std::exception& e) {
            spdlog::error("Worker job failed: {}", e.what());
        }
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

} // namespace Quillmont::Engine
