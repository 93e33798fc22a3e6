/*
 * Builds, plays and closes one run of the game. Each start-up step stores what it makes in a
 * member and later steps dereference it, so a step taken early would meet a null pointer. The
 * headless option picks quiet substitutes while building; from then on a null `_window` is what
 * tells the renderer, the close check and the screenshot that nothing is shown. Before the frame
 * loop a failure travels as a false return; inside it, `_failed` stops the loop before its next
 * frame. `Finish` needs every object up to the statistics, since it uses them without checks.
 */
#include "app/shell/RunSession.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/shell/DevLevelSceneComposer.h"
#include "app/shell/GameTypes.h"
#include "app/shell/QuitSignal.h"
#include "app/shell/RunStats.h"
#include "core/log/LogManager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlMixerAudioOutput.h"
#include "engine/di/ContextComposer.h"
#include "engine/di/DiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/PlatformLog.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/slicing/SlicingSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/runtime/ContentSceneSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameProfiler.h"
#include "engine/time/RealClock.h"
#include "engine/time/VirtualClock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkSettings.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace Quillmont::Project::Game {

namespace {

// Counts frames, not time: 600 frames fill the ten seconds `FrameLimit` speaks of at 60 frames to
// the second, so another clock step changes the time played and not this count.
constexpr std::int64_t DefaultHeadlessFrames = 600;
/// Passes of the physics solver per step (Bullet's default is 10).
constexpr int SolverIterations = 4;

/// Build index of the scene at `path` in the build list, or -1.
int BuildIndexOf(const Engine::ContentSceneSource& scenes, std::string_view path)
{
    // Paths must match exactly, case included. The first match wins if a path is listed twice, and
    // an empty list goes straight to -1.
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (scenes.ScenePath(i) == path) {
            return i;
        }
    }
    return -1;
}

// The clock is chosen once and handed over to the runtime. The autoplay input later takes the same
// one from there, so scripted taps and frames share one time.
std::unique_ptr<Engine::IClock> MakeClock(bool headless)
{
    if (headless) {
        return std::make_unique<Engine::VirtualClock>();
    }
    return std::make_unique<Engine::RealClock>();
}

} // namespace

RunSession::RunSession(const LaunchOptions& options)
    : _options(options)
{
    // Seeding comes before anything is built, so random draws made during start-up follow the seed
    // as well.
    Engine::Random::Seed(_options.seed);
    // Taken here and not in `PlayFrames`, so the summary's wall time includes start-up. The steady
    // clock is unaffected by changes to the system time.
    _wallStart = std::chrono::steady_clock::now();
    if (!_options.profileFile.empty()) {
        _profiler = std::make_unique<Engine::FrameProfiler>();
        // Only a plain pointer is published; the session keeps ownership and must withdraw it
        // before the profiler is freed.
        Engine::FrameProfiler::SetCurrent(_profiler.get());
    }
    _runtime = std::make_unique<Engine::Runtime>(MakeClock(_options.headless));
    _runtime->SetDeterministic(_options.headless);
}

// The body runs before the members are destroyed, so the profiler stops being current while it
// still exists, and the modules going down afterwards are not measured by it. The comparison
// leaves a profiler that someone else made current in place.
RunSession::~RunSession()
{
    if (_profiler != nullptr && Engine::FrameProfiler::Current() == _profiler.get()) {
        Engine::FrameProfiler::SetCurrent(nullptr);
    }
}

// Neither throws nor stops anything by itself: callers still have to return, and `PlayFrames` sees
// the flag before its next frame. Nothing clears the flag again.
void RunSession::Fail(const std::string& message)
{
    spdlog::error("{}", message);
    _failed = true;
}

namespace {

// Matches lower-case names exactly; "ok" and every name not listed end up as OK.
Sdk::EAdsMode AdsModeOf(const std::string& name)
{
    if (name == "fail") {
        return Sdk::EAdsMode::FAIL;
    }
    if (name == "slow") {
        return Sdk::EAdsMode::SLOW;
    }
    if (name == "nofill") {
        return Sdk::EAdsMode::NOFILL;
    }
    return Sdk::EAdsMode::OK;
}

} // namespace

