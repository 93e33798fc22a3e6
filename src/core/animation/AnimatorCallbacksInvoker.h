#pragma once

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quillmont::Tools {

/// Turns events placed in animation clips into events game code subscribes to.
class AnimatorCallbacksInvoker : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    Engine::Event<const std::string&> onStringCallback;
    Engine::Event<int> onIntCallback;
    Engine::Event<float> onFloatCallback;

    void InvokeStringCallback(std::string_view data) override;
    void InvokeIntCallback(int data) override;
    void InvokeFloatCallback(float data) override;
};

} // namespace Quillmont::Tools
