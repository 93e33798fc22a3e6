/*
 * Checks that an animator controller loads from JSON with its names resolved to indices and
 * hashes, and that faulty recipes are refused with exact locations. One good recipe serves nearly
 * all the tests, which either load it as it stands or change a single spot first. Clips written
 * inline are parsed in place, while clips given as a path go through a lookup function passed to
 * the loader. The last test pins the hash that names are compared by.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Quillmont::Engine {
namespace {

using nlohmann::json;

// The tests address this recipe by position, so inserting or reordering entries breaks their
// pointers and indices. Move stands before Idle on purpose for the check of defaultState: the
// expected index 1 could not come from simply taking the first state.
const char* const GoodRecipe = R"({
    "type": "AnimatorController",
    "parameters": [
        {"name": "move", "type": "BOOL"},
        {"name": "attack", "type": "TRIGGER"},
        {"name": "speed", "type": "FLOAT", "default": 1.5},
        {"name": "phase", "type": "INT", "default": 2}
    ],
    "clips": {
        "Idle": {"loop": true, "poses": [{"time": 0, "bones": {}}, {"time": 1, "bones": {}}]},
        "Walk": "Clips/Walk"
    },
    "defaultState": "Idle",
    "states": [
        {"name": "Move", "clip": "Walk", "tag": "Move",
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "move", "mode": "IF_NOT"}]}]},
        {"name": "Idle", "clip": "Idle", "tag": "Idle", "speed": 2,
         "transitions": [
            {"to": "Move", "conditions": [{"parameter": "move"}, {"parameter": "speed", "mode": "GREATER", "threshold": 0.5}]},
            {"to": "Empty", "name": "Out", "hasExitTime": true, "exitTime": 0.5, "duration": 0.5, "fixedDuration": false, "offset": 0.25}
         ]},
        {"name": "Empty"}
    ],
    "anyStateTransitions": [
        {"to": "Idle", "conditions": [{"parameter": "phase", "mode": "EQUALS", "threshold": 3}], "canTransitionToSelf": true}
    ]
})";

// Stands in for the asset lookup and knows a single path. Returning null for others is what makes
// the loader report an unknown clip path. The 0.8 s length is what StateLength is later checked
// against.
std::shared_ptr<const AnimationClip> FindClip(std::string_view path)
{
    if (path != "Clips/Walk") {
        return nullptr;
    }
    return AnimationClip::FromJson(json::parse(R"({"loop": true, "poses": [{"time": 0, "bones": {}}, {"time": 0.8, "bones": {}}]})"),
        path).asset;
}

TEST(ControllerLoadTest, LoadsStatesTransitionsAndDefaults)
{
    const auto result = AnimatorController::FromJson(json::parse(GoodRecipe), "Animators/Enemy.json", FindClip);
    for (const AnimationLoadError& error : result.errors) {
        ADD_FAILURE() << error.ToString();
    }
    ASSERT_TRUE(result.Ok());
    const AnimatorController& controller = *result.asset;
    ASSERT_EQ(controller.States().size(), 3u);
    // Idle is second in the list, so this index comes from defaultState and not from the order.
    EXPECT_EQ(controller.DefaultState(), 1);
    EXPECT_EQ(controller.FindState(AnimatorHash("Idle")), 1);
    // A hash that matches no state gives -1, which must not be used as an index.
    EXPECT_EQ(controller.FindState(AnimatorHash("Nope")), -1);
    const AnimatorState& idle = controller.States()[1];
    EXPECT_EQ(idle.tagHash, AnimatorHash("Idle"));
    EXPECT_FLOAT_EQ(idle.speed, 2.0f);
    EXPECT_TRUE(idle.loop) << "from the clip";
    ASSERT_EQ(idle.transitions.size(), 2u);
    const AnimatorTransition& out = idle.transitions[1];
    // Destinations are stored as indices into States(); Empty is the third entry.
    EXPECT_EQ(out.destination, 2);
    EXPECT_EQ(out.nameHash, AnimatorHash("Out"));
    EXPECT_TRUE(out.hasExitTime);
    EXPECT_FALSE(out.fixedDuration);
    EXPECT_FLOAT_EQ(out.offset, 0.25f);
    const AnimatorTransition& toMove = idle.transitions[0];
    // A transition without a name has hash 0.
    EXPECT_EQ(toMove.nameHash, 0);
    EXPECT_FLOAT_EQ(toMove.duration, 0.25f) << "default blend";
    ASSERT_EQ(toMove.conditions.size(), 2u);
    EXPECT_EQ(toMove.conditions[0].mode, EAnimatorConditionMode::IF) << "a bool condition defaults to IF";
    // State 0 is Move, whose clip comes from FindClip and lasts 0.8 s.
    EXPECT_FLOAT_EQ(controller.StateLength(0), 0.8f);
    EXPECT_FLOAT_EQ(controller.StateLength(2), 1.0f) << "an empty state lasts 1 s";
    EXPECT_FLOAT_EQ(controller.Parameters()[2].defaultFloat, 1.5f);
    EXPECT_EQ(controller.Parameters()[3].defaultInt, 2);
    EXPECT_TRUE(controller.AnyStateTransitions()[0].canTransitionToSelf);
}

TEST(ControllerLoadTest, BadReferencesAndMisfitConditionsFailWithFileAndPointer)
{
    // The two pointers differ where the fault shows up somewhere other than the edited spot.
    // Replacing a whole condition with one that lacks a threshold, for example, is reported at the
    // missing threshold field.
    struct Case {
        const char* what;
        const char* pointer;       // where the document is changed
        json replacement;          // what it becomes
        const char* errorPointer;  // where the error must be reported
    };
    // The row with an empty condition list leaves a transition with neither condition nor exit
    // time, and the error is placed on the transition itself, not on its list. A trigger can only
    // be tested as set, and an int parameter needs a whole threshold.
    const Case cases[] = {
        {"unknown destination state", "/states/0/transitions/0/to", "Run", "/states/0/transitions/0/to"},
        {"unknown parameter", "/states/0/transitions/0/conditions/0/parameter", "moving", "/states/0/transitions/0/conditions/0/parameter"},
        {"unknown clip name", "/states/1/clip", "Sleep", "/states/1/clip"},
        {"unknown clip path", "/clips/Walk", "Clips/Run", "/clips/Walk"},
        {"unknown default state", "/defaultState", "Sleep", "/defaultState"},
        {"any-state to an unknown state", "/anyStateTransitions/0/to", "Dead", "/anyStateTransitions/0/to"},
        {"float tested as a bool", "/states/1/transitions/0/conditions/1/mode", "IF", "/states/1/transitions/0/conditions/1/mode"},
        {"float without threshold", "/states/1/transitions/0/conditions/1", json{{"parameter", "speed"}, {"mode", "LESS"}},
            "/states/1/transitions/0/conditions/1/threshold"},
        {"int with a fractional threshold", "/anyStateTransitions/0/conditions/0/threshold", 2.5, "/anyStateTransitions/0/conditions/0/threshold"},
        {"trigger tested as false", "/states/1/transitions/0/conditions/0", json{{"parameter", "attack"}, {"mode", "IF_NOT"}},
            "/states/1/transitions/0/conditions/0/mode"},
        {"unknown mode", "/states/0/transitions/0/conditions/0/mode", "MAYBE", "/states/0/transitions/0/conditions/0/mode"},
        {"duplicate state", "/states/2/name", "Idle", "/states/2/name"},
        {"duplicate parameter", "/parameters/1/name", "move", "/parameters/1/name"},
        {"unknown parameter type", "/parameters/0/type", "STRING", "/parameters/0/type"},
        {"trigger with a default", "/parameters/1/default", true, "/parameters/1/default"},
        {"transition that could never wait", "/states/0/transitions/0/conditions", json::array(), "/states/0/transitions/0"},
        {"negative speed", "/states/1/speed", -1, "/states/1/speed"},
        {"misspelt field", "/states/1/transitions/1/exitTme", 0.5, "/states/1/transitions/1/exitTme"},
        {"no states", "/states", json::array(), "/states"},
    };
    for (const Case& c : cases) {
        // Parsed afresh for each case so that one change does not leak into the next.
        json recipe = json::parse(GoodRecipe);
        // Indexing a mutable document by JSON pointer creates a missing key. The rows that add a
        // field, such as a trigger's default or the misspelt exit time, depend on that.
        recipe[json::json_pointer(c.pointer)] = c.replacement;
        const auto result = AnimatorController::FromJson(recipe, "Animators/Enemy.json", FindClip);
        EXPECT_EQ(result.asset, nullptr) << c.what;
        bool found = false;
        for (const AnimationLoadError& error : result.errors) {
            // Searches all errors because one change can cause several. Renaming state 2 to Idle
            // also leaves the transition to Empty without a destination.
            found = found || error.pointer == c.errorPointer;
        }
        EXPECT_TRUE(found) << c.what << ": expected an error at " << c.errorPointer
                           << (result.errors.empty() ? std::string(", got none") : ", first: " + result.errors[0].ToString());
    }
}

TEST(ControllerLoadTest, ErrorTextNamesFilePointerAndWhatIsWrong)
{
    json recipe = json::parse(GoodRecipe);
    recipe["states"][0]["transitions"][0]["to"] = "Run";
    const auto result = AnimatorController::FromJson(recipe, "Animators/Enemy.json", FindClip);
    // Exactly one error: an unknown destination must not set off further reports.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].ToString(), "Animators/Enemy.json: /states/0/transitions/0/to: unknown state 'Run'");
}

TEST(ControllerLoadTest, ClipPathsNeedALookup)
{
    const auto result = AnimatorController::FromJson(json::parse(GoodRecipe), "Animators/Enemy.json");
    // Without a lookup the path to Walk cannot be resolved, and Move, which uses that clip, then
    // fails as well. Errors come in this order because clips are handled before states.
    ASSERT_EQ(result.errors.size(), 2u) << "the clip, then the state that names it";
    EXPECT_EQ(result.errors[0].pointer, "/clips/Walk");
    EXPECT_EQ(result.errors[1].pointer, "/states/0/clip");
}

TEST(ControllerLoadTest, InlineClipErrorsPointInsideTheController)
{
    json recipe = json::parse(GoodRecipe);
    recipe["clips"]["Idle"]["poses"][1]["time"] = -3;
    const auto result = AnimatorController::FromJson(recipe, "Animators/Enemy.json", FindClip);
    ASSERT_FALSE(result.errors.empty());
    // The clip's own pointer, /poses/1/time, is prefixed with the clip's place in the controller,
    // so authors can find it in the file they edited.
    EXPECT_EQ(result.errors[0].pointer, "/clips/Idle/poses/1/time");
}

TEST(ControllerLoadTest, HashIsFnv1aAndStable)
{
    // The static_asserts also require the hash to work at compile time. The 32-bit result is
    // returned as an int, so values above the int range come out negative: 0xe40c292c becomes
    // -468965076.
    static_assert(AnimatorHash("") == static_cast<int>(2166136261u));
    static_assert(AnimatorHash("a") == static_cast<int>(0xe40c292cu));
    EXPECT_EQ(AnimatorHash("foobar"), static_cast<int>(0xbf9cf968u));
    // Case matters, so move and Move are different names.
    EXPECT_NE(AnimatorHash("move"), AnimatorHash("Move"));
}

} // namespace
} // namespace Quillmont::Engine
