/*
 * Exercises a particle system from loading its settings to drawing it, above all when its stop
 * action fires. A play ends once the system has stopped emitting and its last particle has died;
 * the chosen action then notifies receivers on the object, disables it or destroys it. MakeSystem
 * builds the object with a StopCounter beside the system, Burst supplies settings with predictable
 * timing, and the tests step 1/60 s frames and check counts on either side of the expected moment.
 * The settings test stands apart and needs no world.
 */
#include "RenderFixture.h"

#include "engine/render/IParticleSystemStoppedReceiver.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::RenderFixture;

class StopCounter : public Component, public IParticleSystemStoppedReceiver {
public:
    void OnParticleSystemStopped() override
    {
        ++calls;
        particlesLeftWhenCalled = static_cast<int>(Owner().GetComponent<ParticleSystem>()->ParticleCount());
    }
    int calls = 0;
    // Minus one until the first call, so that a recorded 0 proves the call came.
    int particlesLeftWhenCalled = -1;
};

// Emits its particles once, at time 0. Equal minimum and maximum make lifetime and speed fixed, so
// the end can be computed: it comes at the longer of the 0.5 s duration and the lifetime, about 1
// s for Burst(12, 1.0f) and 0.5 s for Burst(3, 0.2f).
ParticleSettings Burst(int count, float lifetime)
{
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count, 1, 0.0f}};
    s.startLifetime = {lifetime, lifetime};
    s.startSpeed = {1.0f, 1.0f};
    s.stopAction = EParticleStopAction::CALLBACK;
    return s;
}

// A particle system spawns and steps its particles every frame: a count from a file that no
// frame could keep up with is refused at load, by field, and the default kept.
TEST(ParticleSettingsTest, CountsNoFrameCouldKeepUpWithAreRefusedByField)
{
    struct Case {
        const char* json;
        const char* pointer; // nullptr: accepted
    };
    // The first row shows large values that still pass. Every other row breaks one field only,
    // which is why a single error is expected, and a burst's index is part of the pointer: the
    // second burst gives /bursts/1/count.
    const Case cases[] = {
        {R"({"maxParticles": 10000, "rateOverTime": 100000, "bursts": [{"count": 10000, "cycles": 1000}]})", nullptr},
        {R"({"maxParticles": 1000000000})", "/maxParticles"},
        {R"({"maxParticles": -1})", "/maxParticles"},
        {R"({"rateOverTime": 1e30})", "/rateOverTime"},
        {R"({"rateOverTime": -5})", "/rateOverTime"},
        {R"({"bursts": [{"count": 10}, {"count": 2147483647}]})", "/bursts/1/count"},
        {R"({"bursts": [{"count": 10, "cycles": 1000000000}]})", "/bursts/0/cycles"},
    };
    for (const Case& c : cases) {
        const Json json = Json::parse(c.json);
        ReadArchive reader(json, "content/Effects/Sparks.json");
        ParticleSettings settings;
        settings.Visit(reader);
        const std::vector<ContentError> errors = reader.TakeErrors();
        if (c.pointer == nullptr) {
            // The streamed text is built only if the expectation fails, and then there is a first
            // error to read.
            EXPECT_TRUE(errors.empty()) << c.json << " -> " << errors.front().ToString();
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0].pointer, c.pointer) << errors[0].reason;
        const ParticleSettings defaults;
        EXPECT_EQ(settings.maxParticles, defaults.maxParticles) << c.json;
        EXPECT_EQ(settings.rateOverTime, defaults.rateOverTime) << c.json;
        for (const ParticleBurst& burst : settings.bursts) {
            EXPECT_LE(burst.count, 10000) << c.json;
            EXPECT_LE(burst.cycles, 1000) << c.json;
        }
    }
}

