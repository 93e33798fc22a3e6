#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillmont::Engine {

class Component;
class Time;

/// Steps routines on behalf of host components. Main thread only.
class Scheduler {
public:
    explicit Scheduler(Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler of the running engine; set by the runtime (and by test fixtures).
    static Scheduler& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static Scheduler* TryCurrent() { return _current; }
    static void SetCurrent(Scheduler* scheduler) { _current = scheduler; }

    /// Runs `routine`'s first step now, up to its first wait, and keeps it going on `host`.
    /// Refused with a warning and an empty handle when the host's object is inactive.
    RoutineHandle Start(Component& host, Routine routine);
    /// Ends the routine at once without running the rest; ended or empty handles are a no-op.
    /// A routine may stop itself: it ends when it next suspends.
    void Stop(RoutineHandle handle);
    /// Ends every routine hosted by `host`.
    void StopAll(Component& host);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCount() const { return _byId.size(); }

    /// Frame hooks, called by the player loop.
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

private:
    struct Hosted {
        std::unique_ptr<Detail::RoutineEntry> entry;
        ObjectId host;
    };
    void Step(Detail::RoutineEntry& entry);
    void Finish(std::size_t index);
    void Resume(bool endOfFrame);
    [[nodiscard]] bool IsDue(const Detail::RoutineEntry& entry, bool endOfFrame) const;

    static Scheduler* _current;

    Time& _time;
    std::vector<Hosted> _routines;
    std::unordered_map<std::uint64_t, Detail::RoutineEntry*> _byId;
    std::uint64_t _lastId = 0;
    bool _resuming = false;
};

/// Starts a routine on `host` with the current scheduler.
RoutineHandle StartRoutine(Component& host, Routine routine);
/// Stops a routine of the current scheduler.
void StopRoutine(RoutineHandle handle);
/// Stops every routine hosted by `host`.
void StopAllRoutines(Component& host);

} // namespace Quillmont::Engine
