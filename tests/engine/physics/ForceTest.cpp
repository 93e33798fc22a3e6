/*
 * Checks how forces, impulses and explosions change the velocity of rigid bodies. The tests queue
 * a force on a body, let the fixture run a step and compare the result with a velocity worked out
 * by hand from mass, mode and step length. Balls without gravity or angular drag keep those
 * numbers simple; the last test uses boxes, so that it has a body that can come to rest and sleep.
 */
#include "PhysicsFixture.h"

namespace Quillmont::Engine {
namespace {

using Testing::PhysicsFixture;

class ForceTest : public PhysicsFixture {
protected:
    // The 0.25 m radius matters to callers: a point 0.25 above the centre is the top of the ball.
    Rigidbody& FloatingBall(const Vec3& position, float mass = 1.0f)
    {
        SceneObject& ball = Ball("Ball", position, 0.25f);
        auto& body = *ball.GetComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        body.SetMass(mass);
        return body;
    }
};

TEST_F(ForceTest, EachModeChangesVelocityAsDocumentedAtTheNextStep)
{
    struct Case {
        EForceMode mode;
        float expectedSpeed; // for 10 along +x on 2 kg over one 0.02 s step
    };
    // FORCE and IMPULSE are divided by the 2 kg mass, FORCE and ACCELERATION are scaled by the
    // step, so the speeds are 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {EForceMode::FORCE, 10.0f / 2.0f * STEP},
        {EForceMode::ACCELERATION, 10.0f * STEP},
        {EForceMode::IMPULSE, 10.0f / 2.0f},
        {EForceMode::VELOCITY_CHANGE, 10.0f},
    };
    std::vector<Rigidbody*> bodies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The balls sit 3 m apart along z and are pushed along x, so they never touch.
        Rigidbody& body = FloatingBall(Vec3(0.0f, 0.0f, 3.0f * static_cast<float>(i)), 2.0f);
        body.AddForce(Vec3(10.0f, 0.0f, 0.0f), cases[i].mode);
        EXPECT_EQ(body.Velocity(), Vec3(0.0f)) << "nothing happens before the step";
        bodies.push_back(&body);
    }
    // If a force were kept for the second step, the first two speeds would read 0.2 and 0.4.
    RunSteps(1);
    RunSteps(1); // a force lasts one step only
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expectedSpeed, 1e-4f) << static_cast<int>(cases[i].mode);
    }
}

TEST_F(ForceTest, ForceAtAPointAlsoTurnsTheBody)
{
    Rigidbody& body = FloatingBall(Vec3(0.0f));
    // The torque is the offset crossed with the impulse: (0, 0.25, 0) x (1, 0, 0) = (0, 0, -0.25),
    // hence a turn about -z and none about x.
    body.AddForceAtPosition(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.25f, 0.0f), EForceMode::IMPULSE);
    RunSteps(1);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-4f);
    EXPECT_LT(body.AngularVelocity().z, -0.1f) << "pushing the top towards +x turns it about -z";
    EXPECT_NEAR(body.AngularVelocity().x, 0.0f, 1e-5f);
}

