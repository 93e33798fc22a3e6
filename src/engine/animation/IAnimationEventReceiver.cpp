/*
 * Routes one clip event to a single receiver callback by comparing its function name, handing over
 * just the argument that callback takes.
 */
#include "engine/animation/IAnimationEventReceiver.h"

namespace Quillmont::Engine {

void DispatchAnimationEvent(IAnimationEventReceiver& receiver, const AnimationEvent& event)
{
    if (event.functionName == "InvokeStringCallback") {
        receiver.InvokeStringCallback(event.stringParameter);
    } else if (event.functionName == "InvokeIntCallback") {
        receiver.InvokeIntCallback(event.intParameter);
    } else if (event.functionName == "InvokeFloatCallback") {
        receiver.InvokeFloatCallback(event.floatParameter);
    } else {
        // Unmatched names, an empty one included, arrive here with the whole event.
        receiver.InvokeNamedCallback(event.functionName, event);
    }
}

} // namespace Quillmont::Engine
