#pragma once

namespace Quillmont::Engine {

/// A module that takes part in the frame: physics, tweens, animation, rendering, input.
/// Each hook is called at its fixed place in `PlayerLoop::RunFrame`; empty by default.
class IPlayerLoopSystem {
public:
    virtual ~IPlayerLoopSystem() = default;

    /// Platform events and input polling, first thing in the frame.
    virtual void PollEvents() {}
    /// After the application's initialise callbacks and before pending `Start`s.
    virtual void BeforeStarts() {}
    /// After pending `Start`s: UI pointer dispatch, queued main-thread work.
    virtual void AfterStarts() {}
    /// Inside a physics step, after `FixedUpdate`: tweens that run in physics time.
    virtual void PhysicsStepTweens(float /*stepSeconds*/) {}
    /// Inside a physics step: advance the simulation by one step.
    virtual void Simulate(float /*stepSeconds*/) {}
    /// Inside a physics step: trigger and contact callbacks recorded during `Simulate`.
    virtual void DeliverPhysicsCallbacks() {}
    /// After `Update` and routines: tweens in frame time, scaled and unscaled.
    virtual void FrameTweens() {}
    /// Animators and their clip events, before `LateUpdate`.
    virtual void Animate() {}
    /// After `LateUpdate`: the active-ragdoll step and its callbacks.
    virtual void PuppetLateStep() {}
    /// Draw the frame (skipped by the null device).
    virtual void Render() {}
    /// After rendering and end-of-frame waits: pending scene activation.
    virtual void EndOfFrame() {}
};

} // namespace Quillmont::Engine
