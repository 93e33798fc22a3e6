/*
 * Checks a transform's cached world matrix, its inverse and its world-space setters against
 * matrices multiplied out independently. The fixture builds a chain of three objects and keeps
 * their local poses in `poses`, from which both the objects and the reference are made. A test
 * that moves an object must therefore change its entry in `poses` too, or the reference goes
 * stale.
 */
#include "EngineFixture.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmont::Engine {
namespace {

using Testing::EngineFixture;

struct LocalPose {
    Vec3 position;
    Vec3 eulerDegrees;
    Vec3 scale;
};

// The textbook composition, kept apart from the transform's own fast path on purpose.
Mat4 TextbookMatrix(const LocalPose& pose)
{
    // The rightmost factor acts first: scale, then rotate, then translate. With scale 2, no
    // rotation and position 1 on x, the point x = 1 lands at 2 * 1 + 1 = 3.
    return glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(EulerToQuat(pose.eulerDegrees))
        * glm::scale(Mat4(1.0f), pose.scale);
}

void ExpectNear(const Mat4& actual, const Mat4& expected)
{
    // glm indexes a matrix by column first, so the translation is in actual[3].
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(actual[column][row], expected[column][row], 1e-4f) << "column " << column << " row " << row;
        }
    }
}

void ExpectNear(const Vec3& actual, const Vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineFixture {
protected:
    // Root, child and grandchild with rotations and unequal scales at every level, so that
    // a wrong column order or a dropped term in the world matrix shows.
    TransformTest()
        : root(GetWorld().CreateObject("Root"))
        , child(root.CreateChild("Child"))
        , grandchild(child.CreateChild("Grandchild"))
    {
        Apply(root, poses[0]);
        Apply(child, poses[1]);
        Apply(grandchild, poses[2]);
    }

    // Sets local values only, so each object's world pose also depends on its ancestors.
    static void Apply(SceneObject& object, const LocalPose& pose)
    {
        Transform& t = object.GetTransform();
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.eulerDegrees);
        t.SetLocalScale(pose.scale);
    }

    // Parent matrices stand on the left, so a point passes through the grandchild's pose first and
    // the root's last.
    [[nodiscard]] Mat4 ReferenceGrandchild() const
    {
        return TextbookMatrix(poses[0]) * TextbookMatrix(poses[1]) * TextbookMatrix(poses[2]);
    }

    LocalPose poses[3] = {
        {{1.0f, -2.0f, 3.0f}, {10.0f, 40.0f, -25.0f}, {2.0f, 1.0f, 0.5f}},
        {{-0.5f, 4.0f, 1.5f}, {-30.0f, 15.0f, 70.0f}, {1.0f, 3.0f, 1.0f}},
        {{0.25f, 0.0f, -2.0f}, {5.0f, -80.0f, 12.0f}, {0.75f, 0.75f, 1.5f}},
    };
    // Members are initialised in the order declared: `root` has to come before `child`, and
    // `child` before `grandchild`, as each is created from the one before.
    SceneObject& root;
    SceneObject& child;
    SceneObject& grandchild;
};

TEST_F(TransformTest, WorldMatrixAndInverseMatchTheTextbookComposition)
{
    ExpectNear(grandchild.GetTransform().LocalToWorld(), ReferenceGrandchild());

    const Vec3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, {-7.5f, 0.25f, 4.0f}};
    for (const Vec3& p : points) {
        // w = 1 makes the translation count, as it must for a point rather than a direction.
        const Vec3 expected = Vec3(glm::inverse(ReferenceGrandchild()) * Vec4(p, 1.0f));
        ExpectNear(grandchild.GetTransform().InverseTransformPoint(p), expected);
        ExpectNear(grandchild.GetTransform().TransformPoint(grandchild.GetTransform().InverseTransformPoint(p)), p);
    }
}

TEST_F(TransformTest, MovingAnAncestorUpdatesCachedDescendants)
{
    // Without this read there would be no cached matrix for the root's move to invalidate, and the
    // test would pass even if invalidation were broken.
    static_cast<void>(grandchild.GetTransform().LocalToWorld()); // cache it first
    poses[0] = {{-3.0f, 0.5f, 2.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 2.0f, 1.0f}};
    Apply(root, poses[0]);
    ExpectNear(grandchild.GetTransform().LocalToWorld(), ReferenceGrandchild());
}

TEST_F(TransformTest, WorldPoseWritesUnderAScaledRotatedParentLandExactly)
{
    const Vec3 position(2.0f, -1.0f, 6.0f);
    const Quat rotation = EulerToQuat(Vec3(20.0f, -35.0f, 50.0f));
    grandchild.GetTransform().SetPositionAndRotation(position, rotation);
    ExpectNear(grandchild.GetTransform().Position(), position);
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between them, so the limit allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(grandchild.GetTransform().Rotation(), rotation)), 1.0f - 1e-5f);

    // A second write, of position alone, starts from the pose just written.
    grandchild.GetTransform().SetPosition(Vec3(-4.0f, 3.0f, 0.5f));
    ExpectNear(grandchild.GetTransform().Position(), Vec3(-4.0f, 3.0f, 0.5f));
}

} // namespace
} // namespace Quillmont::Engine
