/*
 * Drives a rotor trap through its button, its stage controller and simulated frames, and checks
 * how it turns, cuts, re-arms and restarts. The fixture writes a trap template and a stage that
 * contains it, instantiates the stage and initialises its controller before a test touches a part.
 * ShootButton then starts a turn, RunFrames advances it, and the outcome is read from the rotor's
 * yaw, its completion event and the cuts a TestSliceable has recorded. The cutting rules are
 * checked by direct OnSliceableItemEnter calls, and once through real colliders.
 */
#include "ReactionsFixture.h"

#include "engine/math/Plane.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/weapons/hits/ISliceableItem.h"
#include "game/weapons/traps/LevelStageTrapItemsController.h"
#include "game/weapons/traps/RotorTrapMechanismItem.h"
#include "game/weapons/traps/TrapButtonItem.h"
#include "game/weapons/traps/TrapItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// Something the rotor can cut, recording each cut.
class TestSliceable final : public Engine::Component, public ISliceableItem {
public:
    struct Cut {
        Engine::Plane plane;
        int index = 0;
    };

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Engine::Transform& GetTargetTransform() const override { return Component::GetTransform(); }
    // The cut is recorded first and the callback runs before Slice returns, so a caller sees the
    // cut finished at once. An empty callback is accepted.
    void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) override
    {
        cuts.push_back({plane, sliceIndex});
        if (callback) {
            callback();
        }
    }
    // Force, position and radius are dropped. Forwarding to the overload above puts both kinds of
    // cut into the same list, so a test need not know which one the rotor used.
    void Slice(const Engine::Plane& plane, int sliceIndex, float /*eForce*/, const Engine::Vec3& /*ePosition*/,
        float /*eRadius*/, std::function<void()> callback) override
    {
        Slice(plane, sliceIndex, std::move(callback));
    }

    std::vector<Cut> cuts;
};

/// A stage with one rotor trap: a bar on a post turning half round in 0.5 s, and its button.
class TrapsTest : public ReactionsFixture {
protected:
    TrapsTest()
    {
        components.Register<TestSliceable>();
        // The turn is relative: endRotation is added to startRotation, so the rotor rests at 10
        // degrees and ends at 10 + 180 = 190. The slice normal has length 2 so that a unit normal
        // in a recorded cut proves it was normalised.
        Write("Test/Trap", R"({"type": "Template", "name": "Trap", "components": [
            {"type": "TrapItem", "buttonItem": "Button#TrapButtonItem", "mechanismItem": "Rotor#RotorTrapMechanismItem", "canReuse": true}],
            "children": [
                {"name": "Rotor", "position": [0, 0.5, 0], "components": [
                    {"type": "RotorTrapMechanismItem", "sliceNormal": [0, 2, 0], "startRotation": [0, 10, 0], "endRotation": [0, 180, 0],
                     "actionDuration": 0.5},
                    {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                    {"type": "BoxCollider", "size": [0.1, 0.1, 3]}]},
                {"name": "Button", "position": [2, 0, 0], "components": [
                    {"type": "TrapButtonItem", "usableLook": "Button/Usable", "usedLook": "Button/Used"},
                    {"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}],
                 "children": [{"name": "Usable"}, {"name": "Used"}]}]})");
        // The controller's list finds the trap by child name and component type, so the child has
        // to keep the name "Trap".
        Write("Test/Stage", R"({"type": "Template", "name": "Stage", "components": [
            {"type": "LevelStageTrapItemsController", "items": ["Trap#TrapItem"]}],
            "children": [{"template": "Test/Trap", "name": "Trap"}]})");
        stage = &Instantiate("Test/Stage");
        list = stage->GetComponent<LevelStageTrapItemsController>();
        list->Initialize();
        trap = stage->GetComponentInChildren<TrapItem>();
        button = stage->GetComponentInChildren<TrapButtonItem>();
        rotor = stage->GetComponentInChildren<RotorTrapMechanismItem>();
        // The target gets no collider, so its cuts come from the tests' own OnSliceableItemEnter
        // calls. It sits at height 0.8 while the rotor is at 0.5, so a plane laid through the
        // rotor would miss its centre by 0.3 and fail the distance check.
        target = &GetWorld().CreateObject("Target").AddComponent<TestSliceable>();
        target->GetTransform().SetPosition(Engine::Vec3(0, 0.8f, 1));
        RunFrames(1);
    }

    /// A knife that strikes the button.
    std::unique_ptr<FakeKnife> ShootButton()
    {
        // The caller owns the knife and can read `stuck` from it. A test that drops the result
        // destroys the knife at the end of that statement, before the frames of the turn run.
        auto knife = std::make_unique<FakeKnife>(1.0f, GetWorld().CreateObject("Knife").GetTransform());
        static_cast<IHittableItem*>(button)->SetHit(*knife, shot);
        return knife;
    }

    [[nodiscard]] float RotorYaw() const { return rotor->GetRotorTransform().LocalEulerAngles().y; }

    Engine::SceneObject* stage = nullptr;
    LevelStageTrapItemsController* list = nullptr;
    TrapItem* trap = nullptr;
    TrapButtonItem* button = nullptr;
    RotorTrapMechanismItem* rotor = nullptr;
    TestSliceable* target = nullptr;
    FakeShotInfo shot;
};