bool RunSession::OpenDataFolder()
{
    Engine::ApplicationInfo& info = Engine::ApplicationInfo::Current();
    const std::string contentRoot = ContentDirectoryOf(_options);
    info.dataPath = contentRoot;
    info.streamingAssetsPath = contentRoot;
    info.persistentDataPath = DataDirectoryOf(_options);
    info.temporaryCachePath = Engine::DeviceInfo::DefaultCacheDirectory();
    info.isBatchMode = _options.headless;
    info.isFocused = !_options.headless;
    info.isPlaying = true;
    try {
        // The store reports a folder it cannot use by throwing, which becomes a false return here.
        // The SDK settings and URL launcher below are then left untouched.
        _prefs = std::make_unique<Engine::KeyValueStore>(info.persistentDataPath);
    } catch (const std::exception& e) {
        spdlog::error("Cannot open the data folder '{}': {}", info.persistentDataPath, e.what());
        return false;
    }
    Engine::KeyValueStore::SetCurrent(_prefs.get());
    Sdk::SdkSettings& sdk = Sdk::SdkSettings::Current();
    sdk.adsMode = AdsModeOf(_options.adsMode);
    sdk.remoteConfigUrl = RemoteConfigUrlOf(_options);
    sdk.dataDirectory = info.persistentDataPath;
    sdk.hasWindow = !_options.headless;
    if (_options.headless) {
        // No browser for a run nobody watches: the address is only logged.
        Engine::UrlOpener::SetLauncher([](const std::vector<std::string>& argv) {
            Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "UrlOpener -> Open -> {0} (headless: not opened)",
                argv.empty() ? std::string() : argv.back());
            return true;
        });
    } else {
        // Replaces whatever launcher was set before, so one left by an earlier headless session in
        // the same process does not stay in force.
        Engine::UrlOpener::SetLauncher({});
    }
    return true;
}

bool RunSession::OpenContent()
{
    // Both registries are filled before the store is made over them. They are also declared before
    // it, so they are destroyed after it.
    _components = std::make_unique<Engine::ComponentRegistry>();
    _assetTypes = std::make_unique<Engine::AssetTypeRegistry>();
    RegisterComponents(*_components);
    RegisterAssetTypes(*_assetTypes);
    _assets = std::make_unique<Engine::AssetStore>(ContentDirectoryOf(_options), *_components, *_assetTypes);
    return true;
}

bool RunSession::OpenWindow()
{
    if (_options.headless) {
        // Success with `_window` still null: later steps test the pointer, not the option.
        return true;
    }
    Engine::WindowSettings settings;
    settings.width = _options.windowWidth;
    settings.height = _options.windowHeight;
    std::string error;
    _window = Engine::Window::Open(settings, error);
    if (_window == nullptr) {
        spdlog::error("Cannot open the game window: {} (run with --headless where there is no display)", error);
        return false;
    }
    return true;
}

bool RunSession::StartEngineModules()
{
    _input = std::make_unique<Engine::Input>();
    std::vector<std::string> layerErrors;
    Engine::PhysicsLayers layers
        = Engine::PhysicsLayers::LoadFile(std::filesystem::path(ContentDirectoryOf(_options)) / "Physics" / "Layers.json", layerErrors);
    // Every layer error is logged before giving up, so a broken file can be mended in one go. The
    // physics world is not made from a partly read file.
    if (!layerErrors.empty()) {
        for (const std::string& error : layerErrors) {
            spdlog::error("{}", error);
        }
        return false;
    }
    _physics = std::make_unique<Engine::PhysicsWorld>(std::move(layers));
    // Our joints are short ragdoll chains and nothing is stacked: four passes play every level
    // as ten do (same wins, losses, deaths and hostages) for less work each step.
    _physics->SetSolverIterations(SolverIterations);
    _tweens = std::make_unique<Engine::TweenRunner>();
    _animation = std::make_unique<Engine::AnimationSystem>();
    _puppets = std::make_unique<Engine::PuppetSystem>();
    _slicing = std::make_unique<Engine::SlicingSystem>(*_runtime);
    _ui = std::make_unique<Engine::UiSystem>();
    if (_options.headless) {
        _audio = std::make_unique<Engine::NullAudioOutput>();
    } else {
        _audio = std::make_unique<Engine::SdlMixerAudioOutput>();
    }
    // A supplied maker is asked first and wins with or without a window; the headless option
    // decides only when there is none.
    if (_options.hapticDevice) {
        _haptics = std::make_unique<Engine::Haptics>(_options.hapticDevice());
    } else {
        // A headless run has nothing to feel and must not open SDL for it.
        _haptics = std::make_unique<Engine::Haptics>(_options.headless ? Engine::Haptics::EBackend::NONE : Engine::Haptics::EBackend::SDL);
    }
    return true;
}

