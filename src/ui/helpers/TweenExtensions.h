#pragma once

#include "engine/tween/TweenHandle.h"

#include <optional>

namespace Quillmont::Tools {

/// Safe stops of tweens that may be absent or already finished.
class TweenExtensions {
public:
    TweenExtensions() = delete;

    /// False for none, otherwise whether the tween is still running.
    static bool IsSafeActive(const std::optional<Engine::Tween>& tween);
    static bool IsSafeActive(const Engine::Tween& tween) { return tween.IsActive(); }
    /// Stops an active tween (jumping to its end first when `complete`) and returns true;
    /// none or an inactive tween returns false and nothing happens.
    static bool SafeKill(const std::optional<Engine::Tween>& tween, bool complete = false);
    static bool SafeKill(const Engine::Tween& tween, bool complete = false);
};

} // namespace Quillmont::Tools
