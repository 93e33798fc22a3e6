#pragma once

#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace Quillmont::Engine {
class AnimationSystem;
class AssetStore;
class AssetTypeRegistry;
class ComponentRegistry;
class ContentSceneSource;
class FrameProfiler;
class Haptics;
class IAudioOutput;
class Input;
class KeyValueStore;
class PhysicsWorld;
class PuppetSystem;
class SlicingSystem;
class Renderer;
class Runtime;
class SceneManager;
class ScriptedInput;
class TweenRunner;
class UiSystem;
class Window;
namespace Di {
class ContextComposer;
class DiSystem;
} // namespace Di
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

class AutoplayBot;
class DevLevelSceneComposer;
class RunStats;

/// Everything one run of the application builds, step by step. The steps are taken in the
/// order they are declared; each that can fail logs why and returns false, and the run then
/// ends with exit code 1. The members are declared in the order the steps build them, which
/// is also the order the engine modules join the frame (window events feed the pointer before
/// the UI dispatches it; the renderer draws after everything has moved), so destroying the
/// session takes the run down in reverse. Main thread only.
class RunSession {
public:
    /// Seeds the random numbers and makes the engine core (virtual clock when headless).
    /// `options` must outlive the session.
    explicit RunSession(const LaunchOptions& options);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    /// Records the platform facts of the run and opens the preference store.
    bool OpenDataFolder();
    /// The asset store over the content folder, with every component and asset kind. Always
    /// true: files are read when something loads them.
    bool OpenContent();
    /// The game window; nothing headless.
    bool OpenWindow();
    /// Input, physics (with the content's layers), tweens, animation, puppets, UI, audio and
    /// haptics.
    bool StartEngineModules();
    /// The renderer (GL with a window, a null device headless) with the UI drawn over it.
    bool StartRenderer();
    /// The scene build list and the scene manager, with the run's statistics watching it.
    bool ReadSceneList();
    /// Composes the application context, which lives for the whole run.
    bool ComposeApplicationContext();
    /// Loads the scene the run begins with: the showcase, the developer scene or build index 0.
    bool LoadFirstScene();
    /// Plays frames until the frame limit, the level count, a quit request, a closed window, a
    /// screenshot written, a failure or `observer` returning false ends the run.
    void PlayFrames(const Application::FrameObserver& observer);
    /// Quits the world, saves the preferences, tears the contexts down and says what was played.
    RunSummary Finish();

    /// Whether the run failed after it started (a scene that did not load, a screenshot that
    /// could not be written).
    [[nodiscard]] bool Failed() const { return _failed; }

private:
    /// The frame limit of this run, or -1 for none.
    [[nodiscard]] std::int64_t FrameLimit() const;
    [[nodiscard]] bool WindowClosed() const;
    /// What runs after each frame, in order; false ends the run.
    bool AfterFrame(const Application::FrameObserver& observer);
    [[nodiscard]] bool LevelsDone() const;
    /// Writes the screenshot once its time has come; true when it was written (the run ends).
    bool TakeScreenshotWhenDue();
    void Fail(const std::string& message);
    /// Writes the profile report when `--profile` asked for one; a file that cannot be written
    /// fails the run.
    void WriteProfile();

    const LaunchOptions& _options;
    std::chrono::steady_clock::time_point _wallStart;
    /// Made first and current for the whole run when profiling, so start-up loads count too.
    std::unique_ptr<Engine::FrameProfiler> _profiler;
    std::unique_ptr<Engine::Runtime> _runtime;
    bool _failed = false;
    std::unique_ptr<Engine::KeyValueStore> _prefs;
    std::unique_ptr<Engine::ComponentRegistry> _components;
    std::unique_ptr<Engine::AssetTypeRegistry> _assetTypes;
    std::unique_ptr<Engine::AssetStore> _assets;
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    std::unique_ptr<Engine::TweenRunner> _tweens;
    std::unique_ptr<Engine::AnimationSystem> _animation;
    std::unique_ptr<Engine::PuppetSystem> _puppets;
    std::unique_ptr<Engine::SlicingSystem> _slicing;
    std::unique_ptr<Engine::UiSystem> _ui;
    std::unique_ptr<Engine::IAudioOutput> _audio;
    std::unique_ptr<Engine::Haptics> _haptics;
    std::unique_ptr<Engine::Renderer> _renderer;
    bool _screenshotTaken = true;
    std::unique_ptr<Engine::Di::DiSystem> _di;
    std::unique_ptr<Engine::Di::ContextComposer> _composer;
    std::unique_ptr<Engine::ContentSceneSource> _scenes;
    std::unique_ptr<DevLevelSceneComposer> _devLevelComposer;
    std::unique_ptr<Engine::SceneManager> _sceneManager;
    std::unique_ptr<RunStats> _stats;
    std::unique_ptr<Engine::ScriptedInput> _scriptedInput;
    std::unique_ptr<AutoplayBot> _bot;
    std::int64_t _frames = 0;
};

} // namespace Quillmont::Project::Game
