/*
 * Lets callers query or kill a tween without first testing whether it exists or is still active.
 */
#include "ui/helpers/TweenExtensions.h"

namespace Quillmont::Tools {

bool TweenExtensions::IsSafeActive(const std::optional<Engine::Tween>& tween)
{
    return tween.has_value() && tween->IsActive();
}

bool TweenExtensions::SafeKill(const std::optional<Engine::Tween>& tween, bool complete)
{
    // The left side guards the dereference, and `*tween` then selects the overload for a plain
    // tween.
    return tween.has_value() && SafeKill(*tween, complete);
}

bool TweenExtensions::SafeKill(const Engine::Tween& tween, bool complete)
{
    if (!tween.IsActive()) {
        return false;
    }
    tween.Kill(complete);
    return true;
}

} // namespace Quillmont::Tools
