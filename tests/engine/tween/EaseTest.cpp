/*
 * Checks the easing curves at their ends, at hand-computed points and in their overshoot, and
 * checks that eases can be looked up by name. The end checks loop over the enum's own table, so an
 * ease added there is covered without touching the test.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quillmont::Engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne)
{
    for (const auto& [ease, name] : EnumTraits<EEase>::entries) {
        // Exact comparison is deliberate: a tween must land on its end value, not merely near it.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << name << " clamps below";
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << name << " clamps above";
        // Near the ends the curve must come close to them too, or a tween would jump.
        EXPECT_NEAR(EvaluateEase(ease, 0.999f), 1.0f, 0.05f) << name;
        EXPECT_NEAR(EvaluateEase(ease, 0.001f), 0.0f, 0.05f) << name;
    }
}

TEST(EaseTest, KnownValues)
{
    struct Case {
        EEase ease;
        float t;
        float expected;
    };
    // Most values follow from the formula by hand. IN_OUT_QUAD at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and at 0.75 it mirrors to 1 - 0.125 = 0.875. Likewise IN_EXPO at 0.5 is 2 to the power -5,
    // or 0.03125, and OUT_EXPO is one minus that.
    const Case cases[] = {
        {EEase::LINEAR, 0.3f, 0.3f},
        {EEase::IN_QUAD, 0.5f, 0.25f},
        {EEase::OUT_QUAD, 0.5f, 0.75f},
        {EEase::IN_OUT_QUAD, 0.25f, 0.125f},
        {EEase::IN_OUT_QUAD, 0.75f, 0.875f},
        {EEase::IN_CUBIC, 0.5f, 0.125f},
        {EEase::OUT_CUBIC, 0.5f, 0.875f},
        {EEase::IN_QUART, 0.5f, 0.0625f},
        {EEase::IN_QUINT, 0.5f, 0.03125f},
        {EEase::OUT_QUINT, 0.5f, 0.96875f},
        {EEase::IN_SINE, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {EEase::OUT_SINE, 0.5f, std::sin(0.25f * 3.14159265f)},
        {EEase::IN_OUT_SINE, 0.5f, 0.5f},
        {EEase::IN_EXPO, 0.5f, 0.03125f},
        {EEase::OUT_EXPO, 0.5f, 0.96875f},
        {EEase::IN_OUT_EXPO, 0.5f, 0.5f},
        {EEase::IN_CIRC, 0.5f, 1.0f - std::sqrt(0.75f)},
        {EEase::IN_OUT_CIRC, 0.5f, 0.5f},
        {EEase::OUT_BOUNCE, 0.5f, 0.765625f},
        {EEase::IN_BOUNCE, 0.5f, 0.234375f},
        {EEase::IN_OUT_BOUNCE, 0.5f, 0.5f},
        {EEase::IN_OUT_BACK, 0.5f, 0.5f},
        {EEase::IN_OUT_ELASTIC, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease) << " at " << c.t;
    }
}

// These curves leave the range 0 to 1 on purpose between their ends, so only the input may be
// clamped, not the result.
TEST(EaseTest, BackAndElasticOvershoot)
{
    EXPECT_LT(EvaluateEase(EEase::IN_BACK, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(EEase::OUT_BACK, 0.8f), 1.0f);
    float highest = 0.0f;
    // Scans the inside of the curve because the elastic peak is not at an obvious input. Both ends
    // are left out, as they are fixed at 0 and 1.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, EvaluateEase(EEase::OUT_ELASTIC, static_cast<float>(i) / 100.0f));
    }
    EXPECT_GT(highest, 1.0f);
}

TEST(EaseTest, EasesAreNamedForContent)
{
    EXPECT_EQ(EnumFromName<EEase>("OUT_QUAD"), EEase::OUT_QUAD);
    EXPECT_EQ(EnumFromName<EEase>("IN_OUT_BOUNCE"), EEase::IN_OUT_BOUNCE);
    EXPECT_EQ(DefaultEase, EEase::OUT_QUAD);
}

} // namespace
} // namespace Quillmont::Engine
