#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Quillmont::Engine {

/// A fixed set of threads for work off the main thread (asset parsing, mesh slicing).
/// Jobs must not touch scene objects; they hand results back through `MainThreadQueue`.
/// `Submit` may be called from any thread, a job among them. A job that throws is logged and
/// its worker goes on.
class WorkerPool {
public:
    /// `threads` 0 picks `DefaultThreadCount` of the machine's cores.
    explicit WorkerPool(unsigned threads = 0);
    /// Runs every job already submitted, then joins the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    /// Blocks until every submitted job has finished (tests and shutdown).
    void WaitIdle();
    [[nodiscard]] std::size_t ThreadCount() const { return _threads.size(); }
    /// One thread fewer than `cores`, leaving one to the main thread, and at least one;
    /// `cores` 0 (the machine cannot tell) gives one.
    [[nodiscard]] static unsigned DefaultThreadCount(unsigned cores);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _busy = 0;
    bool _stopping = false;
};

} // namespace Quillmont::Engine
