/*
 * Instantiates the shipped enemy bodies and checks the names and measures that other code depends
 * on: bone paths, state tags, triggers, callback strings and a transition's user name. The fixture
 * copies the content first, then each test builds bodies through MakeBody and steps time with
 * RunFrames. The first test measures a body before a frame has run, while the other two drive its
 * Animator and read back states and events. Renaming a bone, tag or trigger in the content makes
 * these tests fail even when the body still looks right.
 */
#include "ReactionsFixture.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "core/animation/AnimatorCallbacksInvoker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

const char* const EnemyBodyKinds[] = {"Cucumber", "Tomato", "Onion", "Carrot", "Banana", "Eggplant", "Grapes", "Pineapple"};

/// The enemies' shared bodies as shipped: what game code and the ragdoll rely on.
class EnemyBodyContentTest : public ReactionsFixture {
protected:
    EnemyBodyContentTest()
    {
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Characters" / "Enemies", "Characters/Enemies");
        // The tests never call this object; it is held so that it lives as long as the bodies do.
        _animation = std::make_unique<Engine::AnimationSystem>();
    }
    ~EnemyBodyContentTest() override { _animation.reset(); }

    Engine::SceneObject& MakeBody(const std::string& kind)
    {
        // The kind names both the folder and the template: "Tomato" gives
        // "Characters/Enemies/Tomato/TomatoBody".
        return Instantiate("Characters/Enemies/" + kind + "/" + kind + "Body");
    }

private:
    std::unique_ptr<Engine::AnimationSystem> _animation;
};

TEST_F(EnemyBodyContentTest, EveryKindStandsOnTheGroundWithTheSharedSkeleton)
{
    // Paths start at the body's root and fix the parent chain too, so a LowerArmL hung directly
    // under Spine counts as missing.
    const char* const bones[] = {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Spine/UpperArmL", "Hips/Spine/UpperArmL/LowerArmL",
        "Hips/Spine/UpperArmR", "Hips/Spine/UpperArmR/LowerArmR", "Hips/UpperLegL", "Hips/UpperLegL/LowerLegL",
        "Hips/UpperLegR", "Hips/UpperLegR/LowerLegR"};
    for (const char* kind : EnemyBodyKinds) {
        SCOPED_TRACE(kind);
        Engine::SceneObject& body = MakeBody(kind);
        EXPECT_EQ(body.Layer(), 9);
        // The extremes start inverted, so the first bone's bounds replace both and the pair ends
        // as the height range of the whole body.
        float bottom = 1e9f;
        float top = -1e9f;
        for (const char* path : bones) {
            const Engine::SceneObject* bone = body.Find(path);
            // An ASSERT leaves the whole test, so one missing bone means the later kinds are not
            // looked at.
            ASSERT_NE(bone, nullptr) << path;
            const auto* renderer = bone->GetComponent<Engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << path << " carries its own rigid mesh";
            const Engine::Bounds bounds = renderer->WorldBounds();
            EXPECT_GT(bounds.Size().y, 0.05f) << path << ": big enough to fit a ragdoll body to";
            bottom = std::min(bottom, bounds.Min().y);
            top = std::max(top, bounds.Max().y);
        }
        EXPECT_NEAR(bottom, 0.0f, 0.02f) << "feet on the ground";
        EXPECT_GT(top, 0.8f);
        EXPECT_LT(top, 1.7f);
        const Engine::SceneObject* badge = body.Find("EmotionPoint");
        ASSERT_NE(badge, nullptr);
        // The badge is compared with the measured top, so a taller mesh needs a higher
        // EmotionPoint.
        EXPECT_GT(badge->GetTransform().Position().y, top) << "the badge floats above the head";
    }
}

TEST_F(EnemyBodyContentTest, AttackingRaisesTheStrikeThenTheReloadEveryLoop)
{
    Engine::SceneObject& body = MakeBody("Tomato");
    auto& animator = *body.GetComponent<Engine::Animator>();
    std::vector<std::string> events;
    body.GetComponent<Tools::AnimatorCallbacksInvoker>()->onStringCallback.Add([&](const std::string& e) { events.push_back(e); });
    RunFrames(2);
    animator.SetTrigger("attack");
    RunFrames(100); // two seconds: two loops of 0.9 s and the start of a third

    const std::vector<std::string> expected{"attack", "reload", "attack", "reload"};
    ASSERT_GE(events.size(), expected.size());
    // The third loop has begun by now (2 / 0.9 is about 2.2) and may have added events, so only
    // the first four are compared. The size check above must come first, or begin() + 4 could pass
    // the end.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4), expected);
    EXPECT_TRUE(animator.CurrentState(0).HasTag("Attack"));

    animator.SetBool("move", true);
    RunFrames(20);
    EXPECT_TRUE(animator.CurrentState(0).HasTag("Move")) << "walking ends the attack";
}

TEST_F(EnemyBodyContentTest, GettingUpEndsThroughTheNamedTransitionIntoIdle)
{
    for (const char* state : {"GetUpProne", "GetUpSupine"}) {
        SCOPED_TRACE(state);
        Engine::SceneObject& body = MakeBody("Carrot");
        auto& animator = *body.GetComponent<Engine::Animator>();
        RunFrames(1);
        // The state is read only after a further frame, which lets Play take effect.
        animator.Play(state);
        RunFrames(1);
        EXPECT_TRUE(animator.CurrentState(0).HasTag("GetUp"));
        bool sawGetUpOut = false;
        // The wait is at most 150 frames, or 3 s, so a body that never reaches Idle fails below
        // instead of hanging. The transition is current for only part of that time, so the flag
        // keeps the first sighting.
        for (int i = 0; i < 150 && !animator.CurrentState(0).HasTag("Idle"); ++i) {
            RunFrames(1);
            sawGetUpOut = sawGetUpOut || animator.CurrentTransition(0).HasUserName("GetUp Out");
        }
        EXPECT_TRUE(sawGetUpOut);
        EXPECT_TRUE(animator.CurrentState(0).HasTag("Idle"));
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
