/*
 * Gives the level screen tests a running UI with real content templates and fakes for everything
 * the screens listen to. The fakes hold plain public state and raise the events of the interfaces
 * they implement, so a test plays a level by calling their setters. Objects come from `Spawn`,
 * which loads a template from the content store or from a scratch store and copies it into the
 * world. Time moves only when a test runs frames, directly or through `Tap` and `RunSeconds`. The
 * stores, registries and haptics depend on each other, so the order of construction and teardown
 * matters.
 */
#pragma once

#include "EngineFixture.h"
#include "LogCapture.h"
#include "PointerTaps.h"
#include "ScratchContentFolder.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/input/Input.h"
#include "engine/object/Lifetime.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "services/settings/VibrationController.h"
#include "game/levels/game/IGameLevelRestarter.h"
#include "FakeAdsControllerBase.h"
#include "ui/screens/level/UIBaseLevelCompleteRewardsPanel.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A level configuration that only answers with its name and index.
class FakeLevelConfig final : public ILevelConfig {
public:
    // The names are members because the getters return references, which need a string that lives
    // as long as the config.
    std::string name = "Orchard Level";
    std::string assetPath = "Levels/Orchard/Level_01";
    int levelIndex = 0;

    int GetId() const override { return 1; }
    const std::string& GetName() const override { return name; }
    int GetLevelIndex() const override { return levelIndex; }
    int GetLocationIndex() const override { return 0; }
    int GetLocationLevelIndex() const override { return 0; }
    EGameType GetGameType() const override { return EGameType::SIMPLE; }
    ELevelType GetLevelType() const override { return ELevelType::SIMPLE; }
    bool IsAvailable() const override { return true; }
    int GetLevelCompletedCount() const override { return 0; }
    int GetIterationIndex() const override { return 0; }
    bool IsRandomized() const override { return false; }
    ECharacterId GetBossCharacterId() const override { return ECharacterId{}; }
    const std::string& GetAssetPath() const override { return assetPath; }
    void SetCompletedCount(int) override {}
    void SetIterationIndex(int) override {}
    // The one setter that stores its value; the others drop theirs, so the counts keep reading 0.
    void SetLevelIndex(int value) override { levelIndex = value; }
    void SetLocationLevelIndex(int, int) override {}
};

/// A stage that only raises its events: `SetActive` raises `onActive`, `SetAsComplete`
/// raises `onComplete`, as a real stage does.
class FakeStageItem final : public Engine::Component, public ILevelStageItem {
public:
    // Serves as both id and index, so `SetIndex` changes what `GetId` returns as well.
    int id = 0;
    std::string name = "Stage";
    bool active = false;
    bool complete = false;

    int GetId() const override { return id; }
    int GetIndex() const override { return id; }
    const std::string& GetName() const override { return name; }
    bool IsActive() const override { return active; }
    void Initialize() override {}
    void Restart(bool) override {}
    void SetActive(bool value, bool) override
    {
        // The state is stored before the event, so a listener that calls `IsActive` sees the new
        // value. The event is raised on every call, even when the value does not change.
        active = value;
        onActive.Invoke(*this, value);
    }
    IGameConfigs* GetGameConfig() const override { return nullptr; }
    ILevelConfig* GetLevelConfig() const override { return nullptr; }
    ILevelItem* GetLevelItem() const override { return nullptr; }
    bool IsComplete() const override { return complete; }
    bool IsFailed() const override { return false; }
    EGameFailedReason FailedReason() const override { return EGameFailedReason::NONE; }
    LevelStageEnemiesController* GetEnemiesController() const override { return nullptr; }
    LevelStageHostagesController* GetHostagesController() const override { return nullptr; }
    Engine::Transform* GetPlayerStartPoint() const override { return nullptr; }
    Engine::Transform* GetPlayerExitPoint() const override { return nullptr; }
    bool PlayerJumpToStartPoint() const override { return true; }
    LevelTutorTargetItem* GetTutorTargetItem() const override { return nullptr; }
    void SetConfigs(IGameConfigs&, ILevelConfig&) override {}
    void SetLevelItem(ILevelItem&) override {}
    void SetIndex(int value) override { id = value; }
    // Answers true whatever `complete` says; only `SetAsComplete` sets that flag and raises the
    // event.
    bool CheckStageComplete() override { return true; }
    // Calls back at once, without animation. The check is needed because calling an empty
    // `std::function` throws.
    void Show(std::function<void()> callback) override { if (callback) callback(); }
    void Hide(std::function<void()> callback) override { if (callback) callback(); }
    void SetVisible(bool) override {}
    void CheckAllEnemiesDied() override {}
    int GetEnemiesCount(bool) const override { return 0; }
    void KillAllEnemies() override {}
    bool GetHostagesIds(std::vector<ECharacterId>&) const override { return false; }
    void RebornHostages() override {}
    void SetAsComplete() override
    {
        // The flag goes first, so listeners already see the stage as complete. Nothing sets it
        // back, so a replay needs a new stage.
        complete = true;
        onComplete.Invoke(*this);
    }
    void SetAsFailed(EGameFailedReason) override {}
    std::size_t GetInteractiveItemsControllersCount() const override { return 0; }
    ILevelStageInteractiveItemsController* GetInteractiveItemsControllerAt(std::size_t) const override { return nullptr; }
};

