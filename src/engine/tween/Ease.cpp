/*
 * Maps linear progress to eased progress with one closed formula per curve. EvaluateEase is the
 * entry point: it handles both ends itself and passes only values strictly between 0 and 1 to the
 * switch in Evaluate. The power and bounce curves share helpers, where the OUT form is the IN form
 * mirrored in time and value, and IN_OUT joins two half-size copies at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Quillmont::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
// About 2.595. Larger than the plain overshoot because IN_OUT_BACK halves the height of each part.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;

// Four parabolas of equal curvature. Since n equals d squared, each one reaches exactly 1 at the
// joints 1/d, 2/d and 2.5/d, so the curve has no jumps. For t = 0.5 the second piece applies: t
// becomes about -0.045 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Multiplies power - 1 times, so 0.5 with power 3 gives 0.125; OutPower gives 0.875 for the same
// input.
float InPower(float t, int power)
{
    float r = t;
    for (int i = 1; i < power; ++i) {
        r *= t;
    }
    return r;
}

float OutPower(float t, int power)
{
    return 1.0f - InPower(1.0f - t, power);
}

// With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
float InOutPower(float t, int power)
{
    return t < 0.5f ? InPower(2.0f * t, power) * 0.5f : 1.0f - InPower(2.0f - 2.0f * t, power) * 0.5f;
}

// Needs t within 0 to 1, as the circular curves would otherwise take the root of a negative
// number.
float Evaluate(EEase ease, float t)
{
    switch (ease) {
    case EEase::LINEAR: return t;
    case EEase::IN_SINE: return 1.0f - std::cos(t * Pi * 0.5f);
    case EEase::OUT_SINE: return std::sin(t * Pi * 0.5f);
    case EEase::IN_OUT_SINE: return -(std::cos(Pi * t) - 1.0f) * 0.5f;
    case EEase::IN_QUAD: return InPower(t, 2);
    case EEase::OUT_QUAD: return OutPower(t, 2);
    case EEase::IN_OUT_QUAD: return InOutPower(t, 2);
    case EEase::IN_CUBIC: return InPower(t, 3);
    case EEase::OUT_CUBIC: return OutPower(t, 3);
    case EEase::IN_OUT_CUBIC: return InOutPower(t, 3);
    case EEase::IN_QUART: return InPower(t, 4);
    case EEase::OUT_QUART: return OutPower(t, 4);
    case EEase::IN_OUT_QUART: return InOutPower(t, 4);
    case EEase::IN_QUINT: return InPower(t, 5);
    case EEase::OUT_QUINT: return OutPower(t, 5);
    case EEase::IN_OUT_QUINT: return InOutPower(t, 5);
    // At t = 0 this would give 2^-10, about 0.001, which is why EvaluateEase pins the ends.
    case EEase::IN_EXPO: return std::pow(2.0f, 10.0f * t - 10.0f);
    case EEase::OUT_EXPO: return 1.0f - std::pow(2.0f, -10.0f * t);
    case EEase::IN_OUT_EXPO:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case EEase::IN_CIRC: return 1.0f - std::sqrt(1.0f - t * t);
    case EEase::OUT_CIRC: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EEase::IN_OUT_CIRC:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    // Negative until t reaches 1.70158 / 2.70158, about 0.63.
    case EEase::IN_BACK: return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case EEase::OUT_BACK: {
        const float u = t - 1.0f;
        return 1.0f + u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot);
    }
    case EEase::IN_OUT_BACK: {
        constexpr float c = BackOvershootInOut;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((c + 1.0f) * u - c) * 0.5f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
    }
    case EEase::IN_ELASTIC: {
        // One full swing takes 0.3 of t, since 10 * 0.3 * c is a whole turn; the IN_OUT form uses
        // 0.225.
        constexpr float c = 2.0f * Pi / 3.0f;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
    }
    case EEase::OUT_ELASTIC: {
        constexpr float c = 2.0f * Pi / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
    }
    case EEase::IN_OUT_ELASTIC: {
        constexpr float c = 2.0f * Pi / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f
                        : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) * 0.5f + 1.0f;
    }
    case EEase::IN_BOUNCE: return 1.0f - OutBounce(1.0f - t);
    case EEase::OUT_BOUNCE: return OutBounce(t);
    case EEase::IN_OUT_BOUNCE:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only for a value that has no case, which then behaves as LINEAR.
    return t;
}

} // namespace

float EvaluateEase(EEase ease, float t)
{
    // The formulas only come close to 0 and 1 at the ends (Expo, Elastic); pin them so a
    // finished tween sits exactly on its end value.
    if (!(t > 0.0f)) {
        // A NaN also ends up here, because the test is a negated comparison.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Evaluate(ease, t);
}

} // namespace Quillmont::Engine
