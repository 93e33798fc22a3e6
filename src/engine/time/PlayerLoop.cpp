/*
 * Runs one frame as a fixed sequence of system hooks, component phases and routine resumes, with
 * catch-up physics steps between the starts and the frame updates. The time values are set before
 * the first hook runs, and the pacing wait comes last. Pending destroys are flushed after each
 * physics step, after the late hooks, and again after the end-of-frame routines and hooks.
 */
#include "engine/time/PlayerLoop.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/time/FrameProfiler.h"

#include <algorithm>

namespace Quillmont::Engine {

PlayerLoop::PlayerLoop(World& world, Time& time, Scheduler& scheduler, IClock& clock)
    : _world(world)
    , _time(time)
    , _scheduler(scheduler)
    , _clock(clock)
{
}

void PlayerLoop::AddSystem(IPlayerLoopSystem& system)
{
    _systems.push_back(&system);
}

void PlayerLoop::RemoveSystem(IPlayerLoopSystem& system)
{
    std::erase(_systems, &system);
}

void PlayerLoop::RunFrame()
{
    // Read once, so the same profiler gets both ends of the frame even if another is made current
    // meanwhile.
    FrameProfiler* profiler = FrameProfiler::Current();
    if (profiler != nullptr) {
        profiler->BeginFrame();
    }
    // 1. Platform, starts, pointer events, queued work.
    _time.BeginFrame(_clock.Now());
    ForEachSystem([](IPlayerLoopSystem& s) { s.PollEvents(); });
    ForEachSystem([](IPlayerLoopSystem& s) { s.BeforeStarts(); });
    {
        const ProfileScope scripts(EProfileSection::SCRIPTS);
        _world.RunPendingStarts();
    }
    ForEachSystem([](IPlayerLoopSystem& s) { s.AfterStarts(); });

    // 2. Physics steps in scaled time.
    RunPhysicsSteps();

    // 3. Frame updates.
    {
        const ProfileScope scripts(EProfileSection::SCRIPTS);
        _world.RunPhase(EComponentPhase::UPDATE);
        _scheduler.ResumeAfterUpdate();
    }
    ForEachSystem([](IPlayerLoopSystem& s) { s.FrameTweens(); });
    ForEachSystem([](IPlayerLoopSystem& s) { s.Animate(); });
    {
        const ProfileScope scripts(EProfileSection::SCRIPTS);
        _world.RunPhase(EComponentPhase::LATE_UPDATE);
    }
    ForEachSystem([](IPlayerLoopSystem& s) { s.PuppetLateStep(); });
    _world.FlushDestroys();

    // 4. Render, end of frame, scene switches, pacing.
    ForEachSystem([](IPlayerLoopSystem& s) { s.Render(); });
    {
        const ProfileScope scripts(EProfileSection::SCRIPTS);
        _scheduler.ResumeEndOfFrame();
    }
    _world.FlushDestroys();
    ForEachSystem([](IPlayerLoopSystem& s) { s.EndOfFrame(); });
    _world.FlushDestroys();
    // The frame's work ends here; the pacing wait that follows is not part of it.
    if (profiler != nullptr) {
        profiler->EndFrame();
    }
    const int fps = _time.TargetFrameRate();
    _clock.EndFrame(fps > 0 ? 1.0 / fps : 0.0);
}

void PlayerLoop::RunPhysicsSteps()
{
    // A frame of 0.05 s with a step of 0.02 runs two steps and carries about 0.01 over to the next
    // frame.
    _accumulator += _time.DeltaTime();
    _lastStepCount = 0;
    // The step may change between frames (slow motion scales it), so it is read each step.
    while (_accumulator >= _time.FixedDeltaTime() - 1e-7) {
        if (_lastStepCount == MaxStepsPerFrame) {
            // At the cap at most one step's worth is kept: with a step of 0.02, a backlog of 0.34
            // shrinks to 0.02, so the next frame still owes one step.
            _accumulator = std::min<double>(_accumulator, _time.FixedDeltaTime());
            break;
        }
        // Held in a local so that the whole step uses one length, even if a component changes the
        // time scale during it.
        const float step = _time.FixedDeltaTime();
        _accumulator -= step;
        ++_lastStepCount;
        _time.BeginFixedStep(step);
        {
            const ProfileScope scripts(EProfileSection::SCRIPTS);
            _world.RunPhase(EComponentPhase::FIXED_UPDATE);
        }
        ForEachSystem([step](IPlayerLoopSystem& s) { s.PhysicsStepTweens(step); });
        ForEachSystem([step](IPlayerLoopSystem& s) { s.Simulate(step); });
        ForEachSystem([](IPlayerLoopSystem& s) { s.DeliverPhysicsCallbacks(); });
        _world.FlushDestroys();
        _time.EndFixedStep();
    }
    // The loop's small tolerance lets a step run when rounding leaves the sum just short, which
    // can end in a tiny negative remainder.
    if (_accumulator < 0.0) {
        _accumulator = 0.0;
    }
}

} // namespace Quillmont::Engine