/// A level with a fixed stage list and enemy count. `SetActive` raises `onActive`, and
/// `SetLevelStageItem` raises `onLevelStageSet`, as a real level does.
class FakeLevelItem final : public Engine::Component, public ILevelItem {
public:
    // Not owned: the stages are components of child objects in the world. `MakeLevel` fills the
    // list, and its size is the stage count that the panels see.
    std::vector<FakeStageItem*> stages;
    int enemiesCount = 0;
    bool active = false;
    FakeStageItem* current = nullptr;

    // Sets the current stage and then tells the listeners, who can read it back through
    // `GetCurrentStageItem`. The stage need not be in `stages`, so a test can make a foreign one
    // current without changing the stage count.
    void SetLevelStageItem(FakeStageItem* stage)
    {
        current = stage;
        onLevelStageSet.Invoke(*this, stage);
    }

    bool IsActive() const override { return active; }
    void Initialize() override {}
    void Restart(bool) override {}
    void SetActive(bool value, bool) override
    {
        // As with the stage, the state is stored first and the event is raised even for an
        // unchanged value.
        active = value;
        onActive.Invoke(*this, value);
    }
    bool IsRestarted() const override { return false; }
    bool IsComplete() const override { return false; }
    bool IsFailed() const override { return false; }
    EGameFailedReason FailedReason() const override { return EGameFailedReason::NONE; }
    ILevelConfig* GetLevelConfig() const override { return nullptr; }
    ILevelStageItem* GetCurrentStageItem() const override { return current; }
    ILevelStageItem* GetLastLevelStageItem() const override { return nullptr; }
    int GetStagesCount() const override { return static_cast<int>(stages.size()); }
    int GetCompletedStagesCount() const override { return 0; }
    void SetConfigs(IGameConfigs&, ILevelConfig&) override {}
    void CheckComplete() override {}
    void SetAsComplete() override {}
    void SetAsFailed(EGameFailedReason) override {}
    bool GetHostagesIds(std::vector<ECharacterId>&) const override { return true; }
    int GetEnemiesCount(bool) const override { return enemiesCount; }
    ILevelStageItem* GetLevelStageItem(int index) const override
    {
        // An index outside the list gives null: with two stages, 0 and 1 give a stage while -1 and
        // 2 do not. The sign is checked before the cast, which would turn a negative index into a
        // huge one.
        return index >= 0 && index < GetStagesCount() ? stages[static_cast<std::size_t>(index)] : nullptr;
    }
    ILevelStageItem* GetNextAvailableLevelStageItem(const ILevelStageItem*) const override { return nullptr; }
    void LoadNextStageItem(std::function<void(ILevelStageItem&)>) override {}
    // These three refuse and never run their callback, unlike `Show` and `Hide` below, which call
    // back at once.
    bool ShowCurrentLevelStageItem(std::function<void()>) override { return false; }
    bool ShowLevelStageItem(ILevelStageItem*, std::function<void()>) override { return false; }
    bool HideCurrentLevelStageItem(std::function<void()>) override { return false; }
    void Show(std::function<void()> callback) override { if (callback) callback(); }
    void Hide(std::function<void()> callback) override { if (callback) callback(); }
    void SetVisible(bool) override {}
};

