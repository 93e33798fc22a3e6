#include "PhysicsFixture.h"

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;
using Testing::RecordingListener;
using Testing::StepMover;
using Lines = std::vector<std::string>;

/// A static trigger zone at the origin and a kinematic ball that a mover carries through it
/// along +x. The zone is made first, so its side of each pair is told first.
class TriggerTest : public PhysicsFixture {
protected:
    TriggerTest()
        : zone(Box("Zone", Vec3(0.0f), Vec3(2.0f)))
        , ball(Ball("Ball", Vec3(-3.0f, 0.0f, 0.0f), 0.25f, EBody::KINEMATIC))
    {
        zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
        Listen(zone, "Zone");
        Listen(ball, "Ball");
        mover = &ball.AddComponent<StepMover>();
        mover->velocity = Vec3(3.0f, 0.0f, 0.0f);
    }

    /// Runs until the ball is well inside the zone.
    void MoveInside()
    {
        RunSteps(50); // x = 0
        mover->velocity = Vec3(0.0f);
        ASSERT_EQ(log, (Lines{"Zone enter Ball", "Ball enter Zone"}));
        log.clear();
    }

    SceneObject& zone;
    SceneObject& ball;
    StepMover* mover = nullptr;
};

TEST_F(TriggerTest, PassingThroughGivesEnterThenExitToBothSidesAfterTheStep)
{
    RunSteps(100);
    EXPECT_EQ(log, (Lines{"Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"}));
}

TEST_F(TriggerTest, LeavingTheSimulationMidOverlapSendsNoExitAndComingBackSendsANewEnter)
{
    struct Case {
        const char* how;
        std::function<void(SceneObject&)> leave;
        std::function<void(SceneObject&)> comeBack;
    };
    const Case cases[] = {
        {"collider disabled", [](SceneObject& o) { o.GetComponent<SphereCollider>()->SetEnabled(false); },
            [](SceneObject& o) { o.GetComponent<SphereCollider>()->SetEnabled(true); }},
        {"object deactivated", [](SceneObject& o) { o.SetActive(false); }, [](SceneObject& o) { o.SetActive(true); }},
        {"body and collider disabled", [](SceneObject& o) {
             o.GetComponent<SphereCollider>()->SetEnabled(false);
             o.GetComponent<Rigidbody>()->SetEnabled(false);
         },
            [](SceneObject& o) {
                o.GetComponent<Rigidbody>()->SetEnabled(true);
                o.GetComponent<SphereCollider>()->SetEnabled(true);
            }},
    };
    MoveInside();
    for (const Case& c : cases) {
        c.leave(ball);
        RunSteps(5);
        EXPECT_EQ(log, Lines{}) << c.how;
        c.comeBack(ball);
        RunSteps(2);
        EXPECT_EQ(log, (Lines{"Zone enter Ball", "Ball enter Zone"})) << c.how;
        log.clear();
    }
}

TEST_F(TriggerTest, SwitchingBetweenSolidAndTriggerKeepsItInsideTheZone)
{
    MoveInside();
    ball.GetComponent<SphereCollider>()->SetIsTrigger(true);
    RunSteps(3);
    EXPECT_EQ(log, Lines{}) << "still the same overlap";
    mover->velocity = Vec3(3.0f, 0.0f, 0.0f);
    RunSteps(50);
    EXPECT_EQ(log, (Lines{"Zone exit Ball", "Ball exit Zone"}));
}

TEST_F(TriggerTest, DestroyedInsideSendsNoExit)
{
    MoveInside();
    Ref<SceneObject> ballRef(ball);
    GetWorld().Destroy(ball);
    RunSteps(5);
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(log, Lines{});
}

TEST_F(TriggerTest, DisabledComponentsStillHearAndInactiveOnesAreSkipped)
{
    zone.GetComponent<RecordingListener>()->SetEnabled(false);
    // The zone is told first and switches the ball off: the ball's own listener, now on an
    // inactive object, hears nothing, while the zone is still handed the (inactive) ball.
    struct Deactivator : Component {
        void OnTriggerEnter(Collider& other) override { other.Owner().SetActive(false); }
    };
    zone.AddComponent<Deactivator>();
    RunSteps(60);
    EXPECT_EQ(log, (Lines{"Zone enter Ball"}));
}

