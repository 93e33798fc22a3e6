/*
 * Forwards the component's life-cycle calls to events. Start runs as a routine, which puts one
 * frame between `onStart` and `onLateStart`.
 */
#include "core/frame/FrameLoopController.h"

#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"

namespace Quillmont::Tools {

void FrameLoopController::Awake()
{
    AutoCreateSingleton::Awake();
    // An instance that did not become the registered singleton does not announce itself.
    if (IsRegistered()) {
        onAwake.Invoke();
    }
}

void FrameLoopController::Start()
{
    Engine::StartRoutine(*this, StartSequence());
}

Engine::Routine FrameLoopController::StartSequence()
{
    onStart.Invoke();
    co_await Engine::NextFrame();
    onLateStart.Invoke();
}

void FrameLoopController::Update()
{
    // The clock is read only when somebody listens.
    if (onUpdate.HasSubscribers()) {
        onUpdate.Invoke(Engine::Time::Current().DeltaTime());
    }
}

void FrameLoopController::FixedUpdate()
{
    if (onFixedUpdate.HasSubscribers()) {
        onFixedUpdate.Invoke(Engine::Time::Current().FixedDeltaTime());
    }
}

void FrameLoopController::LateUpdate()
{
    if (onLateUpdate.HasSubscribers()) {
        onLateUpdate.Invoke(Engine::Time::Current().DeltaTime());
    }
}

} // namespace Quillmont::Tools
