#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLoadResult.h"
#include "engine/animation/AnimatorControllerTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// A state machine asset: parameters, the states of layer 0 with their clips and
/// transitions, any-state transitions and the default state. Immutable once built and
/// shared by every animator that uses it.
///
/// Recipe: `{"type": "AnimatorController",
///   "parameters": [{"name", "type": "BOOL|FLOAT|INT|TRIGGER", "default"}],
///   "clips": {"<clip name>": <clip recipe> | "<asset path>"},
///   "defaultState" [first state],
///   "states": [{"name", "clip", "tag", "speed" [1], "loop" [the clip's], "transitions": [...]}],
///   "anyStateTransitions": [...]}`, each transition `{"to", "name", "conditions":
///   [{"parameter", "mode" [IF], "threshold"}], "hasExitTime" [false], "exitTime" [1],
///   "duration" [0.25], "fixedDuration" [true], "offset" [0], "canTransitionToSelf" [false]}`.
class AnimatorController {
public:
    /// Finds a clip named by asset path; null when there is none.
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;

    /// Builds a controller from its recipe. Unknown states, parameters and clips, and
    /// conditions that do not fit their parameter, are errors naming `sourceName` and the
    /// JSON pointer. Clips given by path need `clips` to find them.
    static AnimationLoadResult<AnimatorController> FromJson(const nlohmann::json& json, std::string_view sourceName,
        const ClipLookup& clips = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return _states; }
    [[nodiscard]] const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyStateTransitions; }
    [[nodiscard]] const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    [[nodiscard]] int DefaultState() const { return _defaultState; }

    /// Index of the parameter / state with this hash (`AnimatorHash`), or -1.
    [[nodiscard]] int FindParameter(int hash) const;
    [[nodiscard]] int FindState(int hash) const;
    /// Length in seconds of a state's clip (1 s for an empty state).
    [[nodiscard]] float StateLength(int state) const;
    [[nodiscard]] const AnimationClip* StateClip(int state) const;

private:
    friend class AnimatorControllerReader;

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyStateTransitions;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    int _defaultState = 0;
};

} // namespace Quillmont::Engine
