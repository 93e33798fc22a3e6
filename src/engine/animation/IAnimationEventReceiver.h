#pragma once

#include "engine/animation/AnimationEvent.h"

#include <string_view>

namespace Quillmont::Engine {

/// Implemented by components that take clip events. Every component of the animator's
/// object that implements it is called, in component order, enabled or not, during the
/// animator update (between `Update` and `LateUpdate` for frame animators). The handlers
/// may change the animator, deactivate or destroy objects; delivery stops as soon as the
/// animator is no longer active and enabled.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    /// Events whose function is "InvokeStringCallback".
    virtual void InvokeStringCallback(std::string_view /*value*/) {}
    /// Events whose function is "InvokeIntCallback".
    virtual void InvokeIntCallback(int /*value*/) {}
    /// Events whose function is "InvokeFloatCallback".
    virtual void InvokeFloatCallback(float /*value*/) {}
    /// Events naming any other function; `event` carries all three arguments.
    virtual void InvokeNamedCallback(std::string_view /*functionName*/, const AnimationEvent& /*event*/) {}
};

/// Calls the method of `receiver` that `event` names.
void DispatchAnimationEvent(IAnimationEventReceiver& receiver, const AnimationEvent& event);

} // namespace Quillmont::Engine
