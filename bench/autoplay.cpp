// The real game, headless, played by the autoplay bot through scripted taps until it has won 10
// levels, all in this process. Reports how many simulated seconds pass per wall second (goal:
// at least 400 on one core; run it under `taskset -c 14` or another single core to hold it to one), for the whole run and
// for the play alone from the frame the game scene is up, and the simulated seconds the ten
// levels took.

#include "TempFolder.h"

#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/levels/controller/LevelsController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace Quillmont;

constexpr int LevelsToWin = 10;

void BM_Autoplay(benchmark::State& state)
{
    const Engine::Testing::TempFolder folder("pulpblitz-bench-autoplay");
    const auto dataDir = folder / "data";
    double simulated = 0.0;
    double wall = 0.0;
    double playSimulated = 0.0;
    double playWall = 0.0;
    int won = 0;
    int lost = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        Project::Game::LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        options.levels = LevelsToWin;
        options.seed = 1;
        options.dataDirectory = dataDir.string();
        options.logLevel = "off";
        // A bound on a run that cannot win: half an hour of game.
        options.frames = 60 * 60 * 30;
        Project::Game::Application application(options);
        // The start of play: the first frame with the game scene's levels controller. Searched
        // for only until found.
        bool playing = false;
        double playStartSimulated = 0.0;
        std::chrono::steady_clock::time_point playStart;
        application.SetFrameObserver([&](Engine::Runtime& runtime) {
            if (!playing && runtime.GetWorld().FindFirst<PulpBlitz::Game::LevelsController>() != nullptr) {
                playing = true;
                playStart = std::chrono::steady_clock::now();
                playStartSimulated = runtime.GetTime().UnscaledTime();
            }
            return true;
        });
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = application.Run();
        const auto end = std::chrono::steady_clock::now();
        wall += std::chrono::duration<double>(end - start).count();
        const Project::Game::RunSummary& summary = application.Summary();
        if (exitCode != 0 || summary.levelsWon < LevelsToWin) {
            state.SkipWithError("the bot did not win its levels");
            break;
        }
        simulated += summary.simulatedSeconds;
        playSimulated += summary.simulatedSeconds - playStartSimulated;
        playWall += std::chrono::duration<double>(end - playStart).count();
        won += summary.levelsWon;
        lost += summary.levelsLost;
    }
    std::filesystem::remove_all(dataDir);
    state.counters["levels"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    state.counters["levels_lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["sim_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["play_sim_per_wall"] = playWall > 0.0 ? playSimulated / playWall : 0.0;
}
BENCHMARK(BM_Autoplay)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
