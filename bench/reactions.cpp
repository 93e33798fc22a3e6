// A stage as the game shows it while reactions play, stepped through the whole frame, next to
// the same stage at rest: five burning bodies (eleven renderers each, their burn ramps started
// again as they end), forty debris pieces thrown up from the ground again every two seconds,
// and a particle effect keeping about three hundred particles alive. At rest the bodies stand
// unburnt, the pieces lie asleep and the effect is off. The counter ms_per_frame is the mean
// wall time of one frame; the difference between the two is the cost the reactions add (goal:
// 1 ms or less on one core).

#include "support/FrameTiming.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"
#include "game/reactions/ramps/CharacterBurner.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Quillmont;
using namespace Quillmont::Engine;

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int BODIES = 5;
constexpr int PARTS_PER_BODY = 11;
constexpr int DEBRIS = 40;
constexpr int PARTICLES = 300;
constexpr int FRAMES_PER_THROW = 120;

struct BenchBody {
    PulpBlitz::Game::CharacterBurner* burner = nullptr;
    PulpBlitz::Game::RampRenderers renderers;
};

struct BenchStage {
    BenchStage()
    {
        clock->SetFrameSeconds(STEP);
        runtime.GetTime().SetFixedDeltaTime(STEP);
        World& world = runtime.GetWorld();
        SceneObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(Vec3(40.0f, 1.0f, 40.0f));
        skin = Material::Create(EBuiltinShader::LIT, "Skin");
        burning = Material::Create(EBuiltinShader::BURNT, "Burning");
        for (int b = 0; b < BODIES; ++b) {
            SceneObject& body = world.CreateObject("Body");
            body.GetTransform().SetPosition(Vec3(static_cast<float>(b) * 1.5f - 3.0f, 0.0f, 5.0f));
            BenchBody entry;
            for (int p = 0; p < PARTS_PER_BODY; ++p) {
                auto& renderer = body.CreateChild("Part").AddComponent<MeshRenderer>();
                renderer.SetSharedMaterial(skin.get());
                entry.renderers.emplace_back(&renderer);
            }
            entry.burner = &body.AddComponent<PulpBlitz::Game::CharacterBurner>();
            bodies.push_back(entry);
        }
        for (int d = 0; d < DEBRIS; ++d) {
            SceneObject& piece = world.CreateObject("Piece");
            piece.GetTransform().SetPosition(Vec3(static_cast<float>(d % 8) * 0.5f - 2.0f, 0.1f, static_cast<float>(d / 8) * 0.5f));
            auto& body = piece.AddComponent<Rigidbody>();
            body.SetMass(0.3f);
            piece.AddComponent<BoxCollider>().SetSize(Vec3(0.3f, 0.08f, 0.16f));
            piece.AddComponent<MeshRenderer>().SetSharedMaterial(skin.get());
            pieces.push_back(&body);
        }
        SceneObject& effect = world.CreateObject("Effect");
        effect.SetActive(false);
        particles = &effect.AddComponent<ParticleSystem>();
        ParticleSettings& settings = particles->Settings();
        settings.looping = true;
        settings.duration = 1.0f;
        settings.startLifetime = {1.0f, 1.0f};
        settings.rateOverTime = static_cast<float>(PARTICLES);
        settings.maxParticles = PARTICLES * 2;
        settings.gravityModifier = 0.5f;
        settings.space = EParticleSpace::WORLD;
        // Settle: the first frame has no elapsed time, and the pieces come to rest.
        for (int i = 0; i < 240; ++i) {
            runtime.RunFrame();
        }
    }

    void StartReactions()
    {
        particles->Owner().SetActive(true);
        for (BenchBody& body : bodies) {
            Burn(body);
        }
        Throw();
    }

    void Burn(BenchBody& body)
    {
        BenchBody* entry = &body;
        body.burner->Burn(body.renderers, burning.get(), nullptr, [this, entry] { Burn(*entry); });
    }

    void Throw()
    {
        for (Rigidbody* piece : pieces) {
            piece->AddExplosionForce(4.0f, Vec3(0.0f, -0.5f, 1.0f), 6.0f, 0.0f, EForceMode::VELOCITY_CHANGE);
        }
    }

    VirtualClock* clock = new VirtualClock();
    Runtime runtime{std::unique_ptr<IClock>(clock), 1};
    PhysicsWorld physics{Quillmont::Bench::GameLayers()};
    std::unique_ptr<Material> skin;
    std::unique_ptr<Material> burning;
    std::vector<BenchBody> bodies;
    std::vector<Rigidbody*> pieces;
    ParticleSystem* particles = nullptr;
};

void BM_StageAtRest(benchmark::State& state)
{
    BenchStage stage;
    Bench::TimeFrames(state, stage.runtime, "ms_per_frame");
}

void BM_StageWithBurningBodiesDebrisAndParticles(benchmark::State& state)
{
    BenchStage stage;
    stage.StartReactions();
    // The effect fills up to its steady count before frames are timed.
    for (int i = 0; i < 90; ++i) {
        stage.runtime.RunFrame();
    }
    Bench::TimeFrames(state, stage.runtime, "ms_per_frame", [&stage](int frame) {
        if (frame % FRAMES_PER_THROW == FRAMES_PER_THROW - 1) {
            stage.Throw();
        }
    });
    state.counters["live_particles"] = static_cast<double>(stage.particles->ParticleCount());
}

} // namespace

BENCHMARK(BM_StageAtRest)->Iterations(2000);
BENCHMARK(BM_StageWithBurningBodiesDebrisAndParticles)->Iterations(2000);

BENCHMARK_MAIN();
