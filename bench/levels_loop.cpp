// The real game, headless, played through 20 levels: each level is started by a tap, every stage
// is won by killing its enemies through their health as soon as the player stands in it, and the
// level-complete screen is left with its continue button. Reports how many simulated seconds pass
// per wall second (goal: at least 500), for the whole run and for the level loop alone without the
// application's start-up, and the longest frame while a level changes (from the
// continue tap until the next level is on screen behind an open curtain), in milliseconds of wall
// time.

#include "TempFolder.h"

#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "ui/screens/framework/EScreenState.h"
#include "ui/screens/level/UILevelCompleteScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Quillmont;
using namespace Quillmont::PulpBlitz::Game;

constexpr int LevelsToPlay = 20;

/// Plays the game frame by frame from the observer; one instance per run.
class AutoPlayer {
public:
    /// False once enough levels are won.
    bool OnFrame(Engine::Runtime& runtime)
    {
        const auto now = std::chrono::steady_clock::now();
        if (_hasLastFrame && _changingLevel) {
            _longestChangeFrameMs =
                std::max(_longestChangeFrameMs, std::chrono::duration<double, std::milli>(now - _lastFrame).count());
        }
        _lastFrame = now;
        _hasLastFrame = true;
        _simulatedSeconds = runtime.GetTime().UnscaledTime();

        Engine::World& world = runtime.GetWorld();
        LevelsController* levels = Cached(world, _levels);
        GameController* game = Cached(world, _game);
        PlayerCharacterController* player = Cached(world, _player);
        if (levels == nullptr || game == nullptr || player == nullptr) {
            return true;
        }
        if (_input == nullptr) {
            _input = std::make_unique<Engine::ScriptedInput>();
        }
        ILevelItem* level = levels->GetCurrentLevelItem();
        if (level == nullptr) {
            return true;
        }
        if (_changingLevel && !game->IsLoading() && !level->IsComplete()) {
            _changingLevel = false;
        }
        ILevelStageItem* stage = level->GetCurrentStageItem();
        if (!level->IsActive() && !level->IsComplete() && !level->IsFailed() && !game->IsLoading() && !player->IsActive()
            && _input->IsIdle()) {
            if (!_loopStarted) {
                _loopStarted = true;
                _loopStartWall = now;
                _loopStartSimulated = _simulatedSeconds;
            }
            _input->Tap({0.5f, 0.5f}, _input->Now());
        }
        if (stage != nullptr && stage->IsActive() && stage->GetEnemiesCount(true) > 0) {
            LevelStageEnemiesController* enemies = stage->GetEnemiesController();
            for (int i = 0; enemies != nullptr && i < enemies->GetCharactersCount(false); ++i) {
                if (IEnemyCharacterController* enemy = enemies->GetCharacterItem(i); enemy != nullptr && enemy->IsAlive()) {
                    enemy->AddDamage(1.0e6f);
                }
            }
        }
        UILevelCompleteScreen* complete = Cached(world, _complete);
        if (level->IsComplete() && complete != nullptr && complete->ScreenState() == EScreenState::OPEN && _input->IsIdle()
            && !_changingLevel) {
            if (++_levelsWon >= LevelsToPlay) {
                _loopWallSeconds = std::chrono::duration<double>(now - _loopStartWall).count();
                _loopSimulatedSeconds = _simulatedSeconds - _loopStartSimulated;
                return false;
            }
            TapContinue(*complete);
            _changingLevel = true;
        }
        return true;
    }

    void Reset() { _input.reset(); }

    [[nodiscard]] int LevelsWon() const { return _levelsWon; }
    [[nodiscard]] double SimulatedSeconds() const { return _simulatedSeconds; }
    [[nodiscard]] double LongestChangeFrameMs() const { return _longestChangeFrameMs; }
    /// From the first tap to the last level won, without the start-up of the application.
    [[nodiscard]] double LoopSimulatedSeconds() const { return _loopSimulatedSeconds; }
    [[nodiscard]] double LoopWallSeconds() const { return _loopWallSeconds; }

private:
    /// Looks the component up only when the one found before is gone (a scene change), so the
    /// measurement is of the game, not of searching it.
    template <class T>
    static T* Cached(Engine::World& world, Engine::Ref<T>& cache)
    {
        if (T* found = cache.Get()) {
            return found;
        }
        cache = world.FindFirst<T>();
        return cache.Get();
    }

    void TapContinue(UILevelCompleteScreen& screen)
    {
        Engine::SceneObject* button = screen.Owner().Find("Screen/Panel/Buttons/ContinueButton");
        auto* rect = button != nullptr ? button->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect == nullptr) {
            return;
        }
        const Engine::Input& input = Engine::Input::Current();
        const Engine::Vec2 centre = rect->PixelRect().Center();
        _input->Tap({centre.x / static_cast<float>(input.ScreenWidth()), centre.y / static_cast<float>(input.ScreenHeight())},
            _input->Now());
    }

    Engine::Ref<LevelsController> _levels;
    Engine::Ref<GameController> _game;
    Engine::Ref<PlayerCharacterController> _player;
    Engine::Ref<UILevelCompleteScreen> _complete;
    std::unique_ptr<Engine::ScriptedInput> _input;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _hasLastFrame = false;
    bool _changingLevel = false;
    int _levelsWon = 0;
    double _simulatedSeconds = 0.0;
    double _longestChangeFrameMs = 0.0;
    bool _loopStarted = false;
    std::chrono::steady_clock::time_point _loopStartWall;
    double _loopStartSimulated = 0.0;
    double _loopSimulatedSeconds = 0.0;
    double _loopWallSeconds = 0.0;
};

void BM_LevelsLoop(benchmark::State& state)
{
    const Engine::Testing::TempFolder folder("pulpblitz-bench-levels-loop");
    const auto dataDir = folder / "data";
    double simulated = 0.0;
    double wall = 0.0;
    double longestChange = 0.0;
    double loopSimulated = 0.0;
    double loopWall = 0.0;
    int won = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        Project::Game::LaunchOptions options;
        options.headless = true;
        options.dataDirectory = dataDir.string();
        options.logLevel = "off";
        options.frames = 60 * 60 * 30;
        AutoPlayer player;
        Project::Game::Application application(options);
        application.SetFrameObserver([&player](Engine::Runtime& runtime) { return player.OnFrame(runtime); });
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = application.Run();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        player.Reset();
        if (exitCode != 0 || player.LevelsWon() < LevelsToPlay) {
            state.SkipWithError("the run did not win its levels");
            break;
        }
        simulated += player.SimulatedSeconds();
        loopSimulated += player.LoopSimulatedSeconds();
        loopWall += player.LoopWallSeconds();
        longestChange = std::max(longestChange, player.LongestChangeFrameMs());
        won += player.LevelsWon();
    }
    std::filesystem::remove_all(dataDir);
    state.counters["levels"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    // The whole run, start-up included, and the level loop alone (from the first tap).
    state.counters["sim_per_wall"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["loop_sim_per_wall"] = loopWall > 0.0 ? loopSimulated / loopWall : 0.0;
    state.counters["longest_level_change_frame_ms"] = longestChange;
}
BENCHMARK(BM_LevelsLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
