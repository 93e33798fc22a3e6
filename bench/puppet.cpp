// Ten puppets of 11 muscles on a ground box, stepped through the whole frame (one physics step
// per frame: muscle drive, simulation, animation, the late step's capture and bone mapping).
// Idle: they stand fully pinned, as enemies wait for the player. Pinned: they walk, the animator swinging legs and arms, the character roots moving every
// step. Unpinned: they fall loose onto the ground, dropped again every 150 steps. The counter
// ms_per_step is the mean wall time of one such frame.

#include "support/FrameTiming.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Quillmont::Engine;
using nlohmann::json;

namespace {

// Serves as both the clock's frame length and the fixed time step, which is what gives one physics
// step per frame. 600 frames make 12 simulated seconds.
constexpr float STEP = 0.02f;
constexpr int PUPPETS = 10;
constexpr int STEPS_PER_DROP = 150;

// Moves its owner along z at 1 unit per second, 0.02 a step, so 600 steps cover 12 units and end
// well inside the ground box, which reaches 50 from its centre.
class BenchWalker : public Component {
public:
    void FixedUpdate() override
    {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() + Vec3(0.0f, 0.0f, 1.0f) * Time::Current().DeltaTime());
    }
};

// The count of numbers in `size` depends on the shape: three for a box, two for a capsule, one for
// a sphere. The twist and swing limits are the same for every muscle.
MuscleSettings Entry(const char* bone, EMuscleGroup group, const char* parent, EMuscleShape shape, std::vector<float> size,
    Vec3 center, float mass)
{
    MuscleSettings settings;
    settings.bone = bone;
    settings.group = group;
    settings.parent = parent;
    settings.shape = shape;
    settings.size = std::move(size);
    settings.center = center;
    settings.mass = mass;
    settings.twistLimits = Vec2(-35.0f, 35.0f);
    settings.swingLimit = 60.0f;
    return settings;
}