/// Rewarded ads under the test's control: readiness is a flag, and a started ad waits until
/// the test answers it through `Answer`.
class FakeRewardedAds final : public FakeAdsControllerBase {
public:
    // Only answers the readiness question. `ShowRewardedAd` does not look at it and follows
    // `startResult`, so a test can have an ad that is ready but fails to start.
    bool ready = true;
    bool startResult = true;
    // Mutable because the readiness query that records into it is const.
    mutable std::vector<EAdPlacement> readyQueries;
    std::vector<EAdPlacement> shows;
    AdResultCallback pending;

    bool IsRewardedAdReady(EAdPlacement placement) const override
    {
        readyQueries.push_back(placement);
        return ready;
    }
    bool ShowRewardedAd(EAdPlacement placement, AdResultCallback callback) override
    {
        // Recorded before the outcome is decided, so refused starts count as attempts too.
        shows.push_back(placement);
        if (!startResult) {
            // A refused ad drops its callback without calling it; the caller learns of the failure
            // from the return value alone.
            return false;
        }
        // Only one ad can wait: a second start before `Answer` replaces the first callback, which
        // is then never called.
        pending = std::move(callback);
        return true;
    }
    void Answer(EAdResult result)
    {
        // The callback is taken out before it runs, so one that starts another ad from inside
        // leaves its new callback in `pending` for the next `Answer`. Answering with nothing
        // pending does nothing.
        AdResultCallback callback = std::move(pending);
        pending = nullptr;
        if (callback) {
            callback(result);
        }
    }
};

/// A game controller stand-in that records restart requests and answers with `answer`.
class FakeRestarter final : public IGameLevelRestarter, public Engine::Lifetime {
public:
    bool answer = true;
    std::vector<bool> calls;
    bool RestartLevel(bool force) override
    {
        // Refused requests are recorded as well, so `calls` counts what was asked and not what was
        // granted.
        calls.push_back(force);
        return answer;
    }
};

/// A reward panel that records what the screen asked and finishes only when told to.
class FakeRewardsPanel final : public UIBaseLevelCompleteRewardsPanel {
public:
    // Not owned, and null until a test sets it; without it nothing is recorded. Several panels can
    // share one log, which then shows the order in which the screen asked them.
    std::vector<std::string>* log = nullptr;
    std::function<void()> pending;

    void InitializePanel(ILevelItem* levelItem) override { Record(levelItem != nullptr ? "Initialize" : "Initialize(none)"); }
    void CheckRewardsPanel(ILevelItem* levelItem, std::function<void()> callback) override
    {
        Record(levelItem != nullptr ? "Check" : "Check(none)");
        // Keeps the callback instead of calling it, so the screen goes on waiting until the test
        // calls `Finish`.
        pending = std::move(callback);
    }
    void Finish()
    {
        std::function<void()> callback = std::move(pending);
        // A moved-from `std::function` is not guaranteed to be empty, so it is cleared by hand. A
        // second `Finish` then does nothing, and the callback may safely lead to another
        // `CheckRewardsPanel`.
        pending = nullptr;
        if (callback) {
            callback();
        }
    }

private:
    void Record(const std::string& what)
    {
        if (log != nullptr) {
            // The owner's name tells the panels apart: on an object named "Coins", a check without
            // a level is logged as "Coins.Check(none)".
            log->push_back(Owner().Name() + "." + what);
        }
    }
};

/// A haptics device that records every rumble it is asked for.
class RecordingHapticDevice final : public Engine::Haptics::IDevice {
public:
    explicit RecordingHapticDevice(std::vector<Engine::Haptics::Rumble>& log)
        : _log(log)
    {
    }
    bool Rumble(float strength, std::uint32_t milliseconds) override
    {
        _log.push_back({strength, milliseconds});
        // Reports success, as a device that played the rumble would.
        return true;
    }
    std::string Name() const override { return "recorder"; }

private:
    // Refers to the caller's list, which must outlive the device. In the fixture `rumbles` is
    // declared before `_haptics` and is therefore destroyed after it.
    std::vector<Engine::Haptics::Rumble>& _log;
};

