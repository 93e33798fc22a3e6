#pragma once

#include "engine/math/Math.h"

#include <cmath>
#include <concepts>

namespace Quillmont::Engine {

/// Value kinds a tween can drive through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2>
    || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color> || std::same_as<T, Quat>;

namespace Detail {

/// Interpolation and offsets per value kind. `Lerp` returns `b` exactly at `t` = 1 and `a`
/// exactly at 0, so finished tweens sit on their end values.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    /// `value` moved by `count` times the step from `from` to `to` (relative ends, incremental loops).
    static T Offset(const T& value, const T& from, const T& to, int count)
    {
        return value + (to - from) * static_cast<float>(count);
    }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<int> {
    static int Lerp(int a, int b, float t)
    {
        if (t >= 1.0f) {
            return b;
        }
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Offset(int value, int from, int to, int count) { return value + (to - from) * count; }
    static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t)
    {
        const float s = 1.0f - t;
        return {a.r * s + b.r * t, a.g * s + b.g * t, a.b * s + b.b * t, a.a * s + b.a * t};
    }
    static Color Offset(const Color& value, const Color& from, const Color& to, int count)
    {
        const auto n = static_cast<float>(count);
        return {value.r + (to.r - from.r) * n, value.g + (to.g - from.g) * n, value.b + (to.b - from.b) * n,
            value.a + (to.a - from.a) * n};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <>
struct TweenMath<Quat> {
    static Quat Lerp(const Quat& a, const Quat& b, float t)
    {
        if (t <= 0.0f) {
            return a;
        }
        if (t >= 1.0f) {
            return b;
        }
        // Overshooting eases (Back, Elastic) extrapolate along the same arc.
        return glm::normalize(glm::slerp(a, b, t));
    }
    static Quat Offset(const Quat& value, const Quat& from, const Quat& to, int count)
    {
        const Quat step = glm::inverse(from) * to;
        Quat result = value;
        for (int i = 0; i < count; ++i) {
            result = result * step;
        }
        return glm::normalize(result);
    }
    /// A relative rotation turns the start by `b` about its own axes.
    static Quat Add(const Quat& a, const Quat& b) { return glm::normalize(a * b); }
};

} // namespace Detail
} // namespace Quillmont::Engine