bool RunSession::StartRenderer()
{
    std::unique_ptr<Engine::IRenderDevice> device;
    if (_window != nullptr) {
        std::string error;
        device = Engine::GlRenderDevice::Create(*_window, error);
        if (device == nullptr) {
            spdlog::error("Cannot start OpenGL: {}", error);
            return false;
        }
    } else {
        device = std::make_unique<Engine::NullRenderDevice>();
    }
    _renderer = std::make_unique<Engine::Renderer>(std::move(device));
    // The renderer is given the address of a list inside `_ui`, so the UI must exist by now and
    // must outlive the renderer, which the member order ensures.
    _renderer->SetOverlay(&_ui->DrawList());
    // Nothing shows a headless frame: the UI is still laid out for pointer hits, but its quads
    // are not built.
    _ui->SetDrawingEnabled(_window != nullptr);
    Engine::Screen::SetSimulatedSafeArea(_options.safeAreaTop, _options.safeAreaBottom);
    // Without a file name the screenshot counts as taken, and the check after each frame returns
    // at once.
    _screenshotTaken = _options.screenshotFile.empty();
    return true;
}

bool RunSession::ReadSceneList()
{
    _di = std::make_unique<Engine::Di::DiSystem>();
    _composer = std::make_unique<Engine::Di::ContextComposer>();
    _scenes = std::make_unique<Engine::ContentSceneSource>(*_assets);
    if (!_scenes->Error().empty()) {
        spdlog::error("{}", _scenes->Error());
        return false;
    }
    // The developer level joins the developer scene between its build and its composition.
    _devLevelComposer = std::make_unique<DevLevelSceneComposer>(*_composer, *_assets, DevGameScenePath, _options.devLevelPath);
    // Scenes are composed through the developer-level composer, which is itself built over the
    // context composer made above.
    _sceneManager = std::make_unique<Engine::SceneManager>(_runtime->GetWorld(), *_scenes, *_devLevelComposer);
    // A load can fail in the middle of a frame, where no return value reaches `PlayFrames`; the
    // flag carries it there.
    _sceneManager->onLoadFailed.Add([this](const std::string&) { _failed = true; });
    _stats = std::make_unique<RunStats>();
    // Watching starts before any scene is loaded, since the statistics learn of the levels
    // controller and player only from load events.
    _stats->Watch(*_sceneManager);
    return true;
}

bool RunSession::ComposeApplicationContext()
{
    // The application context lives for the whole run, under a root that keeps across loads.
    std::vector<Engine::ContentError> errors;
    std::shared_ptr<Engine::Template> projectContext = _assets->Load<Engine::Template>("ProjectContext");
    if (projectContext == nullptr) {
        return false;
    }
    // The objects come back held and are released only after composition has succeeded; each error
    // exit in between leaves them held.
    std::vector<Engine::SceneObject*> roots
        = Engine::InstantiateHeld(*projectContext, _runtime->GetWorld().PersistentScene(), &errors);
    if (!errors.empty()) {
        for (const Engine::ContentError& error : errors) {
            spdlog::error("{}", error.ToString());
        }
        return false;
    }
    try {
        // Checked first because `front()` on an empty vector is undefined. Only the first root is
        // composed, while the loop below releases all of them.
        if (roots.empty()) {
            Fail(_assets->FileNameOf("ProjectContext") + ": the application context has no objects");
            return false;
        }
        _composer->ComposeProject(*roots.front());
    } catch (const std::exception& e) {
        Fail(e.what());
        return false;
    }
    for (Engine::SceneObject* root : roots) {
        _runtime->GetWorld().Release(*root);
    }
    return true;
}

bool RunSession::LoadFirstScene()
{
    // The showcase wins when both options are set. Null stands for no special scene and leads to
    // build index 0 without a search.
    const char* const firstScenePath = _options.showcase ? ShowcaseScenePath
        : !_options.devLevelPath.empty()                   ? DevGameScenePath
                                                           : nullptr;
    const int firstScene = firstScenePath != nullptr ? BuildIndexOf(*_scenes, firstScenePath) : 0;
    // Index 0 never gets here, so `firstScenePath` is not null when it is printed.
    if (firstScene < 0) {
        spdlog::error("{}: the scene build list has no {}", _options.showcase ? "--showcase" : "--dev-level", firstScenePath);
        return false;
    }
    return _sceneManager->LoadScene(firstScene);
}

std::int64_t RunSession::FrameLimit() const
{
    // Nothing in a headless run can close it, so without a limit it plays ten seconds, unless
    // it plays until a number of levels is won. -1: until the window closes.
    if (_options.frames) {
        // A given count wins over everything else: 120 also stops a run with a window, and 0 plays
        // no frame at all.
        return *_options.frames;
    }
    // Headless with neither option gives 600; headless with `levels` set to 3 gives -1, as does
    // any run with a window.
    return _options.headless && !_options.levels ? DefaultHeadlessFrames : -1;
}

bool RunSession::WindowClosed() const
{
    return _window != nullptr && _window->QuitRequested();
}

