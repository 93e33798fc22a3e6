/*
 * Carries callbacks from any thread to the one that drains them, through a mutex-guarded first-in,
 * first-out queue.
 */
#include "engine/platform/MainThreadQueue.h"

namespace Quillmont::Engine {

void MainThreadQueue::Post(std::function<void()> action)
{
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::Drain()
{
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(_mutex);
            if (_actions.empty()) {
                return;
            }
            // Removing one action per pass leaves later ones queued, in order, if this one throws.
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        // Run outside the lock so an action may post more work.
        if (action) {
            // The test above matters because calling an empty std::function throws.
            action();
        }
    }
}

bool MainThreadQueue::IsEmpty() const
{
    std::lock_guard lock(_mutex);
    // Only a snapshot: another thread may post as soon as the lock is released.
    return _actions.empty();
}

} // namespace Quillmont::Engine
