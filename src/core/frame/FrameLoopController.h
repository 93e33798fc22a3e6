#pragma once

#include "core/singletons/AutoCreateSingleton.h"
#include "engine/object/Event.h"
#include "engine/routine/Routine.h"

namespace Quillmont::Tools {

/// The scene's frame dispatcher: turns the platform's life-cycle and per-frame calls into
/// events, including a late start one frame after start. Each scene gets its own.
class FrameLoopController : public AutoCreateSingleton<FrameLoopController> {
public:
    Engine::Event<bool> onApplicationFocus;
    Engine::Event<bool> onApplicationPause;
    Engine::Event<> onAwake;
    Engine::Event<> onStart;
    Engine::Event<> onLateStart;
    Engine::Event<float> onUpdate;
    Engine::Event<float> onFixedUpdate;
    Engine::Event<float> onLateUpdate;
    Engine::Event<> onApplicationQuit;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override { onApplicationFocus.Invoke(hasFocus); }
    void OnApplicationPause(bool paused) override { onApplicationPause.Invoke(paused); }
    void OnApplicationQuit() override { onApplicationQuit.Invoke(); }

private:
    Engine::Routine StartSequence();
};

} // namespace Quillmont::Tools
