/*
 * Runs the program from launch options to exit code. Run builds the clock, runtime, preferences,
 * content stores and engine modules, composes the application context, loads the first scene and
 * then steps frames until a limit, a goal, a quit request or a failure ends the loop. Headless and
 * windowed runs share this path and differ in the clock, audio, haptics and render device they
 * plug in. A set-up error returns 1 at once; a later one is noted in a shared flag, so the normal
 * shutdown still happens.
 */
#include "app/shell/Application.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/shell/DevLevelSceneComposer.h"
#include "app/shell/GameTypes.h"
#include "app/shell/QuitSignal.h"
#include "app/shell/RunStats.h"
#include "core/log/LogManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/di/ContextComposer.h"
#include "engine/di/DiSystem.h"
#include "engine/log/PlatformLog.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/runtime/ContentSceneSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RealClock.h"
#include "engine/time/VirtualClock.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlMixerAudioOutput.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace Quillmont::Project::Game {

namespace {

/// Hands the log line on and remembers that the run failed.
struct RunFailure {
    // The frame loop tests this before each frame, and Run turns it into exit code 1 at the end.
    bool failed = false;
    void Fail(const std::string& message)
    {
        spdlog::error("{}", message);
        failed = true;
    }
};

std::string ContentRoot(const LaunchOptions& options)
{
    // A content directory given in the launch options wins over the built-in one.
    return options.contentDirectory.empty() ? std::string(PB_CONTENT_DIR) : options.contentDirectory;
}

// At 60 frames a second this is 600 / 60 = 10 seconds of play.
constexpr std::int64_t DefaultHeadlessFrames = 600;

/// Build index of the scene at `path` in the build list, or -1.
int BuildIndexOf(const Engine::ContentSceneSource& scenes, std::string_view path)
{
    // If a path is listed twice, the first index wins.
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (scenes.ScenePath(i) == path) {
            return i;
        }
    }
    return -1;
}

} // namespace

Application::Application(LaunchOptions options)
    : _options(std::move(options))
{
}