TEST_F(ForceTest, ExplosionPushesAwayWithLinearFalloffAndSparesBodiesOutsideTheRadius)
{
    // force 100 N, radius 10 m, centre at the origin, 1 kg bodies, one 0.02 s step.
    struct Case {
        const char* what;
        Vec3 position;
        float radius;
        float upwards;
        EForceMode mode;
        Vec3 expectedVelocity;
    };
    const float step = STEP;
    // The falloff is 1 - distance / radius: 2 m of 10 leaves 0.8, so 100 N on 1 kg for 0.02 s
    // gives 1.6 m/s. In the lifted case the push comes from 3 m below the centre, which turns its
    // direction to (-3, 3, 3), while the falloff still uses the distance to the real centre,
    // sqrt(18) = 4.24 m, and leaves about 0.58.
    const Case cases[] = {
        {"near", Vec3(2.0f, 0.0f, 0.0f), 10.0f, 0.0f, EForceMode::FORCE, Vec3(100.0f * 0.8f * step, 0.0f, 0.0f)},
        {"half way", Vec3(0.0f, 0.0f, -5.0f), 10.0f, 0.0f, EForceMode::FORCE, Vec3(0.0f, 0.0f, -100.0f * 0.5f * step)},
        {"outside", Vec3(-12.0f, 0.0f, 0.0f), 10.0f, 0.0f, EForceMode::FORCE, Vec3(0.0f)},
        {"on the edge", Vec3(0.0f, 10.0f, 0.0f), 10.0f, 0.0f, EForceMode::FORCE, Vec3(0.0f)},
        {"no radius: full force anywhere", Vec3(0.0f, 0.0f, 20.0f), 0.0f, 0.0f, EForceMode::FORCE, Vec3(0.0f, 0.0f, 100.0f * step)},
        {"as an impulse", Vec3(0.0f, -2.0f, 0.0f), 10.0f, 0.0f, EForceMode::IMPULSE, Vec3(0.0f, -80.0f, 0.0f)},
        {"lifted", Vec3(-3.0f, 0.0f, 3.0f), 10.0f, 3.0f, EForceMode::FORCE,
            glm::normalize(Vec3(-3.0f, 3.0f, 3.0f)) * (100.0f * (1.0f - std::sqrt(18.0f) / 10.0f) * step)},
    };
    std::vector<Rigidbody*> bodies;
    for (const Case& c : cases) {
        // Each body gets its own explosion, so that they stay apart from one another.
        Rigidbody& body = FloatingBall(c.position + Vec3(100.0f * static_cast<float>(bodies.size()), 0.0f, 0.0f));
        body.AddExplosionForce(100.0f, Vec3(100.0f * static_cast<float>(bodies.size()), 0.0f, 0.0f), c.radius, c.upwards, c.mode);
        bodies.push_back(&body);
    }
    RunSteps(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 v = bodies[i]->Velocity();
        EXPECT_NEAR(v.x, cases[i].expectedVelocity.x, 1e-4f) << cases[i].what;
        EXPECT_NEAR(v.y, cases[i].expectedVelocity.y, 1e-4f) << cases[i].what;
        EXPECT_NEAR(v.z, cases[i].expectedVelocity.z, 1e-4f) << cases[i].what;
    }
}

TEST_F(ForceTest, ExplosionWakesSleepersAndIgnoresKinematicBodies)
{
    Ground();
    SceneObject& crate = Box("Crate", Vec3(1.0f, 0.5f, 0.0f), Vec3(1.0f), Testing::EBody::DYNAMIC);
    SceneObject& pillar = Box("Pillar", Vec3(-1.0f, 0.5f, 0.0f), Vec3(1.0f), Testing::EBody::KINEMATIC);
    // Four simulated seconds let the crate settle and fall asleep; without that the explosion
    // would have nothing to wake.
    RunSteps(200);
    auto& crateBody = *crate.GetComponent<Rigidbody>();
    ASSERT_TRUE(crateBody.IsSleeping());
    crateBody.AddExplosionForce(500.0f, Vec3(0.0f, 0.0f, 0.0f), 5.0f);
    pillar.GetComponent<Rigidbody>()->AddExplosionForce(500.0f, Vec3(0.0f, 0.0f, 0.0f), 5.0f);
    RunSteps(1);
    EXPECT_GT(crateBody.Velocity().x, 0.5f);
    EXPECT_GT(crateBody.Velocity().y, 0.0f) << "the centre is below the crate's centre of mass";
    // Compared exactly, because a kinematic body must not move at all.
    EXPECT_EQ(pillar.GetTransform().Position(), Vec3(-1.0f, 0.5f, 0.0f));
}

} // namespace
} // namespace Quillmont::Engine
