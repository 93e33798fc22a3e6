#pragma once

#include "engine/animation/AnimatorHash.h"

#include <string_view>

namespace Quillmont::Engine {

/// A snapshot of a playing state (`Animator::CurrentState`, `Animator::NextState`).
struct AnimatorStateInfo {
    bool valid = false;
    int nameHash = 0;
    int tagHash = 0;
    /// Seconds played / clip length; the whole part counts loops (and keeps growing past 1
    /// on a state that does not loop).
    float normalizedTime = 0.0f;
    float lengthSeconds = 0.0f; ///< of the clip (1 for an empty state)
    float speed = 1.0f;         ///< state speed times animator speed
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view name) const { return valid && nameHash == AnimatorHash(name); }
    [[nodiscard]] bool HasTag(std::string_view tag) const { return valid && tagHash == AnimatorHash(tag); }
};

/// A snapshot of the running transition (`Animator::CurrentTransition`); invalid outside one.
struct AnimatorTransitionInfo {
    bool valid = false;
    int userNameHash = 0;        ///< 0 for a nameless transition or a cross-fade
    float normalizedTime = 0.0f; ///< 0..1 through the blend

    /// True only inside a transition authored with this user name ("GetUp Out").
    [[nodiscard]] bool HasUserName(std::string_view name) const
    {
        return valid && userNameHash != 0 && userNameHash == AnimatorHash(name);
    }
};

} // namespace Quillmont::Engine