TEST_F(TrapsTest, AShotButtonTurnsTheRotorOnceAndAReusableTrapIsUsableAgain)
{
    ASSERT_TRUE(button->IsInteractable());
    EXPECT_NEAR(RotorYaw(), 10.0f, 1e-3f) << "at rest on its start angles";
    int completed = 0;
    rotor->onCompleteAction.Add([&] { ++completed; });
    const auto knife = ShootButton();
    EXPECT_EQ(knife->stuck, 1) << "the knife lodges in the button";
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(rotor->IsTurning());
    // Forty frames have to outlast the 0.5 s turn; a longer actionDuration in the template needs
    // more frames here.
    RunFrames(40);
    EXPECT_EQ(completed, 1);
    // The yaw may be reported in another range, so the difference is wrapped: a reading of -170
    // gives -360, whose remainder by 360 is 0, the same as for 190.
    EXPECT_NEAR(std::remainder(RotorYaw() - 190.0f, 360.0f), 0.0f, 0.5f) << "half a turn from its start";
    EXPECT_FALSE(rotor->IsTurning());
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(TrapsTest, AOneShotTrapStaysUsedUntilAFullRestartAndAUsedButtonTriggersNothing)
{
    // The override switches off canReuse on the same trap template, so this trap differs from the
    // fixture's in that one field.
    Write("Test/OneShot", R"({"type": "Template", "name": "Stage", "components": [
        {"type": "LevelStageTrapItemsController", "items": ["Trap#TrapItem"]}],
        "children": [{"template": "Test/Trap", "name": "Trap", "overrides": {"#TrapItem": {"canReuse": false}}}]})");
    Engine::SceneObject& oneShot = Instantiate("Test/OneShot");
    auto* oneShotList = oneShot.GetComponent<LevelStageTrapItemsController>();
    oneShotList->Initialize();
    // ShootButton and RotorYaw work on these two members, so pointing them at the second stage
    // makes the helpers act on the one-shot trap.
    button = oneShot.GetComponentInChildren<TrapButtonItem>();
    rotor = oneShot.GetComponentInChildren<RotorTrapMechanismItem>();
    int completed = 0;
    rotor->onCompleteAction.Add([&] { ++completed; });

    ShootButton();
    RunFrames(40);
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(button->IsInteractable());

    const float yaw = RotorYaw();
    const auto knife = ShootButton();
    EXPECT_EQ(knife->stuck, 1) << "a used button only holds the knife";
    EXPECT_FALSE(rotor->IsTurning());
    RunFrames(40);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(RotorYaw(), yaw, 1e-3f);

    oneShotList->Restart(true);
    EXPECT_TRUE(button->IsInteractable()) << "re-armed by its stage";
    EXPECT_NEAR(RotorYaw(), 10.0f, 1e-3f);
}

