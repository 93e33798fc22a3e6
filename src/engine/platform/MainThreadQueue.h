#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Quillmont::Engine {

/// Work handed to the main thread by other threads (asset parses, outside services).
/// Any thread may `Post`; the frame drains it once, early in the frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    /// Runs queued actions in order; actions posted while draining run in the same drain.
    /// Main thread only.
    void Drain();
    [[nodiscard]] bool IsEmpty() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

} // namespace Quillmont::Engine
