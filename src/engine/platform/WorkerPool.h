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
class WorkerPool {
public:
    /// `threads` 0 picks the machine's core count less one (at least one).
    explicit WorkerPool(unsigned threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    /// Blocks until every submitted job has finished (tests and shutdown).
    void WaitIdle();
    [[nodiscard]] std::size_t ThreadCount() const { return _threads.size(); }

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
