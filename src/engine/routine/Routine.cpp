/*
 * Passes control up and down a chain of nested routines and records what the chain waits for. The
 * chain shares one entry, whose leaf is the innermost coroutine and the one to resume next.
 * Awaiting a child moves the leaf down, and the child's end moves it back up.
 */
#include "engine/routine/Routine.h"

#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept
{
    promise_type& promise = self.promise();
    Detail::RoutineEntry* entry = promise.entry;
    if (entry != nullptr && !entry->stopped && promise.continuation) {
        entry->leaf = promise.continuation;
        return promise.continuation;
    }
    if (entry != nullptr) {
        entry->done = true;
    }
    // Nothing is left to continue, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        spdlog::error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("Routine ended by an unknown exception");
    }
    // The whole routine ends: a parent must not carry on after its child failed.
    if (entry != nullptr) {
        // Set before the final suspend runs, where FinalAwaiter reads it and skips the
        // continuation.
        entry->stopped = true;
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    Detail::RoutineEntry* entry = parent.promise().entry;
    _handle.promise().entry = entry;
    _handle.promise().continuation = parent;
    if (entry != nullptr) {
        entry->leaf = _handle;
    }
    // The child is still suspended at its start, so it begins at once, in the same frame.
    return _handle;
}

namespace Detail {

void SetWait(RoutineEntry& entry, EWait wait)
{
    entry.wait = wait;
    entry.waitFrame = entry.time->FrameCount();
    // Clears what an earlier wait left, so setups must store their predicate or operation after
    // this call.
    entry.predicate = nullptr;
    entry.operation.reset();
}

} // namespace Detail

Detail::WaitAwaiter<std::function<void(Detail::RoutineEntry&)>> Seconds(double seconds)
{
    return {[seconds](Detail::RoutineEntry& e) {
        Detail::SetWait(e, Detail::EWait::SECONDS);
        e.resumeAt = e.time->FrameTime() + seconds;
    }};
}

} // namespace Quillmont::Engine
