#pragma once

#include "engine/animation/EAnimatorUpdateMode.h"
#include "engine/object/Ref.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <vector>

namespace Quillmont::Engine {

class Animator;
class PlayerLoop;

/// Advances every enabled animator: `NORMAL` ones by scaled frame time and `UNSCALED` ones
/// by real frame time in the loop's animation phase (after `Update`, routines and frame
/// tweens, before `LateUpdate`), `PHYSICS` ones by the step inside each physics step.
/// Animators run in the order they were enabled. Main thread only.
///
/// Created by the app shell (or a test) after the `Runtime`, destroyed before it; it picks
/// up animators already enabled when it is made.
class AnimationSystem final : public IPlayerLoopSystem {
public:
    /// Joins the running engine's player loop and becomes current.
    AnimationSystem();
    explicit AnimationSystem(PlayerLoop& loop);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static AnimationSystem* TryCurrent() { return _current; }

    void Animate() override;
    void PhysicsStepTweens(float stepSeconds) override;

    /// Advances the animators of `mode` by `seconds`; the hooks call it, tests and
    /// benchmarks may too.
    void Step(EAnimatorUpdateMode mode, float seconds);

    /// Called by `Animator` when it is enabled and disabled.
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    [[nodiscard]] std::size_t AnimatorCount() const;

private:
    static AnimationSystem* _current;

    PlayerLoop* _loop = nullptr;
    std::vector<Ref<Animator>> _animators; // enable order; unregistered ones leave a hole
    bool _stepping = false;
    bool _holes = false;
};

} // namespace Quillmont::Engine
