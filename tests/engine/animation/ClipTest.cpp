/*
 * Loads animation clips from JSON and checks what the loader makes of them, without an engine or a
 * scene. One shared recipe is turned into a channel for each bone, with separate rotation and
 * position keys, and into events sorted by time; the sampling functions are then tried on those
 * channels. The remaining tests feed in broken recipes and expect no asset, but errors that name
 * the file and point at the faulty field.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quillmont::Engine {
namespace {

using nlohmann::json;

// The events stand out of time order, the middle pose gives the arm no position, and the hand
// appears only in the first pose. The tests below rely on all three.
const json ThrowRecipe = json::parse(R"({
    "type": "AnimationClip",
    "name": "Throw",
    "poses": [
        {"time": 0.0, "bones": {"Arm": {"rotation": [0, 0, 0], "position": [0, 1, 0]}, "Hand": {"rotation": [0, 0, 0]}}},
        {"time": 0.4, "bones": {"Arm": {"rotation": [-60, 0, 0]}}},
        {"time": 0.8, "bones": {"Arm": {"rotation": [0, 0, 0], "position": [0, 2, 0]}}}
    ],
    "events": [
        {"time": 0.7, "function": "InvokeStringCallback", "string": "reload"},
        {"time": 0.3, "function": "InvokeStringCallback", "string": "attack"},
        {"time": 0.5, "function": "InvokeIntCallback", "int": 3},
        {"time": 0.6, "function": "InvokeFloatCallback", "float": 0.5}
    ]
})");

TEST(ClipTest, LoadsPosesIntoPerBoneTracksAndSortsEvents)
{
    const auto result = AnimationClip::FromJson(ThrowRecipe, "Clips/Throw.json");
    for (const AnimationLoadError& error : result.errors) {
        ADD_FAILURE() << error.ToString();
    }
    ASSERT_TRUE(result.Ok());
    const AnimationClip& clip = *result.asset;
    EXPECT_EQ(clip.Name(), "Throw");
    EXPECT_FLOAT_EQ(clip.Length(), 0.8f) << "the last pose time";
    EXPECT_FALSE(clip.Loop());
    ASSERT_EQ(clip.Channels().size(), 2u);
    // The arm comes first and the hand second; the sampling test uses the same indices.
    const AnimationClip::Channel& arm = clip.Channels()[0];
    EXPECT_EQ(arm.bone, "Arm");
    EXPECT_EQ(arm.rotationTimes, (std::vector<float>{0.0f, 0.4f, 0.8f}));
    // Rotation and position keep their own key times: the pose at 0.4 s has no position, so it
    // adds no position key.
    EXPECT_EQ(arm.positionTimes, (std::vector<float>{0.0f, 0.8f}));
    ASSERT_EQ(clip.Events().size(), 4u);
    // Sorted by time the events are attack at 0.3, the integer 3 at 0.5, the float at 0.6 and
    // reload at 0.7, although reload is written first.
    EXPECT_EQ(clip.Events()[0].stringParameter, "attack");
    EXPECT_EQ(clip.Events()[1].intParameter, 3);
    EXPECT_FLOAT_EQ(clip.Events()[2].floatParameter, 0.5f);
    EXPECT_EQ(clip.Events()[3].stringParameter, "reload");
}

TEST(ClipTest, SamplingInterpolatesAndHoldsTheEnds)
{
    const auto clip = AnimationClip::FromJson(ThrowRecipe, "Clips/Throw.json").asset;
    ASSERT_NE(clip, nullptr);
    const AnimationClip::Channel& arm = clip->Channels()[0];
    Vec3 position;
    // With no position key at 0.4 s the value comes from the keys at 0 and 0.8 s: half way from 1
    // to 2 is 1.5.
    ASSERT_TRUE(AnimationClip::SamplePosition(arm, 0.4f, position));
    EXPECT_TRUE(ApproximatelyEqual(position, Vec3(0.0f, 1.5f, 0.0f)));
    Quat rotation;
    ASSERT_TRUE(AnimationClip::SampleRotation(arm, 0.2f, rotation));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. At 0.2 s the arm is half way from 0 to -60 degrees.
    EXPECT_NEAR(std::abs(glm::dot(rotation, EulerToQuat(Vec3(-30.0f, 0.0f, 0.0f)))), 1.0f, 1e-5f);
    // 5 s is far past the last key at 0.8 s, whose rotation, the identity, is held.
    ASSERT_TRUE(AnimationClip::SampleRotation(arm, 5.0f, rotation));
    EXPECT_NEAR(std::abs(glm::dot(rotation, Quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-6f);
    const AnimationClip::Channel& hand = clip->Channels()[1];
    EXPECT_FALSE(AnimationClip::SamplePosition(hand, 0.1f, position)) << "no position keys";

    // For a length of 0.8 s, a time of 1.0 stops at 0.8 without looping and wraps to 0.2 with it.
    // A negative time gives 0 even when looping; wrapping it would give 0.6.
    EXPECT_FLOAT_EQ(clip->ClipTime(1.0, false), 0.8f);
    EXPECT_NEAR(clip->ClipTime(1.0, true), 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(clip->ClipTime(-1.0, true), 0.0f);
}

TEST(ClipTest, BadRecipesNameTheFileAndTheField)
{
    struct Case {
        const char* what;
        const char* recipe;
        // A JSON pointer to the faulty field, in which a slash inside a key is written as ~1, so
        // the bone a/b appears as a~1b.
        const char* pointer;
    };
    // Each recipe is valid JSON, so the failure comes from the clip loader and not the parser.
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. A missing field is
    // reported at the place where it would stand, such as /length.
    const Case cases[] = {
        {"no poses", R"({"loop": true})", "/poses"},
        {"empty poses", R"({"poses": []})", "/poses"},
        {"times going back", R"({"poses": [{"time": 0.5, "bones": {}}, {"time": 0.2, "bones": {}}]})", "/poses/1/time"},
        {"unknown bone field", R"({"poses": [{"time": 0, "bones": {"Arm": {"scale": [1, 1, 1]}}}, {"time": 1, "bones": {}}]})",
            "/poses/0/bones/Arm/scale"},
        {"rotation of two numbers", R"({"poses": [{"time": 0, "bones": {"Arm": {"rotation": [1, 2]}}}, {"time": 1, "bones": {}}]})",
            "/poses/0/bones/Arm/rotation"},
        {"rotation beyond float range", R"({"poses": [{"time": 0, "bones": {"Arm": {"rotation": [0, 1e39, 0]}}}, {"time": 1, "bones": {}}]})",
            "/poses/0/bones/Arm/rotation"},
        {"position beyond float range", R"({"poses": [{"time": 0, "bones": {"Arm": {"position": [-1e300, 0, 0]}}}, {"time": 1, "bones": {}}]})",
            "/poses/0/bones/Arm/position"},
        {"time beyond float range", R"({"poses": [{"time": 0, "bones": {}}, {"time": 1e39, "bones": {}}]})", "/poses/1/time"},
        {"bone name with a slash", R"({"poses": [{"time": 0, "bones": {"a/b": 3}}, {"time": 1, "bones": {}}]})",
            "/poses/0/bones/a~1b"},
        {"single pose without length", R"({"poses": [{"time": 0, "bones": {}}]})", "/length"},
        {"event past the end", R"({"poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}],
            "events": [{"time": 1.5, "function": "InvokeStringCallback"}]})", "/events/0/time"},
        {"event without function", R"({"poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}],
            "events": [{"time": 0.5}]})", "/events/0/function"},
        {"int argument not whole", R"({"poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}],
            "events": [{"time": 0.5, "function": "InvokeIntCallback", "int": 1.5}]})", "/events/0/int"},
        {"unknown top-level field", R"({"poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}], "looping": true})",
            "/looping"},
        {"wrong type", R"({"type": "AnimatorController", "poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}]})",
            "/type"},
    };
    for (const Case& c : cases) {
        const auto result = AnimationClip::FromJson(json::parse(c.recipe), "Clips/Bad.json");
        EXPECT_FALSE(result.Ok()) << c.what;
        EXPECT_EQ(result.asset, nullptr) << c.what;
        // One matching error is enough, since a recipe may give rise to others besides the one
        // looked for.
        bool found = false;
        for (const AnimationLoadError& error : result.errors) {
            found = found || error.pointer == c.pointer;
            // rfind with start position 0 can match only at the beginning, so this tests that the
            // text starts with the file name.
            EXPECT_EQ(error.ToString().rfind("Clips/Bad.json: ", 0), 0u) << error.ToString();
        }
        EXPECT_TRUE(found) << c.what << ": no error at " << c.pointer
                           << (result.errors.empty() ? std::string() : ", first: " + result.errors[0].ToString());
    }
}

TEST(ClipTest, AllErrorsAreReportedAtOnce)
{
    // Three separate faults: a number for loop, a negative time and a string for events. The check
    // is for at least three, because a single pose without a length may add another.
    const auto result = AnimationClip::FromJson(
        json::parse(R"({"loop": 1, "poses": [{"time": -1, "bones": {}}], "events": "none"})"), "Clips/Bad.json");
    EXPECT_GE(result.errors.size(), 3u);
}

} // namespace
} // namespace Quillmont::Engine