TEST_F(TriggerTest, EachColliderOfABodyEntersAndExitsOnItsOwn)
{
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    for (float z : {-0.3f, 0.3f}) {
        SceneObject& part = ball.CreateChild(z < 0 ? "Front" : "Back");
        part.GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, z));
        part.AddComponent<SphereCollider>().SetRadius(0.2f);
    }
    RunSteps(50);
    // The listener sits on the body's object, so it hears both of its colliders.
    EXPECT_EQ(log, (Lines{"Zone enter Front", "Ball enter Zone", "Zone enter Back", "Ball enter Zone"}));
    log.clear();
    ball.Find("Back")->GetComponent<SphereCollider>()->SetEnabled(false);
    RunSteps(50);
    EXPECT_EQ(log, (Lines{"Zone exit Front", "Ball exit Zone"}));
}

TEST_F(TriggerTest, ZonesNoticeDynamicAndSleepingBodiesButTwoStaticCollidersNeverMeet)
{
    mover->velocity = Vec3(0.0f);
    Ground(-5.0f);
    // A dynamic ball falls through the zone onto the ground and falls asleep there.
    SceneObject& rock = Ball("Rock", Vec3(0.5f, 3.0f, 0.0f), 0.25f);
    RunSteps(300);
    ASSERT_TRUE(rock.GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(LogOf("Zone"), (Lines{"Zone enter Rock", "Zone exit Rock"}));
    log.clear();

    // A zone switched on around the sleeper still reports it; a static box inside is ignored.
    SceneObject& pit = Box("Pit", Vec3(0.5f, -4.5f, 0.0f), Vec3(2.0f));
    pit.GetComponent<BoxCollider>()->SetIsTrigger(true);
    Listen(pit, "Pit");
    RunSteps(2);
    EXPECT_EQ(LogOf("Pit"), (Lines{"Pit enter Rock"}));
    EXPECT_TRUE(rock.GetComponent<Rigidbody>()->IsSleeping()) << "reporting does not wake it";
}

TEST_F(TriggerTest, SolidContactsReportCollisionEnterWithNormalsTowardsEachReceiver)
{
    SceneObject& ground = Ground(-5.0f);
    Listen(ground, "Ground");
    SceneObject& rock = Ball("Rock", Vec3(5.0f, -2.0f, 0.0f), 0.5f);
    auto& rockListener = Listen(rock, "Rock");
    auto& groundListener = *ground.GetComponent<RecordingListener>();
    RunSteps(100);
    EXPECT_EQ(LogOf("Rock"), (Lines{"Rock hit Ground"}));
    EXPECT_EQ(LogOf("Ground"), (Lines{"Ground hit Rock"}));
    ASSERT_EQ(rockListener.contacts.size(), 1u);
    ASSERT_FALSE(rockListener.contacts[0].empty());
    EXPECT_GT(rockListener.contacts[0][0].normal.y, 0.99f) << "from the ground up towards the rock";
    EXPECT_LT(groundListener.contacts[0][0].normal.y, -0.99f);
    EXPECT_NEAR(rockListener.contacts[0][0].point.y, -5.0f, 0.1f) << "where it landed (a fast landing sinks in a little)";
    EXPECT_EQ(groundListener.collisions[0].rigidbody.Get(), rock.GetComponent<Rigidbody>());
    EXPECT_FALSE(rockListener.collisions[0].rigidbody) << "the ground has no body";

    // Kinematic against static is no contact: contacts need a dynamic body.
    log.clear();
    Box("Crusher", Vec3(-5.0f, -5.0f, 0.0f), Vec3(1.0f), EBody::KINEMATIC);
    RunSteps(3);
    EXPECT_EQ(LogOf("Ground"), Lines{});
}

} // namespace
} // namespace Quillmont::Engine