// The subsystems are locals, so every return destroys them in reverse order of declaration. Moving
// a declaration therefore changes the teardown order, and for the engine modules the frame order
// too.
int Application::Run()
{
    // Starting from a fresh summary means that a run which returns during set-up does not report
    // the figures of an earlier one.
    _summary = RunSummary{};
    Engine::PlatformLog::Install();
    (void)Engine::PlatformLog::SetMinimumLevel(_options.logLevel);
    Engine::Random::Seed(_options.seed);

    // Taken before set-up, so the wall seconds in the summary cover loading as well as the frames.
    const auto wallStart = std::chrono::steady_clock::now();
    std::unique_ptr<Engine::IClock> clock;
    if (_options.headless) {
        clock = std::make_unique<Engine::VirtualClock>();
    } else {
        clock = std::make_unique<Engine::RealClock>();
    }
    Engine::Runtime runtime(std::move(clock));
    runtime.SetDeterministic(_options.headless);

    Engine::ApplicationInfo& info = Engine::ApplicationInfo::Current();
    const std::string contentRoot = ContentRoot(_options);
    info.dataPath = contentRoot;
    info.streamingAssetsPath = contentRoot;
    info.persistentDataPath = _options.dataDirectory.empty() ? Engine::DeviceInfo::DefaultDataDirectory() : _options.dataDirectory;
    info.temporaryCachePath = Engine::DeviceInfo::DefaultCacheDirectory();
    info.isBatchMode = _options.headless;
    info.isFocused = !_options.headless;
    info.isPlaying = true;

    RunFailure failure;
    std::unique_ptr<Engine::KeyValueStore> prefs;
    try {
        prefs = std::make_unique<Engine::KeyValueStore>(info.persistentDataPath);
    } catch (const std::exception& e) {
        spdlog::error("Cannot open the data folder '{}': {}", info.persistentDataPath, e.what());
        return 1;
    }
    // Only the raw pointer is published; the local unique_ptr stays the owner, which is why the
    // pointer is cleared before Run ends.
    Engine::KeyValueStore::SetCurrent(prefs.get());

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    RegisterComponents(components);
    RegisterAssetTypes(assetTypes);
    // The store is built on registries that are already filled, and since they are declared first
    // they are destroyed after it.
    Engine::AssetStore assets(contentRoot, components, assetTypes);

    // Engine modules join the frame in construction order: window events feed the pointer
    // before the UI dispatches it; the renderer draws after everything has moved.
    std::unique_ptr<Engine::Window> window;
    if (!_options.headless) {
        Engine::WindowSettings settings;
        settings.width = _options.windowWidth;
        settings.height = _options.windowHeight;
        std::string error;
        window = Engine::Window::Open(settings, error);
        if (window == nullptr) {
            spdlog::error("Cannot open the game window: {} (run with --headless where there is no display)", error);
            return 1;
        }
    }
    Engine::Input input;
    std::vector<std::string> layerErrors;
    Engine::PhysicsLayers layers = Engine::PhysicsLayers::LoadFile(std::filesystem::path(contentRoot) / "Physics" / "Layers.json", layerErrors);
    if (!layerErrors.empty()) {
        // All the layer errors are logged before giving up, so a broken file can be mended in one
        // go.
        for (const std::string& error : layerErrors) {
            spdlog::error("{}", error);
        }
        return 1;
    }
    Engine::PhysicsWorld physics(std::move(layers));
    Engine::TweenRunner tweens;
    Engine::AnimationSystem animation;
    Engine::PuppetSystem puppets;
    Engine::UiSystem ui;
    std::unique_ptr<Engine::IAudioOutput> audio;
    if (_options.headless) {
        audio = std::make_unique<Engine::NullAudioOutput>();
    } else {
        audio = std::make_unique<Engine::SdlMixerAudioOutput>();
    }
    // A headless run has nothing to feel and must not open SDL for it.
    Engine::Haptics haptics(_options.headless ? Engine::Haptics::EBackend::NONE : Engine::Haptics::EBackend::SDL);
    std::unique_ptr<Engine::IRenderDevice> device;
    // A null window here means a headless run, because a window that failed to open has already
    // ended the run.
    if (window != nullptr) {
        std::string error;
        device = Engine::GlRenderDevice::Create(*window, error);
        if (device == nullptr) {
            spdlog::error("Cannot start OpenGL: {}", error);
            return 1;
        }
    } else {
        device = std::make_unique<Engine::NullRenderDevice>();
    }
    Engine::Renderer renderer(std::move(device));
    // The renderer is given the address of the UI's draw list, so the UI has to outlive it;
    // declaring the UI earlier ensures that.
    renderer.SetOverlay(&ui.DrawList());
    // Nothing shows a headless frame: the UI is still laid out for pointer hits, but its quads
    // are not built.
    ui.SetDrawingEnabled(window != nullptr);
    Engine::Screen::SetSimulatedSafeArea(_options.safeAreaTop, _options.safeAreaBottom);
    // With no file requested the screenshot counts as taken, which switches off the check in the
    // loop.
    bool screenshotTaken = _options.screenshotFile.empty();

    Engine::Di::DiSystem di;
    Engine::Di::ContextComposer composer;
    Engine::ContentSceneSource scenes(assets);
    if (!scenes.Error().empty()) {
        spdlog::error("{}", scenes.Error());
        return 1;
    }
    // The developer level joins the developer scene between its build and its composition.
    DevLevelSceneComposer devLevelComposer(composer, assets, DevGameScenePath, _options.devLevelPath);
    Engine::SceneManager sceneManager(runtime.GetWorld(), scenes, devLevelComposer);
    // A scene can also fail to load after LoadScene has accepted it, and this flag then stops the
    // loop. The handler refers to a local declared before the scene manager, so the flag outlives
    // it.
    sceneManager.onLoadFailed.Add([&failure](const std::string&) { failure.failed = true; });
    RunStats stats;
    stats.Watch(sceneManager);

    // The application context lives for the whole run, under a root that keeps across loads.
    std::vector<Engine::ContentError> errors;
    std::shared_ptr<Engine::Template> projectContext = assets.Load<Engine::Template>("ProjectContext");
    if (projectContext == nullptr) {
        return 1;
    }
    // The objects stay held until the Release calls below, so the application context is composed
    // before they are let go.
    std::vector<Engine::SceneObject*> roots = Engine::InstantiateHeld(*projectContext, runtime.GetWorld().PersistentScene(), &errors);
    if (!errors.empty()) {
        for (const Engine::ContentError& error : errors) {
            spdlog::error("{}", error.ToString());
        }
        return 1;
    }
    try {
        // The check protects front() on the next step. Only the first root is composed, while
        // every root is released afterwards.
        if (roots.empty()) {
            failure.Fail(assets.FileNameOf("ProjectContext") + ": the application context has no objects");
            return 1;
        }
        composer.ComposeProject(*roots.front());
    } catch (const std::exception& e) {
        failure.Fail(e.what());
        return 1;
    }
    for (Engine::SceneObject* root : roots) {
        runtime.GetWorld().Release(*root);
    }

    // The showcase wins when a developer level is given as well; with neither option the path
    // stays null.
    const char* const firstScenePath = _options.showcase ? ShowcaseScenePath
        : !_options.devLevelPath.empty()                   ? DevGameScenePath
                                                           : nullptr;
    // Without a named scene the run starts at build index 0. The index is negative only when a
    // named path was not found, so the message below never prints a null path.
    const int firstScene = firstScenePath != nullptr ? BuildIndexOf(scenes, firstScenePath) : 0;
    if (firstScene < 0) {
        spdlog::error("{}: the scene build list has no {}", _options.showcase ? "--showcase" : "--dev-level", firstScenePath);
        return 1;
    }
    if (!sceneManager.LoadScene(firstScene)) {
        return 1;
    }
    // Nothing in a headless run can close it, so without a limit it plays ten seconds, unless
    // it plays until a number of levels is won. -1: until the window closes.
    const std::int64_t limit = _options.frames ? *_options.frames
        : _options.headless && !_options.levels ? DefaultHeadlessFrames
                                                : -1;
    std::unique_ptr<Engine::ScriptedInput> scriptedInput;
    std::unique_ptr<AutoplayBot> bot;
    if (_options.autoplay) {
        // The scripted taps go into the same Input object that the engine modules use.
        scriptedInput = std::make_unique<Engine::ScriptedInput>(input, runtime.GetClock());
        bot = std::make_unique<AutoplayBot>(_options.seed, *scriptedInput);
    }
    std::int64_t frames = 0;
    QuitSignal::Install();
    // Everything is tested before a frame starts, so a limit of 0 runs no frame, and a failure or
    // quit request during one frame prevents the next. A quit signal is polled here too, which
    // lets the shutdown after the loop run as usual.
    while (!failure.failed && !QuitSignal::Requested() && (limit < 0 || frames < limit)
        && (window == nullptr || !window->QuitRequested())) {
        runtime.RunFrame();
        Engine::PlatformLog::DispatchPending();
        ++frames;
        // An observer that returns false ends the run at this frame, before the level goal, the
        // bot or the screenshot is looked at.
        if (_frameObserver && !_frameObserver(runtime)) {
            break;
        }
        // The goal is checked after a frame, so a target of 0 levels still plays one frame. It
        // comes before the bot, which therefore does not act once the goal is reached.
        if (_options.levels && stats.LevelsWon() >= *_options.levels) {
            spdlog::info("Application -> {} levels completed", stats.LevelsWon());
            break;
        }
        if (bot != nullptr) {
            bot->OnFrame(runtime);
        }
        // Unscaled time keeps the moment of the screenshot independent of the game slowing or
        // stopping its own time.
        if (!screenshotTaken && runtime.GetTime().UnscaledTime() >= _options.screenshotAtSeconds) {
            // Set before the attempt, so there is only one. A failure raises the flag and the loop
            // ends at its next test, while success leaves the loop directly.
            screenshotTaken = true;
            std::string error;
            if (window == nullptr) {
                spdlog::error("--screenshot needs the window; a headless run draws nothing");
                failure.failed = true;
            } else if (!renderer.SavePng(_options.screenshotFile, &error)) {
                spdlog::error("Cannot write the screenshot '{}': {}", _options.screenshotFile, error);
                failure.failed = true;
            } else {
                spdlog::info("Screenshot written to {}", _options.screenshotFile);
                break;
            }
        }
    }

    // The bot holds a reference to the scripted input, so it has to go first.
    bot.reset();
    scriptedInput.reset();
    // Quit handlers run before the save, so preferences they change are included in it. The
    // contexts are torn down only after that, and the log manager is disposed of last.
    runtime.GetWorld().BroadcastApplicationQuit();
    prefs->SaveIfDirty();
    composer.TearDownAll();
    Tools::LogManager::Dispose();

    _summary.levelsWon = stats.LevelsWon();
    _summary.levelsLost = stats.LevelsLost();
    _summary.deaths = stats.Deaths();
    _summary.frames = frames;
    _summary.simulatedSeconds = runtime.GetTime().UnscaledTime();
    _summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (_options.headless) {
        nlohmann::json summary = {
            {"levelsWon", _summary.levelsWon},
            {"levelsLost", _summary.levelsLost},
            {"deaths", _summary.deaths},
            {"frames", _summary.frames},
            {"simulatedSeconds", _summary.simulatedSeconds},
            {"wallSeconds", _summary.wallSeconds},
        };
        // Dumped without indentation, the summary is one line of JSON, and endl flushes it at once
        // for a program reading the output.
        std::cout << summary.dump() << std::endl;
    }
    // The store is destroyed when Run returns, so the shared pointer is cleared first to keep it
    // from dangling.
    Engine::KeyValueStore::SetCurrent(nullptr);
    // Only failures count here: lost levels, or a frame limit reached before the level goal, still
    // give 0.
    return failure.failed ? 1 : 0;
}

} // namespace Quillmont::Project::Game
