#pragma once

#include <atomic>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace Quillmont::Testing {

/// `count` threads running `work(index)`, released together so that their work overlaps as
/// much as the machine lets, while the test's own thread goes on (pumping frames, draining).
/// Joined by `Join` or on destruction.
class ThreadGroup {
public:
    ThreadGroup(int count, std::function<void(int index)> work)
        : _start(count)
        , _work(std::move(work))
    {
        for (int index = 0; index < count; ++index) {
            _threads.emplace_back([this, index] {
                _start.arrive_and_wait();
                _work(index);
                _finished.fetch_add(1);
            });
        }
    }
    ~ThreadGroup() { Join(); }
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;

    /// True once every thread has finished its work.
    [[nodiscard]] bool Finished() const { return _finished.load() == static_cast<int>(_threads.size()); }
    void Join()
    {
        for (std::thread& thread : _threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    std::latch _start;
    std::function<void(int)> _work;
    std::atomic<int> _finished{0};
    std::vector<std::thread> _threads;
};

} // namespace Quillmont::Testing