void RunSession::PlayFrames(const Application::FrameObserver& observer)
{
    const std::int64_t limit = FrameLimit();
    if (_options.autoplay) {
        // The bot plays through this object, so it is made first and, here as in `Finish`, goes
        // last.
        _scriptedInput = std::make_unique<Engine::ScriptedInput>(*_input, _runtime->GetClock());
        _bot = std::make_unique<AutoplayBot>(_options.seed, *_scriptedInput, _options.autoplaySkill);
    }
    // All conditions are tested before a frame, so a failure or quit request from start-up plays
    // none. With a limit of 2, frames run at counts 0 and 1, and the test at 2 ends the loop.
    while (!_failed && !QuitSignal::Requested() && (limit < 0 || _frames < limit) && !WindowClosed()) {
        _runtime->RunFrame();
        Engine::PlatformLog::DispatchPending();
        // Counted before `AfterFrame`, so the frame that ends the run is included in the summary.
        ++_frames;
        if (!AfterFrame(observer)) {
            break;
        }
    }
}

bool RunSession::AfterFrame(const Application::FrameObserver& observer)
{
    if (observer && !observer(*_runtime)) {
        return false;
    }
    // Comes before the bot's turn, so the bot does not act again once the wanted number of levels
    // is reached.
    if (LevelsDone()) {
        spdlog::info("Application -> {} levels completed", _stats->LevelsWon());
        return false;
    }
    if (_bot != nullptr) {
        _bot->OnFrame(*_runtime);
    }
    // A written screenshot ends the run here. A failed one returns false and so yields true, and
    // the loop then stops on `_failed`.
    return !TakeScreenshotWhenDue();
}

bool RunSession::LevelsDone() const
{
    // At least, not exactly, so a frame that passes the number still ends the run; 0 ends it after
    // the first frame.
    return _options.levels && _stats->LevelsWon() >= *_options.levels;
}

bool RunSession::TakeScreenshotWhenDue()
{
    // Due on the first frame at or past the time: for 2.0 seconds, a frame at 1.99 waits and one
    // at 2.01 is used. The default 0.0 takes the first frame.
    if (_screenshotTaken || _runtime->GetTime().UnscaledTime() < _options.screenshotAtSeconds) {
        return false;
    }
    // Set before the attempt, so a failed screenshot is not tried again.
    _screenshotTaken = true;
    std::string error;
    if (_window == nullptr) {
        Fail("--screenshot needs the window; a headless run draws nothing");
        return false;
    }
    if (!_renderer->SavePng(_options.screenshotFile, &error)) {
        Fail("Cannot write the screenshot '" + _options.screenshotFile + "': " + error);
        return false;
    }
    spdlog::info("Screenshot written to {}", _options.screenshotFile);
    return true;
}

// The order matters: the bot goes before the input it refers to, and the world hears of the quit
// before the preferences are saved, so changes made in answer are kept. Contexts are torn down
// only after that. Read `Failed()` after this call, because writing the profile can still fail the
// run.
RunSummary RunSession::Finish()
{
    _bot.reset();
    _scriptedInput.reset();
    _runtime->GetWorld().BroadcastApplicationQuit();
    _prefs->SaveIfDirty();
    _composer->TearDownAll();
    Tools::LogManager::Dispose();

    RunSummary summary;
    // The statistics object outlives the teardown, so its counts can still be read here.
    summary.levelsWon = _stats->LevelsWon();
    summary.levelsLost = _stats->LevelsLost();
    summary.deaths = _stats->Deaths();
    summary.hostagesLost = _stats->HostagesLost();
    summary.interstitialsShown = _stats->InterstitialsShown();
    summary.rewardedShown = _stats->RewardedShown();
    summary.frames = _frames;
    summary.simulatedSeconds = _runtime->GetTime().UnscaledTime();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    WriteProfile();
    return summary;
}

void RunSession::WriteProfile()
{
    if (_profiler == nullptr) {
        return;
    }
    nlohmann::ordered_json report = _profiler->Report();
    report["headless"] = _options.headless;
    report["simulatedSeconds"] = _runtime->GetTime().UnscaledTime();
    // An existing report is replaced, not appended to.
    std::ofstream out(_options.profileFile, std::ios::binary | std::ios::trunc);
    out << report.dump(2) << '\n';
    out.close();
    // Tested after closing, because buffered data may fail to reach the disk only then. A file
    // that never opened is caught here too, as the stream keeps its failed state.
    if (!out) {
        Fail("Cannot write the profile '" + _options.profileFile + "'");
        return;
    }
    spdlog::info("Profile written to {}", _options.profileFile);
}

} // namespace Quillmont::Project::Game
