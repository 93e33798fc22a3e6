/*
 * Drops simulated boxes onto kinematic ones to check which collision groups touch, and that a
 * group can change while its body is being simulated. Group 0 collides with everything tried here,
 * itself included, while two bodies sharing a non-zero group pass through each other. The verdict
 * comes from the upper box's height after a second of simulation.
 */
#include "PuppetFixture.h"

namespace Quillmont::Engine {
namespace {

using Testing::PuppetFixture;

class CollisionGroupTest : public PuppetFixture {};

TEST_F(CollisionGroupTest, BodiesOfOneGroupPassThroughEachOtherOthersCollide)
{
    struct Case {
        std::uint32_t upper;
        std::uint32_t lower;
        bool collide;
    };
    const Case cases[] = {{0, 0, true}, {7, 7, false}, {7, 8, true}, {7, 0, true}};
    float x = 0.0f;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.upper << " on " << test.lower);
        SceneObject& lower = GetWorld().CreateObject("Lower");
        lower.GetTransform().SetPosition(Vec3(x, 0.5f, 0.0f));
        lower.AddComponent<BoxCollider>();
        auto& lowerBody = lower.AddComponent<Rigidbody>();
        lowerBody.SetIsKinematic(true);
        lowerBody.SetCollisionGroup(test.lower);
        SceneObject& upper = GetWorld().CreateObject("Upper");
        upper.GetTransform().SetPosition(Vec3(x, 2.0f, 0.0f));
        upper.AddComponent<BoxCollider>();
        upper.AddComponent<Rigidbody>().SetCollisionGroup(test.upper);
        RunSeconds(1.0f);
        const float y = upper.GetTransform().Position().y;
        // The lower centre at 0.5 plus two half heights of 0.5 gives a resting centre of 1.5.
        if (test.collide) {
            EXPECT_NEAR(y, 1.5f, 0.05f) << "rests on the lower box";
        } else {
            EXPECT_LT(y, -1.0f) << "fell through";
        }
        // Earlier pairs stay in the world, so the next one needs its own spot.
        x += 5.0f;
    }
}

TEST_F(CollisionGroupTest, ChangingTheGroupOfASimulatedBodyTakesEffect)
{
    SceneObject& floor = GetWorld().CreateObject("Floor");
    floor.AddComponent<BoxCollider>().SetSize(Vec3(4.0f, 1.0f, 4.0f));
    auto& floorBody = floor.AddComponent<Rigidbody>();
    floorBody.SetIsKinematic(true);
    floorBody.SetCollisionGroup(3);
    SceneObject& box = GetWorld().CreateObject("Box");
    // The floor's top is at 0.5, so the box starts in contact with it and the later group change
    // has to end a live contact.
    box.GetTransform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
    box.AddComponent<BoxCollider>();
    auto& body = box.AddComponent<Rigidbody>();
    RunSeconds(1.0f);
    EXPECT_NEAR(box.GetTransform().Position().y, 1.0f, 0.05f);
    body.SetCollisionGroup(3);
    RunSeconds(1.0f);
    EXPECT_LT(box.GetTransform().Position().y, 0.0f);
}

} // namespace
} // namespace Quillmont::Engine
