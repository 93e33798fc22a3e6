#pragma once

#include <string>

namespace Quillmont::Engine {

/// A call a clip makes when its playback passes `timeSeconds`: `functionName` picks the
/// receiver method ("InvokeStringCallback", "InvokeIntCallback", "InvokeFloatCallback"),
/// and the argument of that kind is passed.
struct AnimationEvent {
    float timeSeconds = 0.0f; ///< clip time, 0..length
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

} // namespace Quillmont::Engine
