/*
 * Feeds the physics engine zero, negative, NaN, infinite and degenerate values and checks two
 * things each time: the bad value is refused or replaced, and a log line names the culprit. Scenes
 * are built with the PhysicsFixture helpers, stepped where motion matters, and then compared with
 * the captured log and the resulting poses. Two tests also run sound input through the same calls,
 * so that a refusal can be told apart from a feature that does not work at all.
 */
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"

#include <array>
#include <cmath>
#include <limits>

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::LogCapture;
using Testing::PhysicsFixture;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class BadInputTest : public PhysicsFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so lines from one test cannot satisfy
    // another.
    LogCapture logs;
};

TEST_F(BadInputTest, ZeroOrNegativeRadiusGivesATinyBallAndALogLine)
{
    Ground();
    SceneObject& zero = Ball("Zero", Vec3(0.0f, 1.0f, 0.0f), 0.0f);
    SceneObject& negative = Ball("Negative", Vec3(2.0f, 1.0f, 0.0f), -1.0f);
    // 100 steps of 0.02 s are two seconds, while a fall of one metre takes about 0.45 s, so both
    // balls have landed.
    RunSteps(100);
    EXPECT_TRUE(logs.Contains("SphereCollider on 'Zero': radius 0"));
    EXPECT_TRUE(logs.Contains("SphereCollider on 'Negative': radius -1"));
    for (SceneObject* ball : {&zero, &negative}) {
        EXPECT_TRUE(IsFinite(ball->GetTransform().Position()));
        // A radius of 1 mm puts the centre at about y = 0.001, well inside the 0.01 tolerance.
        EXPECT_NEAR(ball->GetTransform().Position().y, 0.0f, 0.01f) << "a 1 mm ball resting on the ground";
    }
}

