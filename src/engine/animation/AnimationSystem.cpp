/*
 * Keeps the list of enabled animators and advances them, one update mode at a time, from the
 * player loop's hooks. Event handlers can enable, disable or destroy animators while the list is
 * being walked, so additions go to the end, removals only empty a slot, and the list is compacted
 * after the walk.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

AnimationSystem* AnimationSystem::_current = nullptr;

AnimationSystem::AnimationSystem()
    : AnimationSystem(Runtime::Current().GetLoop())
{
}

AnimationSystem::AnimationSystem(PlayerLoop& loop)
    : _loop(&loop)
{
    assert(_current == nullptr && "Only one animation system at a time");
    _current = this;
    _loop->AddSystem(*this);
    if (World* world = World::TryCurrent()) {
        // Animators enabled before this object existed found no current system in OnEnable, so
        // they are collected here. Register ignores one that is already listed.
        world->VisitActiveObjects([this](SceneObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* animator = dynamic_cast<Animator*>(&object.GetComponentAt(i));
                if (animator != nullptr && animator->IsActiveAndEnabled() && animator->HasAwoken()) {
                    Register(*animator);
                }
            }
            return false;
        });
    }
}

AnimationSystem::~AnimationSystem()
{
    _loop->RemoveSystem(*this);
    if (_current == this) {
        _current = nullptr;
    }
}

AnimationSystem& AnimationSystem::Current()
{
    assert(_current != nullptr && "No animation system is running");
    return *_current;
}

void AnimationSystem::Animate()
{
    const ProfileScope profile(EProfileSection::ANIMATION);
    const Time& time = Time::Current();
    // Each mode is a separate pass over the list, so enable order holds within a mode, not between
    // the two.
    Step(EAnimatorUpdateMode::NORMAL, time.DeltaTime());
    Step(EAnimatorUpdateMode::UNSCALED, time.UnscaledDeltaTime());
}

void AnimationSystem::PhysicsStepTweens(float stepSeconds)
{
    const ProfileScope profile(EProfileSection::ANIMATION);
    Step(EAnimatorUpdateMode::PHYSICS, stepSeconds);
}

void AnimationSystem::Step(EAnimatorUpdateMode mode, float seconds)
{
    assert(!_stepping && "AnimationSystem::Step called from an animation event");
    _stepping = true;
    // Animators enabled by an event handler during this pass wait for the next one.
    const std::size_t count = _animators.size();
    // Goes by index because a handler may append and reallocate the vector. If animator 0 disables
    // animator 1, slot 1 is found empty and animator 2 still runs in this pass.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i].Get();
        if (animator == nullptr) {
            _holes = true;
        } else if (animator->UpdateMode() == mode) {
            animator->Advance(seconds);
        }
    }
    _stepping = false;
    if (_holes) {
        std::erase_if(_animators, [](const Ref<Animator>& ref) { return !ref; });
        _holes = false;
    }
}

void AnimationSystem::Register(Animator& animator)
{
    const Ref<Animator> ref(animator);
    if (std::find(_animators.begin(), _animators.end(), ref) == _animators.end()) {
        _animators.push_back(ref);
    }
}

void AnimationSystem::Unregister(Animator& animator)
{
    const auto it = std::find(_animators.begin(), _animators.end(), Ref<Animator>(animator));
    if (it != _animators.end()) {
        // Erasing here would shift later animators down during a Step and make it skip one.
        it->Reset();
        _holes = true;
    }
}

std::size_t AnimationSystem::AnimatorCount() const
{
    // Empty slots can remain until the next Step, so the vector's size may be too high.
    return static_cast<std::size_t>(std::count_if(_animators.begin(), _animators.end(),
        [](const Ref<Animator>& ref) { return static_cast<bool>(ref); }));
}

} // namespace Quillmont::Engine
