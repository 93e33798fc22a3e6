#pragma once

// Plays the real game in-process: the application boots the real content and scenes headless,
// and a script of steps, checked at the end of every frame, acts on what a player would see
// (taps through scripted input, enemies killed through their health).

#include "PointerTaps.h"
#include "ProcessRun.h"
#include "TempFolder.h"

#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "core/prefs/EPlayerPrefsKey.h"
#include "core/prefs/PlayerPrefsController.h"
#include "core/time/TimeScaleController.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/PlatformLog.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossFightLevelStageEnemiesController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelCompleteScreen.h"
#include "ui/screens/level/UILevelFailedScreen.h"
#include "ui/screens/level/UILevelInfoScreen.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// What a script sees of the running game, looked up in the world when asked.
class GameProbe {
public:
    void Attach(Engine::Runtime& runtime) { _runtime = &runtime; }
    [[nodiscard]] Engine::Runtime& GetRuntime() const { return *_runtime; }
    [[nodiscard]] Engine::World& GetWorld() const { return _runtime->GetWorld(); }
    [[nodiscard]] double Seconds() const { return _runtime->GetTime().UnscaledTime(); }
    [[nodiscard]] float TimeScale() const { return _runtime->GetTime().TimeScale(); }

    template <class T>
    [[nodiscard]] T* Find() const
    {
        return _runtime != nullptr ? GetWorld().FindFirst<T>() : nullptr;
    }
    [[nodiscard]] LevelsController* Levels() const { return Find<LevelsController>(); }
    [[nodiscard]] GameController* Game() const { return Find<GameController>(); }
    [[nodiscard]] PlayerCharacterController* Player() const { return Find<PlayerCharacterController>(); }
    [[nodiscard]] ILevelItem* Level() const
    {
        LevelsController* levels = Levels();
        return levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
    }
    [[nodiscard]] ILevelStageItem* Stage() const
    {
        ILevelItem* level = Level();
        return level != nullptr ? level->GetCurrentStageItem() : nullptr;
    }
    [[nodiscard]] int LevelIndex() const
    {
        LevelsController* levels = Levels();
        return levels != nullptr ? levels->GetCurrentLevelIndex() : -1;
    }
    [[nodiscard]] std::string LevelAssetPath() const
    {
        LevelsController* levels = Levels();
        ILevelConfig* config = levels != nullptr ? levels->GetCurrentLevelConfig() : nullptr;
        return config != nullptr ? config->GetAssetPath() : std::string();
    }

    /// The current level is on screen, waiting for or in play (not complete, not failed), and
    /// the loop is not loading anything.
    [[nodiscard]] bool LevelReady() const
    {
        const GameController* game = Game();
        const ILevelItem* level = Level();
        return game != nullptr && !game->IsLoading() && level != nullptr && !level->IsComplete() && !level->IsFailed()
            && Stage() != nullptr;
    }
    /// The current stage is switched on and the player stands in it.
    [[nodiscard]] bool StageActive() const
    {
        const ILevelStageItem* stage = Stage();
        const PlayerCharacterController* player = Player();
        return stage != nullptr && stage->IsActive() && player != nullptr && player->IsActive();
    }
    [[nodiscard]] int AliveEnemies() const
    {
        const ILevelStageItem* stage = Stage();
        return stage != nullptr ? stage->GetEnemiesCount(true) : 0;
    }
    /// Kills every living enemy of the current stage by damage equal to far more than its health,
    /// and a boss standing there by breaking all its parts.
    void KillStageEnemies() const
    {
        ILevelStageItem* stage = Stage();
        LevelStageEnemiesController* enemies = stage != nullptr ? stage->GetEnemiesController() : nullptr;
        if (enemies == nullptr) {
            return;
        }
        if (auto* fight = dynamic_cast<BossFightLevelStageEnemiesController*>(enemies); fight != nullptr && fight->HasLivingBoss()) {
            const BossEnemyCharacterController& boss = *fight->GetBossEnemyCharacterController();
            for (std::size_t i = 0; i < boss.GetPartItemsCount(); ++i) {
                if (BossEnemyCharacterPartItem* part = boss.GetPartItem(i)) {
                    part->Kill();
                }
            }
        }
        for (int i = 0; i < enemies->GetCharactersCount(false); ++i) {
            if (IEnemyCharacterController* enemy = enemies->GetCharacterItem(i); enemy != nullptr && enemy->IsAlive()) {
                enemy->AddDamage(1.0e6f);
            }
        }
    }
    void KillPlayer() const
    {
        if (PlayerCharacterController* player = Player()) {
            player->AddDamage(player->GetHealth() + 1.0f);
        }
    }

