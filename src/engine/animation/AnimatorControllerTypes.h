#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

/// The kind of an animator parameter.
enum class EAnimatorParameterType : std::uint8_t {
    BOOL,
    FLOAT,
    INT,
    TRIGGER, ///< a bool that stays set until a transition consumes it or it is reset
};

/// How a transition condition tests its parameter against its threshold.
enum class EAnimatorConditionMode : std::uint8_t {
    IF,        ///< bool true, or trigger set
    IF_NOT,    ///< bool false
    GREATER,   ///< float or int above the threshold
    LESS,      ///< float or int below the threshold
    EQUALS,    ///< int equal to the threshold
    NOT_EQUAL, ///< int other than the threshold
};

/// A parameter and its default; the animator starts (and restarts) with the defaults.
struct AnimatorParameter {
    std::string name;
    int hash = 0;
    EAnimatorParameterType type = EAnimatorParameterType::BOOL;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

struct AnimatorCondition {
    int parameter = -1; ///< index into the controller's parameters
    EAnimatorConditionMode mode = EAnimatorConditionMode::IF;
    float threshold = 0.0f;
};

/// A way out of a state (or out of any state). It fires when all its conditions hold and,
/// with `hasExitTime`, once the source's normalized time reached `exitTime` (for a looping
/// state and an exit time below 1: at that point of every loop). Firing consumes the
/// triggers it tests. A running transition is not interrupted: the next one is chosen once it
/// has finished. Any-state transitions are tested before the current state's own.
struct AnimatorTransition {
    int destination = -1; ///< state index
    std::string name;     ///< user name ("GetUp Out"); may be empty
    int nameHash = 0;     ///< 0 when nameless
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;      ///< normalized source time
    float duration = 0.25f;     ///< cross-fade length
    bool fixedDuration = true;  ///< `duration` in seconds; false: in normalized source time
    float offset = 0.0f;        ///< normalized time the destination starts at
    bool canTransitionToSelf = false; ///< any-state transitions only
};

/// One state of layer 0.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::string tag;
    int tagHash = 0;
    int clip = -1;       ///< index into the controller's clips; -1: an empty state lasting 1 s
    float speed = 1.0f;  ///< playback rate, >= 0
    bool loop = false;
    std::vector<AnimatorTransition> transitions; ///< tested in order
};

template <>
struct EnumTraits<EAnimatorParameterType> {
    static constexpr std::array entries{
        std::pair{EAnimatorParameterType::BOOL, std::string_view("BOOL")},
        std::pair{EAnimatorParameterType::FLOAT, std::string_view("FLOAT")},
        std::pair{EAnimatorParameterType::INT, std::string_view("INT")},
        std::pair{EAnimatorParameterType::TRIGGER, std::string_view("TRIGGER")},
    };
};

template <>
struct EnumTraits<EAnimatorConditionMode> {
    static constexpr std::array entries{
        std::pair{EAnimatorConditionMode::IF, std::string_view("IF")},
        std::pair{EAnimatorConditionMode::IF_NOT, std::string_view("IF_NOT")},
        std::pair{EAnimatorConditionMode::GREATER, std::string_view("GREATER")},
        std::pair{EAnimatorConditionMode::LESS, std::string_view("LESS")},
        std::pair{EAnimatorConditionMode::EQUALS, std::string_view("EQUALS")},
        std::pair{EAnimatorConditionMode::NOT_EQUAL, std::string_view("NOT_EQUAL")},
    };
};

} // namespace Quillmont::Engine
