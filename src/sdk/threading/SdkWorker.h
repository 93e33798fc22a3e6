#pragma once

#include "engine/time/IPlayerLoopSystem.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace Quillmont::Sdk {

/// The thread of an outside service stand-in, with a clock that the frames drive. Work is
/// posted with a delay, from any thread, and runs on the service's own thread once the clock
/// has reached it; work for the main thread runs in the frame that reaches it.
///
/// The clock is the frame clock's unscaled time: each frame, before anything else of the
/// frame, the main thread moves it on and waits until the service thread has done all work
/// that has fallen due (work it posts without delay included). So callbacks come from another
/// thread, as real services' do, yet a headless run on its virtual clock sees them at the same
/// frame every time. Joined on destruction; work still waiting is dropped.
class SdkWorker final : private Engine::IPlayerLoopSystem {
public:
    using Job = std::function<void()>;

    /// Joins the frame loop of the current runtime, if there is one.
    SdkWorker();
    ~SdkWorker() override;
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    /// Runs `job` on the service thread `delaySeconds` after the clock's current time. Any thread.
    void Post(double delaySeconds, Job job);
    /// Runs `job` on the main thread in the first frame at least `delaySeconds` later. Any thread.
    void PostToMainThread(double delaySeconds, Job job);
    /// Moves the clock to `now` (never back), runs the service work due by then on the service
    /// thread and waits for it, then the main-thread work due. Main thread; the frames call it.
    void AdvanceTo(double now);
    /// The clock's time. Any thread.
    [[nodiscard]] double Now() const;

private:
    using Key = std::pair<double, std::uint64_t>;

    void PollEvents() override;
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::map<Key, Job> _jobs;
    std::map<Key, Job> _mainJobs;
    std::uint64_t _sequence = 0;
    double _now = 0.0;
    bool _advancing = false;
    bool _stop = false;
    bool _inLoop = false;
    std::thread _thread;
};

} // namespace Quillmont::Sdk
