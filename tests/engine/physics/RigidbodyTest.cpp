/*
 * Steps a small physics world and checks the poses, velocities, sleep states and collision logs
 * that come out of it. The tests build their scenes with the fixture's helpers, advance time with
 * RunSteps in fixed steps of 0.02 s, then read transforms and components back. Expected numbers
 * follow from shape sizes, speeds and the step length, and the tolerances leave room for what the
 * solver does not settle exactly. Bodies tested side by side share one world, so they are spread
 * along x to keep them from touching.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <functional>

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;
using Testing::StepMover;

class RigidbodyTest : public PhysicsFixture {};

struct RestCase {
    const char* name;
    // Adds the collider and may also change the node's scale, so it runs after the object is
    // placed and before the body is added.
    std::function<void(SceneObject&)> addShape;
    // Height of the object's position at rest. The ground's surface is at y = 0, so this is the
    // distance from the centre down to the lowest point of the shape.
    float restingY;
};

TEST_F(RigidbodyTest, FallingBodiesComeToRestOnTheGround)
{
    const RestCase cases[] = {
        {"unit box", [](SceneObject& o) { o.AddComponent<BoxCollider>(); }, 0.5f},
        {"ball of radius 0.3", [](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(0.3f); }, 0.3f},
        {"upright capsule 1.6 m", [](SceneObject& o) {
             // The height includes the round caps: 1.6 / 2 = 0.8. If it measured only the straight
             // part, the centre would rest at 0.8 + 0.3 = 1.1.
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.3f);
             capsule.SetHeight(1.6f);
         }, 0.8f},
        {"flat box under a scaled node", [](SceneObject& o) {
             // The collider keeps its unit size and takes the node's scale, so it is 0.5 high and
             // rests at 0.25.
             o.GetTransform().SetLocalScale(Vec3(2.0f, 0.5f, 2.0f));
             o.AddComponent<BoxCollider>();
         }, 0.25f},
    };
    Ground();
    std::vector<SceneObject*> bodies;
    // Centres land at -6, -2, 2 and 6. The widest shape is 2 m across, so neighbours stay clear of
    // each other.
    float x = -6.0f;
    for (const RestCase& c : cases) {
        SceneObject& object = GetWorld().CreateObject(c.name);
        object.GetTransform().SetPosition(Vec3(x, 3.0f, 0.0f));
        c.addShape(object);
        object.AddComponent<Rigidbody>();
        bodies.push_back(&object);
        x += 4.0f;
    }
    // 4 s of simulated time, enough for a drop of less than 3 m and for the bounce or wobble to
    // die out.
    RunSteps(200);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Vec3 position = bodies[i]->GetTransform().Position();
        EXPECT_NEAR(position.y, cases[i].restingY, 0.01f) << cases[i].name;
        // The height alone could be met by a body still passing through it, so the speed must be
        // near zero too.
        EXPECT_LT(glm::length(bodies[i]->GetComponent<Rigidbody>()->Velocity()), 0.05f) << cases[i].name;
    }
}

TEST_F(RigidbodyTest, KinematicMoverPushesDynamicBodyAndBothGetOneCollisionEnter)
{
    Ground();
    SceneObject& crate = Box("Crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    // Raised to 0.6 so that its underside is at 0.1 and it never touches the ground. Its front
    // face starts at x = -1.5 and the crate's near face is at -0.5, which leaves 1 m to travel
    // before the first touch.
    SceneObject& pusher = Box("Pusher", Vec3(-2.0f, 0.6f, 0.0f), Vec3(1.0f, 1.0f, 2.0f), EBody::KINEMATIC);
    pusher.AddComponent<StepMover>().velocity = Vec3(1.5f, 0.0f, 0.0f);
    Listen(crate, "Crate");
    Listen(pusher, "Pusher");

    RunSteps(150); // the pusher travels 4.5 m, the last 3.5 m against the crate

    const float pusherX = pusher.GetTransform().Position().x;
    const float crateX = crate.GetTransform().Position().x;
    // The pusher ends at -2 + 4.5 = 2.5, which puts a crate in front of it near 3.5. The bound of
    // 1.5 is loose on purpose, as it only has to rule out a crate that stayed behind.
    EXPECT_GT(crateX, 1.5f) << "the crate was pushed along";
    // Touching faces put the centres 0.5 + 0.5 = 1.0 apart, so 0.95 allows 5 cm of overlap.
    EXPECT_GT(crateX - pusherX, 0.95f) << "and kept ahead of the pusher rather than passing through it";
    // Each shove may leave a small gap before the next, and each new touch is a new enter;
    // both sides always hear the same touches.
    const std::vector<std::string> crateLines = LogOf("Crate");
    const std::vector<std::string> pusherLines = LogOf("Pusher");
    const auto crateHeard = std::count(crateLines.begin(), crateLines.end(), "Crate hit Pusher");
    EXPECT_GE(crateHeard, 1);
    // Compares the whole log, so the pusher must have heard the crate exactly as often as the
    // crate heard it, and nothing else.
    EXPECT_EQ(pusherLines, std::vector<std::string>(static_cast<std::size_t>(crateHeard), "Pusher hit Crate"));
    EXPECT_EQ(crateLines.front(), "Crate hit Ground") << "it was set down on the ground first";
}

TEST_F(RigidbodyTest, MovingTheNodeTeleportsTheBodyAndKeepsItsVelocity)
{
    SceneObject& ball = Ball("Ball", Vec3(0.0f), 0.5f);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vec3(2.0f, 0.0f, 0.0f));
    RunSteps(10);
    // Written between steps, to the node and not to the body, so the next step has to carry the
    // new pose into the simulation.
    ball.GetTransform().SetPosition(Vec3(10.0f, 5.0f, 0.0f));
    RunSteps(1);
    // One step of travel from the new place: 10 + 2 * 0.02 = 10.04. Had the write been lost, x
    // would be 11 * 0.04 = 0.44.
    EXPECT_NEAR(ball.GetTransform().Position().x, 10.0f + 2.0f * STEP, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 5.0f, 1e-4f);
    // The jump must not count as motion. Taken as a move within one step, 9.6 m in 0.02 s would be
    // 480 m/s.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicTurnedDynamicKeepsItsPoseAndStartsAtRest)
{
    SceneObject& box = Box("Box", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), EBody::KINEMATIC);
    auto& mover = box.AddComponent<StepMover>();
    mover.velocity = Vec3(5.0f, 0.0f, 0.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    // Has no effect while the body is kinematic, but once it turns dynamic nothing may pull it
    // away from the pose compared below.
    body.SetUseGravity(false);
    RunSteps(10);
    EXPECT_NEAR(body.Velocity().x, 5.0f, 1e-3f) << "a moved kinematic body has the velocity of its moves";

    // The mover stops first. If it went on writing the node, the pose would change for a reason
    // that has nothing to do with the switch.
    mover.SetEnabled(false);
    const Vec3 where = box.GetTransform().Position();
    body.SetIsKinematic(false);
    RunSteps(5);
    EXPECT_TRUE(ApproximatelyEqual(box.GetTransform().Position(), where));
    // Exactly zero, not just small: the 5 m/s from the kinematic moves must be dropped at the
    // switch.
    EXPECT_EQ(body.Velocity(), Vec3(0.0f));
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndForcesOrVelocityWakeIt)
{
    Ground();
    SceneObject& box = Box("Box", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    auto& body = *box.GetComponent<Rigidbody>();
    RunSteps(200);
    // Fatal, because the wake-up checks below prove nothing about a body that was awake all along.
    ASSERT_TRUE(body.IsSleeping());

    // No step runs between the call and the check, so waking has to happen inside AddForce itself.
    body.AddForce(Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(body.IsSleeping()) << "a force wakes";
    // Put back to sleep by hand, so the velocity write is tested on its own and not on a body the
    // force already woke.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.SetVelocity(Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(body.IsSleeping()) << "a velocity write wakes";
}

TEST_F(RigidbodyTest, ARestingBodySleepsAfterItsSleepDelay)
{
    struct DelayCase {
        const char* name;
        float delay;
        float expectedSeconds;
    };
    // Set down at rest, so the whole wait is the delay. Out-of-range delays are clamped.
    const DelayCase cases[] = {
        {"default", Rigidbody::MAX_SLEEP_DELAY, 2.0f},
        {"half a second", 0.5f, 0.5f},
        {"longer than the longest", 10.0f, 2.0f},
    };
    Ground();
    float x = -4.0f;
    std::vector<Rigidbody*> bodies;
    for (const DelayCase& c : cases) {
        auto& body = *Box(c.name, Vec3(x, 0.5f, 0.0f), Vec3(1.0f), EBody::DYNAMIC).GetComponent<Rigidbody>();
        body.SetSleepDelay(c.delay);
        bodies.push_back(&body);
        x += 4.0f;
    }
    // -1 means not yet asleep. A body that never sleeps keeps it and fails the comparison at the
    // end.
    std::vector<float> asleepAt(bodies.size(), -1.0f);
    for (int step = 1; step <= 200; ++step) {
        // One step at a time, so the first sleeping step is caught to within 0.02 s.
        RunSteps(1);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (asleepAt[i] < 0.0f && bodies[i]->IsSleeping()) {
                asleepAt[i] = static_cast<float>(step) * PhysicsFixture::STEP;
            }
        }
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(asleepAt[i], cases[i].expectedSeconds, 0.1f) << cases[i].name;
    }
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes)
{
    struct Case {
        ERigidbodyConstraints constraints;
        bool fallsY;
        bool movesX;
        bool turns;
    };
    const Case cases[] = {
        {ERigidbodyConstraints::NONE, true, true, true},
        {ERigidbodyConstraints::FREEZE_POSITION_Y, false, true, true},
        {ERigidbodyConstraints::FREEZE_ROTATION, true, true, false},
        {ERigidbodyConstraints::FREEZE_ALL, false, false, false},
    };
    std::vector<SceneObject*> boxes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SceneObject& box = Box("Box", Vec3(3.0f * static_cast<float>(i), 10.0f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
        auto& body = *box.GetComponent<Rigidbody>();
        body.SetConstraints(cases[i].constraints);
        // The push acts on the middle of the top face, 0.5 above the centre, so one impulse both
        // moves the box along +x and turns it about z. That lets a single push test the position
        // and the rotation constraints.
        body.AddForceAtPosition(Vec3(1.0f, 0.0f, 0.0f), box.GetTransform().Position() + Vec3(0.0f, 0.5f, 0.0f), EForceMode::IMPULSE);
        boxes.push_back(&box);
    }
    RunSteps(20);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 start(3.0f * static_cast<float>(i), 10.0f, 0.0f);
        const Vec3 moved = boxes[i]->GetTransform().Position() - start;
        const float turned = glm::angle(boxes[i]->GetTransform().Rotation());
        // Each flag is compared with a measured yes or no, so a frozen axis fails if it moves and
        // a free one fails if it does not.
        EXPECT_EQ(moved.y < -0.1f, cases[i].fallsY) << i;
        EXPECT_EQ(moved.x > 0.1f, cases[i].movesX) << i;
        EXPECT_EQ(turned > 0.05f, cases[i].turns) << i;
    }
}

TEST_F(RigidbodyTest, DragSlowsTheBodyEachStep)
{
    SceneObject& ball = Ball("Ball", Vec3(0.0f), 0.5f);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetDrag(1.0f);
    body.SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
    RunSteps(50);
    // Each step divides the speed by 1 + drag * STEP = 1.02, giving 10 / 1.02^50, about 3.715.
    // Multiplying by 0.98 instead would give about 3.642, far outside the tolerance.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f / (1.0f + STEP), 50.0f), 1e-3f);
}

TEST_F(RigidbodyTest, CollidersOnChildrenBelongToTheNearestBodyAndTheRestAreStatic)
{
    Ground();
    SceneObject& cart = GetWorld().CreateObject("Cart");
    cart.GetTransform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
    auto& body = cart.AddComponent<Rigidbody>();
    SceneObject& left = cart.CreateChild("Left");
    left.GetTransform().SetLocalPosition(Vec3(-1.0f, 0.0f, 0.0f));
    auto& leftBox = left.AddComponent<BoxCollider>();
    SceneObject& right = cart.CreateChild("Right");
    right.GetTransform().SetLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    SceneObject& wheel = right.CreateChild("Wheel");
    auto& wheelBall = wheel.AddComponent<SphereCollider>();
    // 6 m tall and centred at 4, so its underside hangs 1 m above the ground. Without a body it
    // must stay there until one is added.
    SceneObject& post = Box("Post", Vec3(6.0f, 4.0f, 0.0f), Vec3(0.5f, 6.0f, 0.5f));

    RunSteps(150);
    EXPECT_EQ(leftBox.AttachedRigidbody(), &body);
    EXPECT_EQ(wheelBall.AttachedRigidbody(), &body) << "two levels down, still the cart's";
    EXPECT_EQ(post.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(post.GetTransform().Position().y, 4.0f, 1e-6f) << "static colliders stay put, even in the air";
    EXPECT_NEAR(cart.GetTransform().Position().y, 0.5f, 0.01f) << "the cart rests on its two shapes";
    // Mass is shared by volume: the unit box at -1 outweighs the ball of radius 0.5 at +1.
    const float boxVolume = 1.0f;
    // 0.125 is the radius 0.5 cubed.
    const float ballVolume = 4.0f / 3.0f * 3.14159265f * 0.125f;
    // The weighted mean of -1 and +1: (0.524 - 1) / (0.524 + 1), about -0.31. Equal shares for
    // both shapes would give 0.
    EXPECT_NEAR(body.WorldCenterOfMass().x - cart.GetTransform().Position().x, (ballVolume - boxVolume) / (ballVolume + boxVolume), 0.01f);

    // A body added above a static collider takes it over.
    auto& postBody = post.AddComponent<Rigidbody>();
    RunSteps(100);
    EXPECT_EQ(post.GetComponent<BoxCollider>()->AttachedRigidbody(), &postBody);
    // Half its height of 6 above the ground, after a drop of 1 m.
    EXPECT_NEAR(post.GetTransform().Position().y, 3.0f, 0.01f) << "now it falls to the ground";
}

} // namespace
} // namespace Quillmont::Engine