class ParticleSystemTest : public RenderFixture {
protected:
    // The system starts inactive so its settings are in place before it first plays.
    ParticleSystem& MakeSystem(const ParticleSettings& settings)
    {
        SceneObject& object = GetWorld().CreateObject("Effect");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.SetSettings(settings);
        // Points at the newest system's counter; a second call replaces it.
        counter = &object.AddComponent<StopCounter>();
        object.SetActive(true);
        return system;
    }
    // 1/60 s frames; the first frame of a run has no elapsed time.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    StopCounter* counter = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenNotifiesOnce)
{
    ParticleSystem& system = MakeSystem(Burst(12, 1.0f));
    RunFrames(2);
    EXPECT_EQ(system.ParticleCount(), 12u);
    EXPECT_TRUE(system.IsPlaying());
    // About 0.8 s in, between the end of the 0.5 s duration and the 1 s lifetime; the next run
    // goes to about 1.2 s, when the particles are gone.
    RunSeconds(0.8f);
    EXPECT_FALSE(system.IsEmitting()) << "a 0.5 s system has stopped emitting";
    EXPECT_EQ(system.ParticleCount(), 12u) << "but its particles live on";
    EXPECT_EQ(counter->calls, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->particlesLeftWhenCalled, 0) << "notified after the last particle died";
    EXPECT_FALSE(system.IsPlaying());
    RunSeconds(2.0f);
    EXPECT_EQ(counter->calls, 1) << "once per play";

    system.Play();
    RunSeconds(1.5f);
    EXPECT_EQ(counter->calls, 2) << "a new play notifies again";
}

TEST_F(ParticleSystemTest, ALoopingSystemNotifiesOnlyAfterStop)
{
    ParticleSettings settings = Burst(5, 0.3f);
    // With a lifetime of 0.3 s in rounds of 0.5 s the system can stand empty between bursts, and
    // that must not count as the end of the play.
    settings.looping = true;
    ParticleSystem& system = MakeSystem(settings);
    RunSeconds(3.0f);
    EXPECT_EQ(counter->calls, 0);
    EXPECT_TRUE(system.IsEmitting());
    system.Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(ParticleSystemTest, StopAndClearNotifiesAtTheNextUpdate)
{
    ParticleSystem& system = MakeSystem(Burst(8, 10.0f));
    RunFrames(3);
    ASSERT_EQ(system.ParticleCount(), 8u);
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(counter->calls, 0) << "not from inside Stop";
    RunFrames(1);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticlesAndTheNotification)
{
    ParticleSystem& system = MakeSystem(Burst(4, 0.5f));
    RunFrames(2);
    GetTime().SetTimeScale(0.0f);
    // Four times the particles' lifetime in frames, yet no scaled time passes.
    RunSeconds(2.0f);
    EXPECT_EQ(system.ParticleCount(), 4u);
    EXPECT_EQ(counter->calls, 0);
    GetTime().SetTimeScale(1.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(ParticleSystemTest, RateGravityAndCapacity)
{
    ParticleSettings settings;
    settings.duration = 10.0f;
    settings.rateOverTime = 30.0f;
    // Longer than the three seconds of the test, so no particle dies and the count equals those
    // emitted until the cap.
    settings.startLifetime = {5.0f, 5.0f};
    settings.startSpeed = {0.0f, 0.0f};
    settings.gravityModifier = 1.0f;
    settings.maxParticles = 1000;
    ParticleSystem& system = MakeSystem(settings);
    RunSeconds(1.0f);
    EXPECT_NEAR(static_cast<float>(system.ParticleCount()), 30.0f, 1.0f);
    const Bounds fallen = system.WorldBounds();
    EXPECT_LT(fallen.Min().y, -1.0f) << "the oldest particles fell under gravity";

    // Changed on the running system. Without the cap two more seconds would bring about 90
    // particles, 30 per second for 3 s.
    system.Settings().maxParticles = 40;
    RunSeconds(2.0f);
    EXPECT_EQ(system.ParticleCount(), 40u);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject)
{
    ParticleSettings settings = Burst(3, 0.2f);
    settings.stopAction = EParticleStopAction::DISABLE;
    ParticleSystem& disabled = MakeSystem(settings);
    settings.stopAction = EParticleStopAction::DESTROY;
    ParticleSystem& destroyed = MakeSystem(settings);
    // Turns false once the object is destroyed, whereas the plain reference must not be used after
    // the frames have run.
    Ref<SceneObject> destroyedObject(&destroyed.Owner());
    RunSeconds(1.0f);
    EXPECT_FALSE(disabled.Owner().ActiveSelf());
    EXPECT_FALSE(destroyedObject);
}

TEST_F(ParticleSystemTest, DeactivatingMidPlayDropsItAndActivatingPlaysAfresh)
{
    ParticleSystem& system = MakeSystem(Burst(6, 1.0f));
    RunFrames(3);
    system.Owner().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0u);
    RunSeconds(2.0f);
    EXPECT_EQ(counter->calls, 0) << "a play cut short reports nothing";
    system.Owner().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(system.ParticleCount(), 6u) << "play on awake starts a new play";
    RunSeconds(1.5f);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(ParticleSystemTest, ParticlesAreBillboardsFacingTheCamera)
{
    AddCamera({0, 0, -10});
    ParticleSettings settings = Burst(3, 5.0f);
    // No speed and a point shape keep all particles at the origin, so the corner positions depend
    // on size alone.
    settings.startSpeed = {0.0f, 0.0f};
    settings.startSize = {2.0f, 2.0f};
    settings.shape = EParticleShape::POINT;
    ParticleSystem& system = MakeSystem(settings);
    RunFrames(2);
    ASSERT_EQ(system.ParticleCount(), 3u);
    const auto& view = DrawFrame().at(0);
    ASSERT_EQ(view.items.size(), 1u) << "one draw for the whole system";
    // Three quads of two triangles with three vertices each.
    ASSERT_EQ(view.vertices.size(), 18u);
    for (const DynamicVertex& v : view.vertices) {
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f) << "quads lie across the view";
        // A quad of size 2 has its corners at ±1 on both axes, so the two distances add up to 2.
        EXPECT_NEAR(std::abs(v.position.x) + std::abs(v.position.y), 2.0f, 0.5f);
    }
}

} // namespace
} // namespace Quillmont::Engine