TEST_F(BadInputTest, NonFinitePoseOrMotionIsRefusedAndNothingElseIsTouched)
{
    Ground();
    SceneObject& victim = Box("Victim", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    SceneObject& neighbour = Box("Neighbour", Vec3(0.0f, 1.5f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    // Lets the two stacked boxes settle first, so that later movement can be blamed on the bad
    // calls.
    RunSteps(20);
    auto& body = *victim.GetComponent<Rigidbody>();
    const Vec3 before = victim.GetTransform().Position();

    victim.GetTransform().SetPosition(Vec3(NaN, 0.0f, 0.0f));
    body.SetVelocity(Vec3(0.0f, NaN, 0.0f));
    // Infinity has to be refused just as NaN is; the other calls here use NaN or, for the mass, a
    // negative number.
    body.AddForce(Vec3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f));
    body.AddExplosionForce(100.0f, Vec3(NaN), 5.0f);
    body.SetMass(-2.0f);
    Physics().SetGravity(Vec3(0.0f, NaN, 0.0f));
    RunSteps(20);

    EXPECT_TRUE(logs.Contains("Rigidbody 'Victim': its node was given a non-finite pose"));
    EXPECT_TRUE(logs.Contains("Rigidbody 'Victim': velocity is not finite"));
    EXPECT_TRUE(logs.Contains("Rigidbody 'Victim': force is not finite"));
    EXPECT_TRUE(logs.Contains("Rigidbody 'Victim': explosion is not finite"));
    EXPECT_TRUE(logs.Contains("Rigidbody 'Victim': mass -2 must be positive"));
    EXPECT_TRUE(logs.Contains("SetGravity: non-finite gravity refused"));
    // A resting box may still creep by a fraction of a millimetre, so up to 1 cm of drift is
    // accepted.
    EXPECT_TRUE(ApproximatelyEqual(victim.GetTransform().Position(), before) || glm::length(victim.GetTransform().Position() - before) < 0.01f);
    // The refused -2 leaves the earlier mass of 1 in place, and the refused gravity likewise
    // leaves -9.81.
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(Physics().Gravity(), Vec3(0.0f, -9.81f, 0.0f));
    EXPECT_NEAR(neighbour.GetTransform().Position().y, 1.5f, 0.01f) << "the box on top never noticed";
    EXPECT_TRUE(IsFinite(body.Velocity()));
}

TEST_F(BadInputTest, DegenerateHullFallsBackToItsBoundingBoxAndEmptyHullDoesNothing)
{
    SceneObject& floor = GetWorld().CreateObject("Floor");
    // All five points lie in the plane y = 0, so a hull around them has no thickness.
    floor.AddComponent<MeshCollider>().SetVertices(
        {Vec3(-1.0f, 0.0f, -1.0f), Vec3(1.0f, 0.0f, -1.0f), Vec3(1.0f, 0.0f, 1.0f), Vec3(-1.0f, 0.0f, 1.0f), Vec3(0.0f, 0.0f, 0.0f)});
    SceneObject& nothing = GetWorld().CreateObject("Nothing");
    // The single vertex is NaN, and once it is discarded there is nothing left to build from.
    nothing.AddComponent<MeshCollider>().SetVertices({Vec3(NaN, 0.0f, 0.0f)});
    SceneObject& ball = Ball("Ball", Vec3(0.0f, 1.0f, 0.0f), 0.25f);
    RunSteps(100);
    EXPECT_TRUE(logs.Contains("MeshCollider on 'Floor': the 5 vertices span no volume; using their bounding box"));
    EXPECT_TRUE(logs.Contains("MeshCollider on 'Nothing': no usable vertices"));
    // A ball of radius 0.25 on a floor at y = 0 rests with its centre at 0.25.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.01f) << "the flat floor still holds the ball";
    EXPECT_EQ(Physics().SimulatedColliderCount(), 2u) << "floor and ball; the empty hull is left out";
}

TEST_F(BadInputTest, ConvexHullKeepsItsSurfaceWhereThePointsAre)
{
    std::vector<Vec3> points;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs of x, y and z: i = 5 is binary 101 and gives
        // (0.5, -0.5, 0.5). Eight values cover the eight corners.
        points.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    }
    points.emplace_back(0.1f, 0.2f, -0.1f); // inside, ignored by the hull
    SceneObject& cube = GetWorld().CreateObject("Cube");
    cube.GetTransform().SetLocalScale(Vec3(2.0f));
    cube.AddComponent<MeshCollider>().SetVertices(points);
    RaycastHit hit;
    // No step has run yet, so the query itself has to see the new collider and its scale.
    ASSERT_TRUE(Physics().Raycast(Ray{Vec3(0.0f, 3.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f)}, hit));
    // The local top at 0.5 times the scale of 2 gives 1.0. A collision margin added outside the
    // points would push the hit above that.
    EXPECT_NEAR(hit.point.y, 1.0f, 0.005f) << "the scaled cube's top";
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(logs.Contains("MeshCollider"));
}

TEST_F(BadInputTest, QueriesWithUnusableArgumentsReturnNothingAndSaySo)
{
    Box("Target", Vec3(0.0f), Vec3(1.0f));
    std::array<RaycastHit, 16> hits;
    std::array<Ref<Collider>, 8> colliders;
    // Each call spoils one argument: the origin, the radius, the distance, the ray direction, and
    // then the overlap radius. The result is the number of hits written, so a refusal reads as 0.
    EXPECT_EQ(Physics().SphereCastNonAlloc(Vec3(NaN), 0.5f, Vec3(1.0f, 0.0f, 0.0f), hits), 0);
    EXPECT_EQ(Physics().SphereCastNonAlloc(Vec3(-3.0f, 0.0f, 0.0f), -0.5f, Vec3(1.0f, 0.0f, 0.0f), hits), 0);
    EXPECT_EQ(Physics().SphereCastNonAlloc(Vec3(-3.0f, 0.0f, 0.0f), 0.5f, Vec3(1.0f, 0.0f, 0.0f), hits, NaN), 0);
    EXPECT_EQ(Physics().RaycastNonAlloc(Ray{Vec3(-3.0f, 0.0f, 0.0f), Vec3(0.0f)}, hits), 0);
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vec3(0.0f), NaN, colliders), 0);
    EXPECT_TRUE(logs.Contains("SphereCastNonAlloc: non-finite argument"));
    EXPECT_TRUE(logs.Contains("SphereCastNonAlloc: negative radius -0.5"));
    EXPECT_TRUE(logs.Contains("RaycastNonAlloc: the ray has no direction"));
    EXPECT_TRUE(logs.Contains("OverlapSphereNonAlloc: non-finite argument"));
    // The same queries with sound arguments do find the box.
    EXPECT_EQ(Physics().SphereCastNonAlloc(Vec3(-3.0f, 0.0f, 0.0f), 0.5f, Vec3(1.0f, 0.0f, 0.0f), hits), 1);
    // The sphere lies wholly inside the 1 m box without reaching its surface, and that still
    // counts as an overlap.
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vec3(0.0f), 0.1f, colliders), 1);
}

} // namespace
} // namespace Quillmont::Engine
