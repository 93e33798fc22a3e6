/*
 * Pins down when FrameLoopController raises its events, using listeners that record what they
 * receive while the fixture steps frames by hand. Start comes in the first frame and late start in
 * the second, the update events carry scaled time, and of two dispatchers in a world just the
 * first to wake announces itself.
 */
#include "EngineFixture.h"

#include "core/frame/FrameLoopController.h"

#include <string>
#include <vector>

namespace Quillmont::Tools {
namespace {

// Deriving from Lifetime is what lets a listener be passed as the owner of its subscriptions.
class Listener : public Engine::Lifetime {
public:
    explicit Listener(FrameLoopController& frames)
        : _frames(frames)
    {
    }
    void OnStart()
    {
        calls.push_back("start");
        // Subscribing during the start frame still gets the late start.
        _frames.onLateStart.Add(this, &Listener::OnLateStart);
    }
    void OnLateStart() { calls.push_back("late"); }
    std::vector<std::string> calls;

private:
    FrameLoopController& _frames;
};

class FrameLoopControllerTest : public Engine::Testing::EngineFixture {};

TEST_F(FrameLoopControllerTest, LateStartComesOneFrameAfterStartAndOnlyOnce)
{
    auto& frames = GetWorld().CreateObject("Frames").AddComponent<FrameLoopController>();
    Listener listener(frames);
    frames.onStart.Add(&listener, &Listener::OnStart);
    RunFrames(1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"start"}));
    RunFrames(1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"start", "late"}));
    // This one joins after the late start has gone out, and the event must not be replayed for it.
    Listener late(frames);
    frames.onLateStart.Add(&late, &Listener::OnLateStart);
    RunFrames(3);
    EXPECT_TRUE(late.calls.empty()) << "subscribing after the late start gets nothing";
    EXPECT_EQ(listener.calls.size(), 2u);
}

TEST_F(FrameLoopControllerTest, UpdateEventsCarryScaledTimes)
{
    auto& frames = GetWorld().CreateObject("Frames").AddComponent<FrameLoopController>();
    std::vector<float> updates;
    std::vector<float> steps;
    Engine::Lifetime owner;
    frames.onUpdate.Add(&owner, [&](float dt) { updates.push_back(dt); });
    frames.onFixedUpdate.Add(&owner, [&](float dt) { steps.push_back(dt); });
    GetTime().SetTimeScale(0.5f);
    // At half speed a 1/60 s frame carries 1/120 s. Ten frames make about 0.083 s, room for
    // roughly four fixed steps, whose length stays 0.02 s whatever the scale.
    RunFrames(10);
    ASSERT_FALSE(updates.empty());
    EXPECT_FLOAT_EQ(updates.back(), 0.5f / 60.0f);
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back(), 0.02f);
}

TEST_F(FrameLoopControllerTest, AwakeEventOnlyForTheRegisteredInstance)
{
    // Made switched off, so that a listener is in place before each one wakes.
    struct Dispatcher {
        Engine::SceneObject* object;
        FrameLoopController* frames;
        int awakes = 0;
    };
    Engine::Lifetime owner;
    std::vector<Dispatcher> dispatchers;
    for (const char* name : {"A", "B"}) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.SetActive(false);
        dispatchers.push_back({&object, &object.AddComponent<FrameLoopController>()});
    }
    // A separate loop, because the handlers keep references to the vector's elements and a later
    // push_back could move them.
    for (Dispatcher& dispatcher : dispatchers) {
        dispatcher.frames->onAwake.Add(&owner, [&dispatcher] { ++dispatcher.awakes; });
    }
    // The second object is gone by the end, which leaves the raw pointers stored for it dangling.
    // This reference turns false instead and can still be tested.
    const Engine::Ref<Engine::SceneObject> second(dispatchers[1].object);
    for (Dispatcher& dispatcher : dispatchers) {
        dispatcher.object->SetActive(true);
    }
    EXPECT_EQ(dispatchers[0].awakes, 1) << "the first dispatcher to wake is the scene's and says so";
    EXPECT_EQ(dispatchers[1].awakes, 0) << "a second one wakes silently";
    EXPECT_TRUE(dispatchers[0].frames->IsInstance());
    RunFrames(1);
    EXPECT_FALSE(second) << "and destroys itself";
}

} // namespace
} // namespace Quillmont::Tools
