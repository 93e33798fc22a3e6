// The real game, headless, played through 20 levels: each level is started by a tap, every stage
// is won by killing its enemies through their health as soon as the player stands in it, and the
// level-complete screen is left with its continue button, after any screen over it (a test ad,
// the rating prompt, a skin unlock) and the weapon pick-up at a level's start are closed. Reports how many simulated seconds pass
// per wall second (goal: at least 500), for the whole run and for the level loop alone without the
// application's start-up, and the longest frame while a level changes (from the
// continue tap until the next level is on screen behind an open curtain), in milliseconds of wall
// time.

#include "TempFolder.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/PressableButton.h"
#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "ui/screens/framework/EScreenState.h"
#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelCompleteScreen.h"
#include "ui/screens/rating/UIAppRatingScreen.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"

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

/// Plays the game frame by frame from the observer; one instance per run. Buttons are pressed
/// as a finger would, at once but only when they take a press, and pressed again on a later
/// frame while their screen stays open (a press can land while the screen still ignores it).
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
            _levelCounted = false;
        }
        if (level->IsComplete() && !_levelCounted && IsOpen(Cached(world, _complete))) {
            _levelCounted = true;
            if (++_levelsWon >= LevelsToPlay) {
                _loopWallSeconds = std::chrono::duration<double>(now - _loopStartWall).count();
                _loopSimulatedSeconds = _simulatedSeconds - _loopStartSimulated;
                return false;
            }
        }
        if (PressOnOpenScreen(world)) {
            return true;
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
            KillEnemies(*stage);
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

    template <class T>
    static bool IsOpen(const T* screen)
    {
        return screen != nullptr && screen->ScreenState() == EScreenState::OPEN;
    }

    /// Leaves whatever screen stands between the player and the next level, the topmost
    /// first: a test ad once watched, the rating prompt, a skin unlock, the weapon pick-up,
    /// then the level-complete screen. True while one is up (the level is not played then).
    bool PressOnOpenScreen(Engine::World& world)
    {
        namespace Skins = PulpBlitz::Game::SkinScreenButtons;
        if (Sdk::TestAdsOverlay* ad = Sdk::TestAdsOverlay::Current(); ad != nullptr && ad->IsOpen()) {
            if (ad->IsWatched()) {
                Press(ad->GetCloseButtonObject());
            }
            return true;
        }
        if (UIAppRatingScreen* rating = Cached(world, _rating); IsOpen(rating)) {
            Press(rating->Owner().Find(Project::Game::AutoplayBot::RatingCloseButton));
            return true;
        }
        if (UIWeaponSkinUnlockScreen* unlock = Cached(world, _unlock); IsOpen(unlock)) {
            Press(unlock->Owner().Find(Skins::UnlockSkip));
            return true;
        }
        if (UIPickupWeaponScreen* pickup = Cached(world, _pickup); IsOpen(pickup)) {
            Press(pickup->Owner().Find(Skins::PickupClose));
            return true;
        }
        if (UILevelCompleteScreen* complete = Cached(world, _complete); IsOpen(complete)) {
            if (Press(complete->Owner().Find(LevelScreenButtons::CompleteContinue))) {
                _changingLevel = true;
            }
            return true;
        }
        return false;
    }

    /// Takes every enemy's health at once; a boss is hurt only through its unbroken parts.
    static void KillEnemies(ILevelStageItem& stage)
    {
        LevelStageEnemiesController* enemies = stage.GetEnemiesController();
        if (enemies == nullptr) {
            return;
        }
        const auto* fight = dynamic_cast<const BossFightLevelStageEnemiesController*>(enemies);
        if (fight != nullptr && fight->HasLivingBoss()) {
            const BossEnemyCharacterController& boss = *fight->GetBossEnemyCharacterController();
            for (std::size_t i = 0; i < boss.GetPartItemsCount(); ++i) {
                if (BossEnemyCharacterPartItem* part = boss.GetPartItem(i); part != nullptr && part->IsAlive()) {
                    part->AddDamage(1.0e6f);
                }
            }
            return;
        }
        for (int i = 0; i < enemies->GetCharactersCount(false); ++i) {
            if (IEnemyCharacterController* enemy = enemies->GetCharacterItem(i); enemy != nullptr && enemy->IsAlive()) {
                enemy->AddDamage(1.0e6f);
            }
        }
    }

    /// Taps `object`'s button when the finger is free and the button takes a press; true when tapped.
    bool Press(Engine::SceneObject* object)
    {
        Engine::SceneObject* button = Project::Game::PressableButton::Find(object);
        if (button == nullptr || !_input->IsIdle()) {
            return false;
        }
        _input->Tap(Project::Game::PressableButton::ViewportCentre(*button), _input->Now());
        return true;
    }

    Engine::Ref<LevelsController> _levels;
    Engine::Ref<GameController> _game;
    Engine::Ref<PlayerCharacterController> _player;
    Engine::Ref<UILevelCompleteScreen> _complete;
    Engine::Ref<UIAppRatingScreen> _rating;
    Engine::Ref<UIWeaponSkinUnlockScreen> _unlock;
    Engine::Ref<UIPickupWeaponScreen> _pickup;
    std::unique_ptr<Engine::ScriptedInput> _input;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _hasLastFrame = false;
    bool _changingLevel = false;
    bool _levelCounted = false;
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
