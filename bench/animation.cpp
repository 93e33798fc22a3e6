// 200 animators of 11-bone skeletons cross-fading between two looping clips, against a bare
// loop doing the same sampling, blending and node writes.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Quillmont::Engine;
using nlohmann::json;

namespace {

constexpr int AnimatorCount = 200;
// Clip and both benchmarks loop to this count, so a bone keyed in a clip has a child object of the
// same name. A different count in one place would leave keys without nodes, or nodes without keys.
constexpr int BoneCount = 11;

std::string BoneName(int index)
{
    return "Bone" + std::to_string(index);
}

// Builds a one-second looping clip of two poses, turning each bone from zero rotation to (degrees,
// degrees / 2, 0). Clip(20) therefore ends at (20, 10, 0) and Clip(60) at (60, 30, 0), the same
// angles BM_BareBlendLoop hard-codes as idleEnd and walkEnd. Change them together, or the two
// benchmarks stop doing matching work.
json Clip(float degrees)
{
    json start = json::object();
    json end = json::object();
    for (int bone = 0; bone < BoneCount; ++bone) {
        start[BoneName(bone)] = {{"rotation", {0, 0, 0}}};
        end[BoneName(bone)] = {{"rotation", {degrees, degrees * 0.5f, 0}}};
    }
    return {{"loop", true}, {"poses", {{{"time", 0.0}, {"bones", start}}, {{"time", 1.0}, {"bones", end}}}}};
}

std::shared_ptr<const AnimatorController> MakeController()
{
    // One BOOL drives both directions: Idle leaves on "move", and Walk leaves on the same
    // parameter with IF_NOT, so flipping the flag is enough to start the next cross-fade.
    const json recipe = {
        {"parameters", {{{"name", "move"}, {"type", "BOOL"}}}},
        {"clips", {{"Idle", Clip(20.0f)}, {"Walk", Clip(60.0f)}}},
        {"states",
            {{{"name", "Idle"}, {"clip", "Idle"},
                 {"transitions", {{{"to", "Walk"}, {"conditions", {{{"parameter", "move"}}}}, {"duration", 0.25}}}}},
                {{"name", "Walk"}, {"clip", "Walk"},
                    {"transitions",
                        {{{"to", "Idle"}, {"conditions", {{{"parameter", "move"}, {"mode", "IF_NOT"}}}}, {"duration", 0.25}}}}}}},
    };
    return AnimatorController::FromJson(recipe, "bench.json").asset;
}

void BM_Animators(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    AnimationSystem system;
    auto controller = MakeController();
    std::vector<Animator*> animators;
    for (int i = 0; i < AnimatorCount; ++i) {
        SceneObject& root = runtime.GetWorld().CreateObject("Character");
        for (int bone = 0; bone < BoneCount; ++bone) {
            root.CreateChild(BoneName(bone));
        }
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    // Runs one whole frame before timing starts, so first-frame work stays out of the result.
    runtime.RunFrame();
    int frame = 0;
    for (auto _ : state) {
        // Every animator cross-fades about twice a second.
        if (++frame % 30 == 0) {
            for (Animator* animator : animators) {
                // The flag alternates by half-second block: frame 30 gives 1 % 2, true, and frame
                // 60 gives 2 % 2, false.
                animator->SetBool("move", (frame / 30) % 2 == 1);
            }
        }
        // Takes the absolute time, not a step: frame 30 is 0.5 s. Only Animate follows, so the
        // other phases of a frame are not measured.
        runtime.GetTime().BeginFrame(frame / 60.0);
        system.Animate();
    }
    state.SetItemsProcessed(state.iterations() * AnimatorCount);
}
BENCHMARK(BM_Animators);

// The same work without the animator: two keyframe pairs per bone sampled, blended, written.
void BM_BareBlendLoop(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    std::vector<Transform*> nodes;
    for (int i = 0; i < AnimatorCount; ++i) {
        SceneObject& root = runtime.GetWorld().CreateObject("Character");
        for (int bone = 0; bone < BoneCount; ++bone) {
            nodes.push_back(&root.CreateChild(BoneName(bone)).GetTransform());
        }
    }
    const Quat idleEnd = EulerToQuat({20.0f, 10.0f, 0.0f});
    const Quat walkEnd = EulerToQuat({60.0f, 30.0f, 0.0f});
    const Quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    float time = 0.0f;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        // Cuts off the whole seconds to loop like the clips: 1.25 becomes 0.25.
        const float t = time - static_cast<float>(static_cast<int>(time));
        // Held at one half, so each node needs both samples and the third slerp in every
        // iteration.
        const float weight = 0.5f;
        for (Transform* node : nodes) {
            const Quat a = glm::slerp(identity, idleEnd, t);
            const Quat b = glm::slerp(identity, walkEnd, t);
            node->SetLocalPose(Vec3(0.0f), glm::slerp(a, b, weight));
        }
        benchmark::ClobberMemory();
    }
    // Counts animators, not the 2200 nodes, so items per second compare directly with
    // BM_Animators.
    state.SetItemsProcessed(state.iterations() * AnimatorCount);
}
BENCHMARK(BM_BareBlendLoop);

} // namespace

BENCHMARK_MAIN();
