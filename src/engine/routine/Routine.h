#pragma once

#include "engine/routine/IAsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Quillmont::Engine {

class Time;

namespace Detail {
struct RoutineEntry;
}

/// A resumable routine: a C++20 coroutine that waits with `co_await NextFrame()`,
/// `Seconds(s)`, `EndOfFrame()`, `Until(predicate)`, `WaitFor(operation)` or another
/// `Routine`, and is stepped by the `Scheduler` on behalf of a host component.
///
/// Lambda coroutines keep their captures in the lambda object, not in the routine; write
/// routines as member functions or pass what they need as parameters (copied into the frame).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : _handle(handle)
    {
    }
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as part of this one; this one continues when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset()
    {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

namespace Detail {

enum class EWait { NONE, NEXT_FRAME, SECONDS, END_OF_FRAME, UNTIL, OPERATION };

/// The scheduler's record of one running routine; waits write into it.
struct RoutineEntry {
    std::uint64_t id = 0;
    const Time* time = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    EWait wait = EWait::NONE;
    std::int64_t waitFrame = 0;
    double resumeAt = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<IAsyncOperation> operation;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

void SetWait(RoutineEntry& entry, EWait wait);

template <class Setup>
struct WaitAwaiter {
    Setup setup;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle)
    {
        RoutineEntry& entry = *handle.promise().entry;
        entry.leaf = handle;
        setup(entry);
    }
    void await_resume() const noexcept {}
};

} // namespace Detail

/// Resumes in the next frame, after `Update`.
inline auto NextFrame()
{
    auto setup = [](Detail::RoutineEntry& e) { Detail::SetWait(e, Detail::EWait::NEXT_FRAME); };
    return Detail::WaitAwaiter<decltype(setup)>{setup};
}

/// Resumes in the first later frame at which `seconds` of scaled game time have passed;
/// frozen while time is stopped. `Seconds(0)` resumes next frame.
Detail::WaitAwaiter<std::function<void(Detail::RoutineEntry&)>> Seconds(double seconds);

/// Resumes after this frame has been rendered.
inline auto EndOfFrame()
{
    auto setup = [](Detail::RoutineEntry& e) { Detail::SetWait(e, Detail::EWait::END_OF_FRAME); };
    return Detail::WaitAwaiter<decltype(setup)>{setup};
}

/// Resumes in the first later frame, after `Update`, at which `predicate` holds.
inline auto Until(std::function<bool()> predicate)
{
    auto setup = [p = std::move(predicate)](Detail::RoutineEntry& e) mutable {
        Detail::SetWait(e, Detail::EWait::UNTIL);
        e.predicate = std::move(p);
    };
    return Detail::WaitAwaiter<decltype(setup)>{std::move(setup)};
}

/// Resumes in the first later frame, after `Update`, at which `operation` is done.
inline auto WaitFor(std::shared_ptr<IAsyncOperation> operation)
{
    auto setup = [op = std::move(operation)](Detail::RoutineEntry& e) mutable {
        Detail::SetWait(e, Detail::EWait::OPERATION);
        e.operation = std::move(op);
    };
    return Detail::WaitAwaiter<decltype(setup)>{std::move(setup)};
}

} // namespace Quillmont::Engine