// Bone and parent names have to match the objects MakePuppet creates, and each parent stands
// before its children in the list. The masses add up to 13.8 per puppet.
std::vector<MuscleSettings> Humanoid()
{
    using G = EMuscleGroup;
    using S = EMuscleShape;
    // Spine and head shapes sit above their bone and limb shapes below it, following the child
    // offsets in MakePuppet. An arm's -0.15 is half of its 0.3.
    return {
        Entry("Hips", G::HIPS, "", S::BOX, {0.3f, 0.15f, 0.2f}, Vec3(0.0f), 3.0f),
        Entry("Spine", G::SPINE, "Hips", S::CAPSULE, {0.12f, 0.45f}, Vec3(0.0f, 0.22f, 0.0f), 3.0f),
        Entry("Head", G::HEAD, "Spine", S::SPHERE, {0.11f}, Vec3(0.0f, 0.12f, 0.0f), 1.0f),
        Entry("UpperArmL", G::ARM, "Spine", S::CAPSULE, {0.05f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.5f),
        Entry("LowerArmL", G::ARM, "UpperArmL", S::CAPSULE, {0.045f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.4f),
        Entry("UpperArmR", G::ARM, "Spine", S::CAPSULE, {0.05f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.5f),
        Entry("LowerArmR", G::ARM, "UpperArmR", S::CAPSULE, {0.045f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.4f),
        Entry("UpperLegL", G::LEG, "Hips", S::CAPSULE, {0.07f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.5f),
        Entry("LowerLegL", G::LEG, "UpperLegL", S::CAPSULE, {0.06f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.0f),
        Entry("UpperLegR", G::LEG, "Hips", S::CAPSULE, {0.07f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.5f),
        Entry("LowerLegR", G::LEG, "UpperLegR", S::CAPSULE, {0.06f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.0f),
    };
}

// Builds one state that plays one looping clip. BenchScene calls this once and shares the
// controller among its puppets.
std::shared_ptr<const AnimatorController> WalkController()
{
    // Left and right get opposite signs: pose(-25, 20) turns UpperLegL to -25, UpperLegR to 25,
    // UpperArmL to -20 and UpperArmR to 20. The other bones have no keys.
    auto pose = [](float legs, float arms) {
        return json{{"UpperLegL", {{"rotation", {legs, 0, 0}}}}, {"UpperLegR", {{"rotation", {-legs, 0, 0}}}},
            {"UpperArmL", {{"rotation", {-arms, 0, 0}}}}, {"UpperArmR", {{"rotation", {arms, 0, 0}}}}};
    };
    // The first and last poses are equal, so the loop closes without a jump. At 0.02 s a frame one
    // cycle takes 40 frames.
    const json walk = {{"loop", true},
        {"poses", {{{"time", 0.0}, {"bones", pose(-25, 20)}}, {{"time", 0.4}, {"bones", pose(25, -20)}},
                      {{"time", 0.8}, {"bones", pose(-25, 20)}}}}};
    return AnimatorController::FromJson(json{{"clips", {{"Walk", walk}}}, {"states", {{{"name", "Walk"}, {"clip", "Walk"}}}}},
        "bench.json")
        .asset;
}

struct BenchPuppet {
    SceneObject* root = nullptr;
    PuppetMaster* master = nullptr;
    PuppetBehaviour* behaviour = nullptr;
};

// Builds two branches under one root: Body, the bone hierarchy that the animator poses, and
// Puppet, whose master takes Body as its target. Moving the root therefore carries both.
BenchPuppet MakePuppet(World& world, const Vec3& position, const std::shared_ptr<const AnimatorController>& controller)
{
    BenchPuppet p;
    p.root = &world.CreateObject("Enemy");
    // The root stays inactive until the bones exist and the master has its target and muscles;
    // activating it is the last step.
    p.root->SetActive(false);
    p.root->GetTransform().SetPosition(position);
    SceneObject& body = p.root->CreateChild("Body");
    SceneObject& hips = body.CreateChild("Hips");
    hips.GetTransform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
    SceneObject& spine = hips.CreateChild("Spine");
    spine.GetTransform().SetLocalPosition(Vec3(0.0f, 0.1f, 0.0f));
    spine.CreateChild("Head").GetTransform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
    for (const char* side : {"L", "R"}) {
        // Legs use half the arm offset: for "L" the upper arm sits at -0.25 and the upper leg at
        // -0.125.
        const float x = side[0] == 'L' ? -0.25f : 0.25f;
        SceneObject& upperArm = spine.CreateChild(std::string("UpperArm") + side);
        upperArm.GetTransform().SetLocalPosition(Vec3(x, 0.4f, 0.0f));
        upperArm.CreateChild(std::string("LowerArm") + side).GetTransform().SetLocalPosition(Vec3(0.0f, -0.32f, 0.0f));
        SceneObject& upperLeg = hips.CreateChild(std::string("UpperLeg") + side);
        upperLeg.GetTransform().SetLocalPosition(Vec3(x * 0.5f, -0.05f, 0.0f));
        upperLeg.CreateChild(std::string("LowerLeg") + side).GetTransform().SetLocalPosition(Vec3(0.0f, -0.45f, 0.0f));
    }
    body.AddComponent<Animator>().SetController(controller);
    SceneObject& puppet = p.root->CreateChild("Puppet");
    p.master = &puppet.AddComponent<PuppetMaster>();
    p.master->SetTargetRoot(&body);
    p.master->SetMuscleSettings(Humanoid());
    p.behaviour = &puppet.AddComponent<PuppetBehaviour>();
    // With getting up switched off, a dropped puppet is left lying until the next drop revives it.
    p.behaviour->SetCanGetUp(false);
    p.root->SetActive(true);
    return p;
}

// Member order matters: the runtime takes ownership of the clock declared before it, and the
// physics, animation and puppet systems exist before the constructor body creates any object.
// `clock` is kept only as a plain pointer for setting the frame length.
struct BenchScene {
    BenchScene()
    {
        clock->SetFrameSeconds(STEP);
        runtime.GetTime().SetFixedDeltaTime(STEP);
        SceneObject& ground = runtime.GetWorld().CreateObject("Ground");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
        ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(Vec3(100.0f, 1.0f, 100.0f));
        const auto controller = WalkController();
        for (int i = 0; i < PUPPETS; ++i) {
            // Puppets stand 2 apart and centred on x = 0, from -9 for the first to 9 for the
            // tenth.
            puppets.push_back(MakePuppet(runtime.GetWorld(), Vec3(static_cast<float>(i) * 2.0f - 9.0f, 0.0f, 0.0f), controller));
        }
        runtime.RunFrame(); // the first frame has no elapsed time
    }

    VirtualClock* clock = new VirtualClock();
    Runtime runtime{std::unique_ptr<IClock>(clock), 1};
    PhysicsWorld physics{Quillmont::Bench::GameLayers()};
    AnimationSystem animation;
    PuppetSystem system;
    std::vector<BenchPuppet> puppets;
};

void BM_PuppetsIdlePinned(benchmark::State& state)
{
    BenchScene scene;
    Quillmont::Bench::TimeFrames(state, scene.runtime, "ms_per_step");
}

void BM_PuppetsPinnedWalking(benchmark::State& state)
{
    BenchScene scene;
    // The walker goes on the root, not on Body, so the whole character moves while the animator
    // swings its limbs.
    for (BenchPuppet& p : scene.puppets) {
        p.root->AddComponent<BenchWalker>();
    }
    Quillmont::Bench::TimeFrames(state, scene.runtime, "ms_per_step");
}

void BM_PuppetsUnpinnedFalling(benchmark::State& state)
{
    BenchScene scene;
    Quillmont::Bench::TimeFrames(state, scene.runtime, "ms_per_step", [&scene](int steps) {
        // The index starts at 0, so the first frame already drops the puppets; over 600 frames
        // drops come at 0, 150, 300 and 450. This hook runs outside the time counted in
        // ms_per_step.
        if (steps % STEPS_PER_DROP != 0) {
            return;
        }
        for (std::size_t i = 0; i < scene.puppets.size(); ++i) {
            BenchPuppet& p = scene.puppets[i];
            // Each puppet is revived and placed first and let loose last, so every drop starts
            // from the same placement.
            p.master->Resurrect();
            // Same x spacing as in BenchScene, but 0.5 above the ground and turned 20 degrees more
            // per puppet, up to 180 for the tenth, so they do not all face one way.
            p.master->Teleport(Vec3(static_cast<float>(i) * 2.0f - 9.0f, 0.5f, 0.0f), EulerToQuat(Vec3(0.0f, 20.0f * static_cast<float>(i), 0.0f)));
            p.behaviour->SetState(EPuppetState::UNPINNED);
        }
    });
}

} // namespace

// The fixed iteration count keeps the simulated span equal between runs, and each repetition
// builds a fresh scene. The unit applies to the library's own time columns; ms_per_step stays in
// milliseconds.
BENCHMARK(BM_PuppetsIdlePinned)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuppetsPinnedWalking)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuppetsUnpinnedFalling)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
