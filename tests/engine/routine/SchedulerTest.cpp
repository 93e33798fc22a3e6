/*
 * Pins down when coroutine routines run relative to frames, time scale and the state of the
 * component hosting them. Starting a routine runs it up to its first wait, and later frames resume
 * it. The routines write to a log or counter owned by the test, which lets a test compare the
 * exact order after each batch of frames. Those targets are passed by reference and must outlive
 * the routine.
 */
#include "EngineFixture.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

class Host : public Component {};

class SchedulerTest : public Testing::EngineFixture {
protected:
    // Every call creates a separate object, so deactivating or destroying one host cannot affect
    // the routines of another.
    Host& MakeHost() { return GetWorld().CreateObject("Host").AddComponent<Host>(); }
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log)
{
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second");
    co_await Seconds(0);
    log.push_back("third");
}

TEST_F(SchedulerTest, FirstStepRunsInsideStartAndWaitsResumeInLaterFrames)
{
    Host& host = MakeHost();
    StartRoutine(host, Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"})) << "Seconds(0) is the next frame";
}

Routine Timed(std::vector<std::string>& log, double seconds)
{
    co_await Seconds(seconds);
    log.push_back("done");
}

TEST_F(SchedulerTest, SecondsFollowScaledTimeAndFreezeAtTimeScaleZero)
{
    Host& host = MakeHost();
    StartRoutine(host, Timed(log, 0.5));
    // Half a second is about 30 frames at sixty a second, so 29 frames stop just short of it. The
    // wait is then nearly over when time freezes, which makes any progress during the freeze show
    // up at once.
    RunFrames(29);
    EXPECT_TRUE(log.empty());
    GetTime().SetTimeScale(0.0f);
    RunFrames(100);
    EXPECT_TRUE(log.empty()) << "frozen while time is stopped";
    GetTime().SetTimeScale(1.0f);
    // Two frames instead of one leave room for rounding in the accumulated time.
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

Routine Child(std::vector<std::string>& log)
{
    log.push_back("child start");
    co_await NextFrame();
    log.push_back("child end");
}

// Awaiting the child runs its first step immediately, inside the parent's own step. When the child
// finishes, the parent continues in that same frame, so one frame is enough to log both "child
// end" and "parent end".
Routine Parent(std::vector<std::string>& log)
{
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(SchedulerTest, AwaitedRoutineRunsAsPartOfItsParent)
{
    Host& host = MakeHost();
    StartRoutine(host, Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Forever(int& count)
{
    for (;;) {
        // Counting comes before the wait, so the start alone gives 1 and each resumed frame adds
        // one more.
        ++count;
        co_await NextFrame();
    }
}

TEST_F(SchedulerTest, HostDeactivationAndDestructionEndRoutinesButDisablingDoesNot)
{
    int disabled = 0;
    int deactivated = 0;
    int destroyed = 0;
    Host& a = MakeHost();
    Host& b = MakeHost();
    Host& c = MakeHost();
    StartRoutine(a, Forever(disabled));
    StartRoutine(b, Forever(deactivated));
    StartRoutine(c, Forever(destroyed));
    a.SetEnabled(false);
    b.Owner().SetActive(false);
    GetWorld().Destroy(c.Owner());
    GetWorld().FlushDestroys(); // as at the end of the phase that destroyed it
    RunFrames(3);
    // One count from the start and three from the frames. The other two hosts stay at 1 because
    // their routines ended before any frame ran.
    EXPECT_EQ(disabled, 4);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(destroyed, 1);
    b.Owner().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(deactivated, 1) << "reactivation does not bring a routine back";
}

TEST_F(SchedulerTest, StartOnInactiveHostIsRefused)
{
    Host& host = MakeHost();
    host.Owner().SetActive(false);
    int count = 0;
    const RoutineHandle handle = StartRoutine(host, Forever(count));
    // A refused start returns an empty handle and does not run even the first step, unlike a start
    // on an active host.
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(count, 0);
}

// Carries the handle to the routine by reference, because StartRoutine returns it only after the
// first step has already run. The routine may therefore read the handle only after its first wait.
struct SelfStopper {
    RoutineHandle handle;
    std::vector<std::string>* log = nullptr;
};

Routine StopsItself(SelfStopper& self)
{
    self.log->push_back("before");
    co_await NextFrame();
    // Stopping from inside does not cut the current step short: the code up to the next co_await
    // still runs, and the routine is not resumed from there.
    StopRoutine(self.handle);
    self.log->push_back("after stop, same step");
    co_await NextFrame();
    self.log->push_back("never");
}

TEST_F(SchedulerTest, RoutineMayStopItselfAndEndsAtItsNextWait)
{
    Host& host = MakeHost();
    SelfStopper self{{}, &log};
    self.handle = StartRoutine(host, StopsItself(self));
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after stop, same step"}));
    EXPECT_FALSE(Scheduler::Current().IsRunning(self.handle));
    StopRoutine(self.handle); // stopping an ended routine is a no-op
    StopRoutine(RoutineHandle{});
}

Routine WaitEnd(std::vector<std::string>& log)
{
    co_await EndOfFrame();
    log.push_back("end of frame");
}

class Marker : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late update"); }
};

TEST_F(SchedulerTest, EndOfFrameResumesAfterTheFramesUpdates)
{
    Host& host = MakeHost();
    auto& marker = GetWorld().CreateObject("Marker").AddComponent<Marker>();
    // LateUpdate dereferences this pointer, so it has to be set before the first frame runs.
    marker.log = &log;
    RunFrames(1);
    // Drops the entry from the warm-up frame, so the log holds just the frame in which the routine
    // waits.
    log.clear();
    StartRoutine(host, WaitEnd(log));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late update", "end of frame"}));
}

TEST_F(SchedulerTest, UntilChecksEachLaterFrame)
{
    Host& host = MakeHost();
    bool ready = true;
    int resumed = 0;
    // The lambda captures nothing and takes its state as parameters. Captures would live in the
    // closure object, not in the coroutine frame, and tie the routine to the closure's lifetime.
    auto routine = [](bool& flag, int& count) -> Routine {
        co_await Until([&flag] { return flag; });
        ++count;
    };
    StartRoutine(host, routine(ready, resumed));
    EXPECT_EQ(resumed, 0) << "never inside the start, even when already true";
    RunFrames(1);
    EXPECT_EQ(resumed, 1);
}

} // namespace
} // namespace Quillmont::Engine