TEST_F(TrapsTest, EachTurnCutsAThingOnceWithItsOwnIndexAndTouchesOutsideATurnCutNothing)
{
    rotor->OnSliceableItemEnter(*target);
    EXPECT_TRUE(target->cuts.empty()) << "no turn, no cut";

    ShootButton();
    // No frame has run since the shot: the turn counts as started from the hit itself.
    rotor->OnSliceableItemEnter(*target);
    rotor->OnSliceableItemEnter(*target);
    ASSERT_EQ(target->cuts.size(), 1u) << "touched twice in one turn, cut once";
    EXPECT_NEAR(target->cuts[0].plane.normal.y, 1.0f, 1e-5f) << "the normal is normalised by the plane";
    EXPECT_NEAR(target->cuts[0].plane.GetDistanceToPoint(target->GetTransform().Position()), 0.0f, 1e-5f)
        << "the cut passes through the thing's centre";
    // The index is kept to compare with the next turn's, which must differ so that two cuts of one
    // thing can be told apart.
    const int firstIndex = target->cuts[0].index;

    RunFrames(40);
    rotor->OnSliceableItemEnter(*target);
    EXPECT_EQ(target->cuts.size(), 1u) << "after the turn";

    ShootButton();
    rotor->OnSliceableItemEnter(*target);
    ASSERT_EQ(target->cuts.size(), 2u) << "the next turn of a reusable trap cuts it again";
    EXPECT_NE(target->cuts[1].index, firstIndex);
}

TEST_F(TrapsTest, AFullRestartCancelsARunningTurnAndPutsTheRotorBack)
{
    int completed = 0;
    rotor->onCompleteAction.Add([&] { ++completed; });
    ShootButton();
    RunFrames(10);
    // Ten frames leave the turn unfinished. The rotor must have left its start angle by now, or
    // the yaw check after the restart would prove nothing.
    ASSERT_GT(std::abs(std::remainder(RotorYaw() - 10.0f, 360.0f)), 1.0f);
    list->Restart(true);
    EXPECT_NEAR(RotorYaw(), 10.0f, 1e-3f);
    EXPECT_FALSE(rotor->IsTurning());
    // Running past the turn's normal length shows that nothing of it is left over: a cancelled
    // turn neither moves the rotor again nor reports completion.
    RunFrames(40);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(RotorYaw(), 10.0f, 1e-3f);
    rotor->OnSliceableItemEnter(*target);
    EXPECT_TRUE(target->cuts.empty());
}

TEST_F(TrapsTest, TheTurningBarCutsWhatItSweepsThrough)
{
    // A loose ball in the bar's sweep, a quarter turn away.
    Engine::SceneObject& ball = GetWorld().CreateObject("Ball");
    // The bar is 3 long, so it reaches 1.5 from the post, and the ball is about 1.02 away at the
    // bar's height. Its direction is atan2(1, 0.2), about 79 degrees, which the end starting at 10
    // passes on its way to 190. The opposite end goes from 190 to 370 and misses it, so one cut is
    // expected.
    ball.GetTransform().SetPosition(Engine::Vec3(1.0f, 0.5f, 0.2f));
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    // Without gravity the ball stays at the bar's height until the bar arrives.
    body.SetUseGravity(false);
    ball.AddComponent<Engine::SphereCollider>().SetRadius(0.15f);
    auto& sliceable = ball.AddComponent<TestSliceable>();
    RunFrames(2);
    ShootButton();
    RunFrames(40);
    EXPECT_EQ(sliceable.cuts.size(), 1u);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