    template <class TScreen>
    [[nodiscard]] bool IsOpen() const
    {
        const TScreen* screen = Find<TScreen>();
        return screen != nullptr && screen->ScreenState() == EScreenState::OPEN;
    }
    /// The level complete screen is open and its continue button can be pressed: its reward
    /// panels are done (the skin progress fills first, and an unlocked skin's screen is left).
    [[nodiscard]] bool LevelCompleteContinueShown() const
    {
        // A skin unlock screen still fading out over it would take the tap.
        if (!IsOpen<UILevelCompleteScreen>() || !IsClosed<UIWeaponSkinUnlockScreen>()) {
            return false;
        }
        Engine::SceneObject* object = FindObject("LevelCompleteScreen", LevelScreenButtons::CompleteContinue);
        auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && object->ActiveInHierarchy() && button->IsInteractable();
    }
    /// Leaves a skin unlock screen that a completed level brought up, as a player skipping it
    /// would; for scripts that play on through several levels (`GameScript::Always`).
    void SkipSkinUnlockScreen()
    {
        if (IsOpen<UIWeaponSkinUnlockScreen>() && InputIdle()) {
            TapButton("WeaponSkinUnlockScreen", SkinScreenButtons::UnlockSkip);
        }
    }
    /// Declines a weapon pick-up screen that a level opened at its start (once its close
    /// button has grown in), as a player keeping the knife would; for `GameScript::Always`.
    void DeclinePickupWeaponScreen()
    {
        if (IsOpen<UIPickupWeaponScreen>() && InputIdle()) {
            Engine::SceneObject* close = FindObject("PickupWeaponScreen", SkinScreenButtons::PickupClose);
            if (close != nullptr && close->GetTransform().LocalScale().x > 0.99f) {
                TapButton("PickupWeaponScreen", SkinScreenButtons::PickupClose);
            }
        }
    }
    template <class TScreen>
    [[nodiscard]] bool IsClosed() const
    {
        const TScreen* screen = Find<TScreen>();
        return screen == nullptr || screen->ScreenState() == EScreenState::CLOSE;
    }

    /// A tap at `viewportPoint` (0 … 1, bottom-left origin) now, played through scripted input.
    void Tap(Engine::Vec2 viewportPoint = {0.5f, 0.5f})
    {
        if (_input == nullptr) {
            _input = std::make_unique<Engine::ScriptedInput>();
        }
        _input->Tap(viewportPoint, _input->Now());
    }
    /// A tap on the middle of the button at `path` (from a scene root, as content references
    /// write it); false when there is no such button on screen.
    bool TapButton(const std::string& root, std::string_view path)
    {
        // Headless nothing is drawn, so layout groups place what they hold only when a press
        // looks for its target; place them now to aim where the press will find the button.
        Engine::UiTree::ApplyLayout();
        Engine::SceneObject* object = FindObject(root, path);
        auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect == nullptr || !object->ActiveInHierarchy() || !Engine::Input::HasCurrent()) {
            return false;
        }
        Tap(Engine::Testing::ViewportPointOn(*object, Engine::Input::Current()));
        return true;
    }
    [[nodiscard]] bool InputIdle() const { return _input == nullptr || _input->IsIdle(); }

    [[nodiscard]] Engine::SceneObject* FindObject(const std::string& root, std::string_view path) const
    {
        Engine::SceneObject* found = nullptr;
        GetWorld().VisitActiveObjects([&](Engine::SceneObject& object) {
            if (object.Parent() == nullptr && object.Name() == root) {
                found = path.empty() ? &object : object.Find(path);
                return true;
            }
            return false;
        });
        return found;
    }

    /// Drops the scripted input; call before the runtime goes.
    void Detach()
    {
        _input.reset();
        _runtime = nullptr;
    }

private:
    Engine::Runtime* _runtime = nullptr;
    std::unique_ptr<Engine::ScriptedInput> _input;
};

/// Steps run one after another: each waits until its condition holds, then acts once.
class GameScript {
public:
    using Condition = std::function<bool(GameProbe&)>;
    using Action = std::function<void(GameProbe&)>;

    GameScript& Then(std::string name, Condition until, Action action = {})
    {
        _steps.push_back({std::move(name), std::move(until), std::move(action)});
        return *this;
    }
    /// A check run at the end of every frame until the script ends (for invariants).
    GameScript& Always(Action check)
    {
        _always.push_back(std::move(check));
        return *this;
    }

