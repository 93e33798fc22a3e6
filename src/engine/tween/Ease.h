/*
 * Names the easing curves, sets the default one and declares the function that applies a curve to
 * linear progress. A table pairs each enumerator with its text name, so a new curve has to be
 * added to the enum, to that table and to the switch behind EvaluateEase; without a case there it
 * runs as linear.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// The shape of a tween's progress over time. Content names them by member name ("OUT_QUAD").
enum class EEase : std::uint8_t {
    LINEAR,
    // In each family IN starts gently, OUT is its mirror image and ends gently, and IN_OUT does
    // both around the midpoint. IN_SINE is at about 0.29 halfway, OUT_SINE at about 0.71.
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    // QUAD to QUINT are powers 2 to 5, so halfway through IN_QUAD is at 0.25, IN_CUBIC at 0.125,
    // IN_QUART at 0.0625 and IN_QUINT at 0.03125.
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    // BACK and ELASTIC leave the 0 to 1 range on the way: the IN forms dip below 0, the OUT forms
    // rise above 1. Whatever consumes the eased value must cope with that.
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    // Stays within 0 to 1; OUT_BOUNCE touches 1 three times before the end.
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};

/// The ease a tween gets unless told otherwise.
inline constexpr EEase DefaultEase = EEase::OUT_QUAD;

/// Eased progress for linear progress `t`. `t` is clamped to [0, 1]; 0 gives exactly 0 and
/// 1 gives exactly 1 for every ease, so tweens land on their end values. Back and Elastic
/// overshoot in between.
[[nodiscard]] float EvaluateEase(EEase ease, float t);

template <>
struct EnumTraits<EEase> {
    // The array size is deduced from the list, so a forgotten enumerator still compiles here.
    static constexpr std::array entries{
        std::pair{EEase::LINEAR, std::string_view("LINEAR")},
        std::pair{EEase::IN_SINE, std::string_view("IN_SINE")},
        std::pair{EEase::OUT_SINE, std::string_view("OUT_SINE")},
        std::pair{EEase::IN_OUT_SINE, std::string_view("IN_OUT_SINE")},
        std::pair{EEase::IN_QUAD, std::string_view("IN_QUAD")},
        std::pair{EEase::OUT_QUAD, std::string_view("OUT_QUAD")},
        std::pair{EEase::IN_OUT_QUAD, std::string_view("IN_OUT_QUAD")},
        std::pair{EEase::IN_CUBIC, std::string_view("IN_CUBIC")},
        std::pair{EEase::OUT_CUBIC, std::string_view("OUT_CUBIC")},
        std::pair{EEase::IN_OUT_CUBIC, std::string_view("IN_OUT_CUBIC")},
        std::pair{EEase::IN_QUART, std::string_view("IN_QUART")},
        std::pair{EEase::OUT_QUART, std::string_view("OUT_QUART")},
        std::pair{EEase::IN_OUT_QUART, std::string_view("IN_OUT_QUART")},
        std::pair{EEase::IN_QUINT, std::string_view("IN_QUINT")},
        std::pair{EEase::OUT_QUINT, std::string_view("OUT_QUINT")},
        std::pair{EEase::IN_OUT_QUINT, std::string_view("IN_OUT_QUINT")},
        std::pair{EEase::IN_EXPO, std::string_view("IN_EXPO")},
        std::pair{EEase::OUT_EXPO, std::string_view("OUT_EXPO")},
        std::pair{EEase::IN_OUT_EXPO, std::string_view("IN_OUT_EXPO")},
        std::pair{EEase::IN_CIRC, std::string_view("IN_CIRC")},
        std::pair{EEase::OUT_CIRC, std::string_view("OUT_CIRC")},
        std::pair{EEase::IN_OUT_CIRC, std::string_view("IN_OUT_CIRC")},
        std::pair{EEase::IN_BACK, std::string_view("IN_BACK")},
        std::pair{EEase::OUT_BACK, std::string_view("OUT_BACK")},
        std::pair{EEase::IN_OUT_BACK, std::string_view("IN_OUT_BACK")},
        std::pair{EEase::IN_ELASTIC, std::string_view("IN_ELASTIC")},
        std::pair{EEase::OUT_ELASTIC, std::string_view("OUT_ELASTIC")},
        std::pair{EEase::IN_OUT_ELASTIC, std::string_view("IN_OUT_ELASTIC")},
        std::pair{EEase::IN_BOUNCE, std::string_view("IN_BOUNCE")},
        std::pair{EEase::OUT_BOUNCE, std::string_view("OUT_BOUNCE")},
        std::pair{EEase::IN_OUT_BOUNCE, std::string_view("IN_OUT_BOUNCE")},
    };
};

} // namespace Quillmont::Engine