/// The game's real component set and content (the level screens' templates are loaded from
/// content/), input and UI on the portrait 450 x 975 window, tweens, and a scratch content root
/// for templates a test writes itself. `EnableVibration` adds haptics that record and a
/// vibration controller.
class LevelScreensFixture : public Engine::Testing::EngineFixture {
protected:
    static constexpr int ScreenWidth = 450;
    static constexpr int ScreenHeight = 975;
    /// Frames per second of the fixture's virtual clock.
    static constexpr float FrameRate = 60.0f;

    // Builds the services first, then fills the registries, then opens the content store on them,
    // so every component type is known before a template is loaded. Derived fixtures can spawn in
    // their own constructors, because this one has finished by then.
    LevelScreensFixture()
    {
        _input = std::make_unique<Engine::Input>();
        _input->SetScreenSize(ScreenWidth, ScreenHeight);
        _ui = std::make_unique<Engine::UiSystem>();
        _tweens = std::make_unique<Engine::TweenRunner>();
        Project::Game::RegisterComponents(components);
        Project::Game::RegisterAssetTypes(assetTypes);
        // Registered by name so that templates written by a test can use the fake as a component
        // type.
        components.Register<FakeRewardsPanel>("FakeRewardsPanel");
        content = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, components, assetTypes);
        // The world owns this object and its component; the fixture only keeps pointers to them.
        _levelsObject = &GetWorld().CreateObject("LevelsController");
        levels = &_levelsObject->AddComponent<LevelsController>();
    }
    ~LevelScreensFixture() override
    {
        // The stores go first, while the registries they were built on and the scratch folder
        // still exist. The vibration controller goes before the haptics, the reverse of the order
        // in `EnableVibration`.
        scratch.reset();
        content.reset();
        _vibration.reset();
        _haptics.reset();
    }

    // Optional, since most tests need no haptics. Call it before the action under test: until then
    // nothing reaches `rumbles`, and `LightImpactCount` stays 0.
    void EnableVibration()
    {
        _haptics = std::make_unique<Engine::Haptics>(std::make_unique<RecordingHapticDevice>(rumbles));
        _vibration = std::make_unique<VibrationController>();
        _vibration->Initialize();
    }
    /// How many light-impact taps the haptics played.
    [[nodiscard]] int LightImpactCount() const
    {
        const Engine::Haptics::Rumble light = Engine::Haptics::RumbleFor(Engine::EHapticPattern::LightImpact);
        int count = 0;
        for (const Engine::Haptics::Rumble& rumble : rumbles) {
            // A rumble counts only if both strength and duration equal the light pattern's, so
            // other haptics in the same test are left out.
            count += rumble.strength == light.strength && rumble.milliseconds == light.milliseconds ? 1 : 0;
        }
        return count;
    }

    /// A copy of the content template at `path`; fails the test when it does not load.
    Engine::SceneObject& Spawn(const std::string& path, Engine::AssetStore* store = nullptr)
    {
        // Without a store the game's content is used. A template that does not load is reported
        // here, and the missing root then leads to the exception below.
        std::shared_ptr<Engine::Template> source = (store != nullptr ? *store : *content).Load<Engine::Template>(path);
        EXPECT_NE(source, nullptr) << path;
        std::vector<Engine::ContentError> errors;
        Engine::SceneObject* root = source != nullptr ? Engine::Instantiate(*source, nullptr, &errors) : nullptr;
        for (const Engine::ContentError& error : errors) {
            // An image's fill type is read from the key that also names the component class,
            // so every authored Image reports its own class name as a fill type (and keeps
            // the default). That is the toolkit's to fix; every other problem fails the test.
            if (error.ToString().find("unknown EImageType 'Image'") == std::string::npos) {
                // Does not stop the test, so all the problems of a template are reported in one
                // run and the copy is still returned.
                ADD_FAILURE() << error.ToString();
            }
        }
        // Keeps the template for as long as the fixture lives, whatever the store does with its
        // own copy. It is moved last because `Instantiate` above still reads it.
        _templates.push_back(std::move(source));
        if (root == nullptr) {
            // The function returns a reference and so has nothing to return here; the exception
            // ends the test, naming the path.
            throw std::runtime_error("no copy of " + path);
        }
        return *root;
    }
    template <class T>
    T& SpawnComponent(const std::string& path, Engine::AssetStore* store = nullptr)
    {
        Engine::SceneObject& root = Spawn(path, store);
        // Looks at the root object only; a component deeper in the template has to be fetched
        // through `Child`.
        T* component = root.GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error(path + " has no such component at its root");
        }
        return *component;
    }

    /// Writes a template into the scratch root, which `scratch` loads from.
    void WriteScratch(const std::string& path, const std::string& json)
    {
        // The folder and its store are made on the first write, so `scratch` is null until then.
        // Passing `scratch.get()` to `Spawn` before any write would silently load from the game's
        // content instead.
        if (!_scratch) {
            _scratch.emplace("pb_levelscreens");
            scratch = std::make_unique<Engine::AssetStore>(_scratch->Root(), components, assetTypes);
        }
        _scratch->Write(path, json);
    }

    // Finds a descendant by its path below `root`, such as "Safe/Panel/Slider". A path that does
    // not match throws with its name, so a renamed object in a template shows up as a clear
    // failure.
    static Engine::SceneObject& Child(Engine::SceneObject& root, std::string_view path)
    {
        Engine::SceneObject* found = root.Find(path);
        if (found == nullptr) {
            throw std::runtime_error("no object " + std::string(path));
        }
        return *found;
    }
    static Engine::Button& ButtonAt(Engine::SceneObject& root, std::string_view path)
    {
        // The object must carry a button: only the path is checked, not the component. `TextAt`
        // expects a text in the same way.
        return *Child(root, path).GetComponent<Engine::Button>();
    }
    static Engine::Text& TextAt(Engine::SceneObject& root, std::string_view path)
    {
        return *Child(root, path).GetComponent<Engine::Text>();
    }

    /// A finger press and release on the middle of `object`'s rectangle, then one frame.
    void Tap(Engine::SceneObject& object)
    {
        Engine::Testing::FeedTap(*_input, Engine::Testing::PixelOn(object));
        // The fed press and release are handled during this frame, so their effects can be checked
        // as soon as `Tap` returns.
        RunFrames(1);
    }
    // Rounds up to whole frames so that the time is not cut short: 0.51 seconds is 30.6 frames and
    // runs 31.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * FrameRate))); }

    /// A level of `stagesCount` fake stages (ids 0, 1, ...) with `enemiesCount` enemies.
    FakeLevelItem& MakeLevel(int stagesCount, int enemiesCount = 0)
    {
        // Each call makes a new level and leaves earlier ones in the world, as a restart test
        // needs. No event is raised; the test announces the level through `levels->onLevelItemSet`
        // itself.
        Engine::SceneObject& object = GetWorld().CreateObject("Level");
        FakeLevelItem& level = object.AddComponent<FakeLevelItem>();
        level.enemiesCount = enemiesCount;
        for (int i = 0; i < stagesCount; ++i) {
            FakeStageItem& stage = object.CreateChild("Stage_" + std::to_string(i)).AddComponent<FakeStageItem>();
            // The id equals the position in `stages`, so `GetIndex` agrees with
            // `GetLevelStageItem`.
            stage.id = i;
            level.stages.push_back(&stage);
        }
        return level;
    }

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::AssetStore> content;
    std::unique_ptr<Engine::AssetStore> scratch;
    LevelsController* levels = nullptr;
    // Collects rumbles over the whole test and is not cleared between steps, so `LightImpactCount`
    // is a running total.
    std::vector<Engine::Haptics::Rumble> rumbles;

private:
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::UiSystem> _ui;
    std::unique_ptr<Engine::TweenRunner> _tweens;
    std::unique_ptr<Engine::Haptics> _haptics;
    std::unique_ptr<VibrationController> _vibration;
    std::vector<std::shared_ptr<Engine::Template>> _templates;
    Engine::SceneObject* _levelsObject = nullptr;
    // Declared last and so destroyed first of the members, which is why the destructor body has
    // already released the store that reads from it.
    std::optional<Engine::Testing::ScratchContentFolder> _scratch;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