    /// False once every step has run.
    bool Step(GameProbe& probe)
    {
        for (const Action& check : _always) {
            check(probe);
        }
        while (_next < _steps.size() && _steps[_next].until(probe)) {
            if (_steps[_next].action) {
                _steps[_next].action(probe);
            }
            ++_next;
        }
        return _next < _steps.size();
    }
    [[nodiscard]] bool IsDone() const { return _next >= _steps.size(); }
    /// The name of the step waited for, or "" when done.
    [[nodiscard]] std::string Waiting() const { return IsDone() ? std::string() : _steps[_next].name; }

private:
    struct Entry {
        std::string name;
        Condition until;
        Action action;
    };
    std::vector<Entry> _steps;
    std::vector<Action> _always;
    std::size_t _next = 0;
};

struct GameRunResult {
    int exitCode = -1;
    std::int64_t frames = 0;
    bool finished = false;
    /// The step the script still waited for when the run ended.
    std::string waitingFor;
    /// Every log line of the run, in order.
    std::vector<std::string> log;

    [[nodiscard]] int CountLog(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : log) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

/// A stored value of the preference file in `dataDir`, or -1 when absent.
inline int StoredInt(const std::filesystem::path& dataDir, Tools::EPlayerPrefsKey key, std::string_view postfix)
{
    Engine::KeyValueStore store(dataDir);
    return store.GetInt(Tools::PlayerPrefsController::GetKey(key, postfix), -1);
}

/// Writes one value into the preference file in `dataDir` before a run.
inline void StoreInt(const std::filesystem::path& dataDir, Tools::EPlayerPrefsKey key, std::string_view postfix, int value)
{
    Engine::KeyValueStore store(dataDir);
    store.SetInt(Tools::PlayerPrefsController::GetKey(key, postfix), value);
    ASSERT_TRUE(store.Save());
}

/// The bundled remote settings without the rating prompt's levels, and with `overrides`
/// (remote key, value), written into `folder`, as the address a run fetches them from: a loop
/// test that plays many levels is not stopped by a prompt it does not answer.
inline std::string QuietRemoteSettings(const std::filesystem::path& folder,
    const std::vector<std::pair<std::string, std::string>>& overrides = {})
{
    std::ifstream bundled(std::filesystem::path(PB_CONTENT_DIR) / "Configs" / "RemoteConfigDefault.json");
    nlohmann::json document = nlohmann::json::parse(bundled);
    document["values"]["app_rate_us_levels"] = "";
    for (const auto& [key, value] : overrides) {
        document["values"][key] = value;
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "remote-settings.json";
    std::ofstream(file) << document.dump();
    return "file://" + file.string();
}

/// The stand-in ad network's banner strip in window pixels; empty while no banner shows.
inline Engine::Rect BannerStripRect()
{
    const Sdk::TestAdsOverlay* overlay = Sdk::TestAdsOverlay::Current();
    if (overlay == nullptr || !overlay->IsBannerShowing()) {
        return {};
    }
    Engine::SceneObject* strip = overlay->Owner().Find("Banner");
    auto* rect = strip != nullptr && strip->ActiveInHierarchy() ? strip->GetComponent<Engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->PixelRect() : Engine::Rect{};
}

/// Headless options on a data folder. The console stays quiet; every line still reaches
/// `GameRunResult::log`. The ad network has nothing to show, so no ad covers the loop unless a
/// test asks for `adsMode` "ok".
inline Project::Game::LaunchOptions HeadlessOptions(const std::filesystem::path& dataDir, std::int64_t maxFrames)
{
    Project::Game::LaunchOptions options;
    options.headless = true;
    options.adsMode = "nofill";
    options.remoteConfigUrl = QuietRemoteSettings(dataDir.parent_path());
    options.frames = maxFrames;
    options.dataDirectory = dataDir.string();
    options.logLevel = "off";
    return options;
}

/// Runs the game with `options` until `script` is done or the frame limit is reached.
inline GameRunResult PlayGame(const Project::Game::LaunchOptions& options, GameScript& script)
{
    GameRunResult result;
    GameProbe probe;
    const Engine::EventToken token = Engine::PlatformLog::onMessage.Add(
        [&result](const std::string& condition, const std::string&, Engine::ELogType) { result.log.push_back(condition); });
    Project::Game::Application application(options);
    application.SetFrameObserver([&](Engine::Runtime& runtime) {
        probe.Attach(runtime);
        ++result.frames;
        return script.Step(probe);
    });
    result.exitCode = application.Run();
    probe.Detach();
    Engine::PlatformLog::onMessage.Remove(token);
    result.finished = script.IsDone();
    result.waitingFor = script.Waiting();
    return result;
}

} // namespace Quillmont::PulpBlitz::Game::Testing
