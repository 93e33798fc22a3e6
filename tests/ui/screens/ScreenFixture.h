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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/settings/VibrationController.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A haptics device that remembers every rumble it was asked for.
class RecordingHapticsDevice final : public Engine::Haptics::IDevice {
public:
    explicit RecordingHapticsDevice(std::vector<Engine::Haptics::Rumble>& rumbles) : _rumbles(rumbles) {}
    bool Rumble(float strength, std::uint32_t milliseconds) override
    {
        _rumbles.push_back({strength, milliseconds});
        return true;
    }
    std::string Name() const override { return "recording"; }

private:
    std::vector<Engine::Haptics::Rumble>& _rumbles;
};

/// Records what a screen announces, as "state OPENING", "beforeShow", "afterShow", ...; its
/// subscriptions end with it.
class ScreenRecorder : public Engine::Lifetime {
public:
    explicit ScreenRecorder(IScreen& screen)
    {
        screen.onStateChange.Add(this, [this](IScreen&, EScreenState state) {
            calls.push_back("state " + std::string(Engine::EnumName(state)));
        });
        screen.onBeforeShow.Add(this, [this](IScreen&) { calls.push_back("beforeShow"); });
        screen.onAfterShow.Add(this, [this](IScreen&) { calls.push_back("afterShow"); });
        screen.onBeforeHide.Add(this, [this](IScreen&) { calls.push_back("beforeHide"); });
        screen.onAfterHide.Add(this, [this](IScreen&) { calls.push_back("afterHide"); });
    }
    std::vector<std::string> calls;
};

/// A headless engine with tweens, input and UI in the game's portrait window (450 x 975), a
/// root canvas scaled like the game's, every game component registered, and a vibration
/// controller over a recording device. `Spawn` instances a template written by the test;
/// `SpawnContent` one of the game's own content files.
class ScreenFixture : public Engine::Testing::EngineFixture {
protected:
    static constexpr int ScreenWidth = 450;
    static constexpr int ScreenHeight = 975;
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    ScreenFixture()
    {
        Project::Game::RegisterComponents(_components);
        Project::Game::RegisterAssetTypes(_assetTypes);
        _contentStore = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, _components, _assetTypes, "content");
        _testStore = std::make_unique<Engine::AssetStore>(_content.Root(), _components, _assetTypes, "test");

        _input = std::make_unique<Engine::Input>();
        _input->SetScreenSize(ScreenWidth, ScreenHeight);
        _ui = std::make_unique<Engine::UiSystem>();

        Engine::SceneObject& canvasObject = GetWorld().CreateObject("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::CanvasScaler>();
        _canvas = &canvasObject.AddComponent<Engine::Canvas>();

        _haptics = std::make_unique<Engine::Haptics>(std::make_unique<RecordingHapticsDevice>(rumbles));
        _vibration = std::make_unique<VibrationController>();
        _vibration->Initialize();
    }
    ~ScreenFixture() override
    {
        _vibration.reset();
        _haptics.reset();
        _tweens.KillAll();
        _ui.reset();
        _input.reset();
        _testStore.reset();
        _contentStore.reset();
    }

    /// Instances the template `json` under the root canvas; content errors fail the test.
    Engine::SceneObject& Spawn(const std::string& json)
    {
        const std::string path = "Screen" + std::to_string(++_spawned);
        _content.Write(path, json);
        return Instance(*_testStore, path);
    }
    /// Instances a template of the game's content under the root canvas.
    Engine::SceneObject& SpawnContent(const std::string& path) { return Instance(*_contentStore, path); }

    template <class T>
    T& SpawnScreen(const std::string& json)
    {
        T* screen = Spawn(json).GetComponent<T>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5f)); }
    /// The component classes templates may name; tests add their own kinds.
    Engine::ComponentRegistry& GetComponents() { return _components; }

    /// Press and release at `pixel` (window pixels from the bottom-left) within the next frame.
    void Tap(Engine::Vec2 pixel)
    {
        Engine::Testing::FeedTap(*_input, pixel);
        RunFrames(1);
    }

    /// Light taps played so far.
    [[nodiscard]] int LightTaps() const
    {
        const Engine::Haptics::Rumble light = Engine::Haptics::RumbleFor(Engine::EHapticPattern::LightImpact);
        int count = 0;
        for (const Engine::Haptics::Rumble& rumble : rumbles) {
            count += rumble.strength == light.strength && rumble.milliseconds == light.milliseconds ? 1 : 0;
        }
        return count;
    }

    void RemoveVibration() { _vibration.reset(); }
    Engine::Canvas& RootCanvas() { return *_canvas; }

    std::vector<Engine::Haptics::Rumble> rumbles;

private:
    Engine::SceneObject& Instance(Engine::AssetStore& store, const std::string& path)
    {
        std::shared_ptr<Engine::Template> source = store.Load<Engine::Template>(path);
        EXPECT_NE(source, nullptr) << path;
        if (source == nullptr) {
            return _canvas->Owner();
        }
        _templates.push_back(source);
        std::vector<Engine::ContentError> errors;
        Engine::SceneObject* root = Engine::Instantiate(*source, &_canvas->Owner(), &errors);
        for (const Engine::ContentError& error : errors) {
            // The engine's Image reads its fill kind from "type", the key that also names the
            // component class, so every image in a template reports this; the image still
            // works with its default kind. Any other problem fails the test.
            if (error.ToString().find("unknown EImageType 'Image'") == std::string::npos) {
                ADD_FAILURE() << error.ToString();
            }
        }
        EXPECT_NE(root, nullptr) << path;
        return root != nullptr ? *root : _canvas->Owner();
    }

    Engine::TweenRunner _tweens;
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    Engine::Testing::ScratchContentFolder _content{"pb_screen_tests"};
    std::unique_ptr<Engine::AssetStore> _contentStore;
    std::unique_ptr<Engine::AssetStore> _testStore;
    std::vector<std::shared_ptr<Engine::Template>> _templates;
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::UiSystem> _ui;
    Engine::Canvas* _canvas = nullptr;
    std::unique_ptr<Engine::Haptics> _haptics;
    std::unique_ptr<VibrationController> _vibration;
    int _spawned = 0;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
