/*
 * Runs tweens on a scene node and checks where they leave it: moves, jumps, rotations, look-at,
 * scaling, loops and the loss of the node. A test creates a tween, lets a set number of seconds
 * pass and reads the transform. Midway readings use a linear ease or a value worked out from the
 * ease, while readings at the end hold for any curve that finishes at 1.
 */
#include "TweenFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::TweenFixture;

bool SameRotation(const Quat& a, const Quat& b, float tolerance = 1e-4f)
{
    // The sign is ignored because opposite quaternions describe the same rotation. The default
    // tolerance accepts a difference of about 1.6 degrees.
    return std::abs(glm::dot(a, b)) > 1.0f - tolerance;
}

class NodeTweenTest : public TweenFixture {
protected:
    SceneObject& node = GetWorld().CreateObject("Node");
    // Bound from node, so it has to be declared after it.
    Transform& t = node.GetTransform();
};

TEST_F(NodeTweenTest, MoveToANodeReadsTheNodeAtCreationAndTheStartAtTheFirstUpdate)
{
    SceneObject& goal = GetWorld().CreateObject("Goal");
    goal.GetTransform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    Tween tween = Tweens::Move(t, goal.GetTransform(), 1.0f).SetEase(EEase::LINEAR).SetUpdate(ETimeDomain::PHYSICS);
    goal.GetTransform().SetPosition(Vec3(-50.0f, 0.0f, 0.0f)); // not followed
    t.SetPosition(Vec3(0.0f, 2.0f, 0.0f));                       // read at the first update
    RunSeconds(0.5);
    // Halfway from (0, 2, 0) to (10, 0, 0) is (5, 1, 0). The tolerance covers physics steps that
    // do not fall exactly on half a second; one step of 0.02 s moves x by 0.2.
    EXPECT_NEAR(t.Position().x, 5.0f, 0.25f);
    EXPECT_NEAR(t.Position().y, 1.0f, 0.05f);
    RunSeconds(0.6);
    EXPECT_EQ(t.Position(), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(NodeTweenTest, MoveUnderAParentWorksInWorldSpaceAndLocalMoveInLocalSpace)
{
    SceneObject& parent = GetWorld().CreateObject("Parent");
    parent.GetTransform().SetPosition(Vec3(100.0f, 0.0f, 0.0f));
    node.SetParent(&parent, false);
    // With the parent at x = 100, reaching world x = 1 needs a local x of -99, so mixing up the
    // spaces would miss by a hundred units.
    Tweens::Move(t, Vec3(1.0f, 2.0f, 3.0f), 0.5f);
    RunSeconds(0.5);
    EXPECT_TRUE(ApproximatelyEqual(t.Position(), Vec3(1.0f, 2.0f, 3.0f)));
    Tweens::LocalMove(t, Vec3(1.0f, 2.0f, 3.0f), 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(t.LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(NodeTweenTest, JumpArcsOverTheStraightLineAndLandsExactly)
{
    const Vec3 end(4.0f, 0.0f, 0.0f);
    std::vector<float> heights;
    std::vector<float> elapsed;
    Tween jump = Tweens::Jump(t, end, 5.0f, 1.0f).SetEase(EEase::LINEAR);
    // The callback reads the handle through a reference, so jump must stay in scope as long as the
    // tween can update.
    jump.OnUpdate([&] {
        heights.push_back(t.Position().y);
        elapsed.push_back(jump.Elapsed());
    });
    RunSeconds(0.5);
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(t.Position().y, 5.0f, 1e-3f) << "peak height halfway";
    RunSeconds(0.5);
    EXPECT_EQ(t.Position(), end);
    ASSERT_EQ(elapsed.size(), 60u);
    // Index 29 is the thirtieth of sixty updates, so the callback already sees the time of its own
    // update, not of the previous one.
    EXPECT_NEAR(elapsed[29], 0.5f, 1e-4f);
    const float highest = *std::max_element(heights.begin(), heights.end());
    EXPECT_NEAR(highest, 5.0f, 1e-3f);
}

TEST_F(NodeTweenTest, JumpEaseShapesTheGroundTrackNotTheArc)
{
    Tweens::Jump(t, Vec3(4.0f, 0.0f, 0.0f), 2.0f, 1.0f).SetEase(EEase::OUT_QUAD);
    RunSeconds(0.5);
    // OUT_QUAD turns half the time into 0.75 of the distance, so x is 3 of 4. The height still
    // follows plain time and is at its peak of 2; a parabola driven by the eased value would read
    // 1.5.
    EXPECT_NEAR(t.Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(t.Position().y, 2.0f, 1e-3f);
}

TEST_F(NodeTweenTest, RotateModes)
{
    // Fast: the shortest way to the end rotation.
    Tweens::LocalRotate(t, Vec3(0.0f, 90.0f, 0.0f), 0.5f);
    RunSeconds(0.5);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), EulerToQuat(Vec3(0.0f, 90.0f, 0.0f))));

    // Adding about local axes composes with the current rotation.
    const Quat before = t.LocalRotation();
    Tweens::LocalRotate(t, Vec3(30.0f, 0.0f, 0.0f), 0.5f, ERotateMode::LOCAL_AXIS_ADD);
    RunSeconds(0.5);
    // The added turn stands on the right, which applies it about the node's own axes. On the left
    // it would turn about the parent's axes and end elsewhere, as the node already faces 90
    // degrees away.
    EXPECT_TRUE(SameRotation(t.LocalRotation(), before * EulerToQuat(Vec3(30.0f, 0.0f, 0.0f))));

    // World rotation under a turned parent.
    SceneObject& parent = GetWorld().CreateObject("Parent");
    parent.GetTransform().SetRotation(EulerToQuat(Vec3(0.0f, 45.0f, 0.0f)));
    SceneObject& child = parent.CreateChild("Child");
    Tweens::Rotate(child.GetTransform(), Vec3(0.0f, 0.0f, 60.0f), 0.5f);
    RunSeconds(0.5);
    // Read in world space: the tween has to cancel the parent's 45 degrees to get here.
    EXPECT_TRUE(SameRotation(child.GetTransform().Rotation(), EulerToQuat(Vec3(0.0f, 0.0f, 60.0f))));
}

TEST_F(NodeTweenTest, FullTurnsNeedBeyond360AndEndlessIncrementalKeepsTurning)
{
    // z +360 every 10 s, linear, relative, endless incremental: the spinning shine.
    Tween spin = Tweens::LocalRotate(t, Vec3(0.0f, 0.0f, 360.0f), 10.0f, ERotateMode::FAST_BEYOND_360)
                     .SetEase(EEase::LINEAR)
                     .SetRelative()
                     .SetLoops(-1, ELoopType::INCREMENTAL);
    RunSeconds(2.5);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 0.05f);
    // Now 12.5 s in, a quarter of the way through the second turn. The total is 450 degrees, which
    // reads as 90 again.
    RunSeconds(10.0);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 0.05f);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(NodeTweenTest, LookAtTurnsTheForwardTowardsThePoint)
{
    t.SetPosition(Vec3(1.0f, 0.0f, 1.0f));
    Tweens::LookAt(t, Vec3(1.0f, 0.0f, -5.0f), 0.5f);
    RunSeconds(0.5);
    // The target is a point, not a direction: from (1, 0, 1) to (1, 0, -5) is straight along
    // negative z.
    EXPECT_TRUE(ApproximatelyEqual(t.Forward(), Vec3(0.0f, 0.0f, -1.0f)));
}

TEST_F(NodeTweenTest, ScaleYoyoEndless)
{
    Tween pulse = Tweens::Scale(t, Vec3(1.3f, 1.3f, 1.0f), 1.0f).SetLoops(-1, ELoopType::YOYO);
    RunSeconds(1.0);
    EXPECT_TRUE(ApproximatelyEqual(t.LocalScale(), Vec3(1.3f, 1.3f, 1.0f)));
    // The second loop runs backwards, so after two seconds the scale is back at its start, and the
    // tween stays active for the next round.
    RunSeconds(1.0);
    EXPECT_TRUE(ApproximatelyEqual(t.LocalScale(), Vec3(1.0f)));
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(NodeTweenTest, NodeTweenOnADestroyedNodeEndsSilently)
{
    bool called = false;
    // Both callbacks set the same flag, so a single check shows that neither an update nor a
    // completion was reported.
    Tween tween = Tweens::Move(t, Vec3(5.0f), 1.0f).OnComplete([&] { called = true; }).OnUpdate([&] { called = true; });
    GetWorld().Destroy(node);
    // From here on t refers to a destroyed transform, so the rest of the test uses only the tween
    // handle.
    GetWorld().FlushDestroys();
    RunSeconds(2.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace Quillmont::Engine
