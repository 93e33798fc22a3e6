/*
 * Fixes the order in which component hooks run as objects are created, activated, disabled,
 * destroyed, or carried over a scene unload. A recording component appends each hook call to one
 * global list, and the tests compare that list with the exact expected sequence, clearing it
 * between stages. Activation and enabling act at once, while Start waits for a frame and
 * destruction waits for a flush.
 */
#include "EngineFixture.h"

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::EngineFixture;

// Global because Awake and OnEnable run inside AddComponent, before a test has a reference through
// which it could hand the component a log.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string tag = "R";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class Silent : public Component {};

class LifecycleTest : public EngineFixture {
protected:
    // The list outlives each fixture, so without this a test would see the calls of the one before
    // it.
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectRunsAwakeAndEnableAtOnceAndStartNextFrame)
{
    SceneObject& object = GetWorld().CreateObject("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    // A frame of 0.02 s is as long as one physics step at the usual rate, so the second frame
    // holds one FixedUpdate and the sequence is repeatable.
    GetClock().SetFrameSeconds(0.02);
    RunFrames(2);
    // Frame 1 has no elapsed time, so the first physics step comes in frame 2.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Start", "R.Update", "R.LateUpdate", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivation)
{
    SceneObject& object = GetWorld().CreateObject("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>();
    // Disabling the component while its object is inactive separates the two conditions:
    // activation alone brings Awake, and OnEnable has to wait until the component is enabled too.
    recorder.SetEnabled(false);
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake"}));
    RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake"})) << "a disabled component gets no Start";
    recorder.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadAbsentAfterwards)
{
    SceneObject& parent = GetWorld().CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    auto& recorder = child.AddComponent<Recorder>();
    Ref<SceneObject> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);
    g_calls.clear();

    GetWorld().Destroy(parent);
    // The repeated request must not run the hooks twice; the final list holds one OnDisable and
    // one OnDestroy.
    GetWorld().Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the phase";
    // Only the parent was named, so this shows that the pending state reaches its children before
    // the flush.
    EXPECT_TRUE(child.IsDestroyPending());
    GetWorld().FlushDestroys();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationRunsOnDisableAndReactivationOnEnableWithoutSecondAwakeOrStart)
{
    SceneObject& object = GetWorld().CreateObject("A");
    object.AddComponent<Recorder>();
    RunFrames(1);
    g_calls.clear();
    object.SetActive(false);
    // Setting the state it already has must add no second OnDisable.
    object.SetActive(false);
    RunFrames(1);
    object.SetActive(true);
    RunFrames(1);
    // At the default frame length, physics steps do not line up with frames, so their number here
    // is incidental and would make the comparison brittle.
    std::erase(g_calls, "R.FixedUpdate");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnDisable", "R.OnEnable", "R.Update", "R.LateUpdate"}));
}

// Spawns from inside an Update while that phase is being run. The new component gets Awake and
// OnEnable immediately but no Start, Update or LateUpdate in the spawning frame, even though
// LateUpdate has not come round yet.
TEST_F(LifecycleTest, ComponentsSpawnedDuringUpdateActNextFrame)
{
    class Spawner : public Component {
    public:
        void Update() override
        {
            if (!spawned) {
                spawned = true;
                Owner().CreateChild("Spawned").AddComponent<Recorder>().tag = "S";
            }
        }
        // Limits the spawning to one child; otherwise the second frame would add another recorder
        // and more calls.
        bool spawned = false;
    };
    GetWorld().CreateObject("A").AddComponent<Spawner>();
    RunFrames(1);
    // Awake and OnEnable run inside AddComponent, before the tag is set.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"S.Start", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, OnlyComponentsOverridingAHookJoinItsPhase)
{
    SceneObject& object = GetWorld().CreateObject("A");
    object.AddComponent<Silent>();
    // A component that overrides no hook costs nothing per frame, because it is never entered in
    // the phase list.
    EXPECT_EQ(GetWorld().PhaseSize(EComponentPhase::UPDATE), 0u);
    object.AddComponent<Recorder>();
    EXPECT_EQ(GetWorld().PhaseSize(EComponentPhase::UPDATE), 1u);
}

TEST_F(LifecycleTest, KeepAcrossLoadsSurvivesSceneUnload)
{
    Scene& scene = GetWorld().CreateScene(3, "Test");
    GetWorld().SetActiveScene(scene);
    // The reference is to the inner child, not the root, so keeping an object must also work when
    // its parent belongs to the scene being unloaded.
    SceneObject& kept = GetWorld().CreateObject("Kept").CreateChild("Inner");
    SceneObject& lost = GetWorld().CreateObject("Lost");
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> lostRef(lost);
    GetWorld().KeepAcrossLoads(kept);
    GetWorld().UnloadScene(scene);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
}

TEST_F(LifecycleTest, FindFirstSkipsInactiveObjects)
{
    SceneObject& hidden = GetWorld().CreateObject("Hidden");
    hidden.AddComponent<Silent>();
    // The component itself stays enabled; it is the inactive owner that hides it from the search.
    hidden.SetActive(false);
    EXPECT_EQ(GetWorld().FindFirst<Silent>(), nullptr);
    auto& visible = GetWorld().CreateObject("Visible").AddComponent<Silent>();
    EXPECT_EQ(GetWorld().FindFirst<Silent>(), &visible);
}

} // namespace
} // namespace Quillmont::Engine
