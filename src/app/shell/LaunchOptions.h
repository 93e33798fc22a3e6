#pragma once

#include "app/autoplay/AutoplaySkill.h"
#include "engine/platform/Haptics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quillmont::Project::Game {

/// What the command line asked for.
struct LaunchOptions {
    /// No window, no GL, virtual clock: the same game, as fast as the machine runs.
    bool headless = false;
    /// Stop after this many frames; none runs until the window closes (headless: until done).
    std::optional<std::int64_t> frames;
    std::uint64_t seed = 0;
    /// Let the autoplay bot play: it taps through scripted input as a person would.
    bool autoplay = false;
    /// How well the bot plays: its reaction times, throw rate and aim error.
    EAutoplaySkill autoplaySkill = EAutoplaySkill::EXPERT;
    /// End the run (cleanly, with the summary) once this many levels are completed; none plays
    /// on. Headless, it also lifts the default frame limit.
    std::optional<int> levels;
    /// Where preferences and service files are written; empty picks the per-user folder.
    std::string dataDirectory;
    /// The asset root; empty picks the installed content folder.
    std::string contentDirectory;
    /// Console level: trace, debug, info, warn, error or off. The log file in the data folder
    /// records every level whatever this says.
    std::string logLevel = "warn";
    int windowWidth = 450;
    int windowHeight = 975;
    /// Simulated notch and banner insets, window pixels.
    int safeAreaTop = 0;
    int safeAreaBottom = 0;
    /// Write a PNG of the frame reached at `screenshotAtSeconds` (game clock) to this file.
    std::string screenshotFile;
    double screenshotAtSeconds = 0.0;
    /// Write a JSON report of frame times and the time each system took to this file when the
    /// run ends; empty: nothing is measured.
    std::string profileFile;
    /// Load the showcase scene (build list entry `ShowcaseScenePath`) instead of the game's
    /// first scene, once the application context is composed.
    bool showcase = false;
    /// Play the developer game scene (build list entry `DevGameScenePath`) with the level
    /// template at this content path (relative to the content folder, ".json" optional) as its
    /// one scene level. Checked by `ParseCommandLine`: it stays inside the content folder and
    /// names an existing file.
    std::string devLevelPath;
    /// How the ad network stand-in behaves: ok, fail, slow or nofill.
    std::string adsMode = "ok";
    /// Where remote settings are fetched from (http, https or file); empty: the bundled
    /// defaults file of the content folder.
    std::string remoteConfigUrl;
    /// Makes the rumble device the run feels with instead of looking for one, so a headless run
    /// (which otherwise has none) can show and use the vibration switch. Not on the command line.
    std::function<std::unique_ptr<Engine::Haptics::IDevice>()> hapticDevice;
};

/// The address remote settings are fetched from: `remoteConfigUrl`, else a file address of the
/// content folder's bundled defaults.
std::string RemoteConfigUrlOf(const LaunchOptions& options);

/// The folder preferences and the log file go to: `dataDirectory`, else the per-user folder.
std::string DataDirectoryOf(const LaunchOptions& options);
/// The asset root: `contentDirectory`, else the installed content folder.
std::string ContentDirectoryOf(const LaunchOptions& options);

/// The build-list path of the rendering and UI showcase that `--showcase` opens.
inline constexpr const char* ShowcaseScenePath = "Scenes/Showcase";
/// The build-list path of the developer game scene that `--dev-level` opens.
inline constexpr const char* DevGameScenePath = "Scenes/DevGame";

/// `path` as an asset path of the content folder `contentRoot` (separators '/', no ".json"),
/// or an error text when it is empty, absolute, leaves the folder or names no file there.
struct ContentPathResult {
    std::string assetPath;
    std::string error;
};
ContentPathResult ResolveContentAssetPath(const std::string& contentRoot, const std::string& path);

/// The window sizes `--window` accepts, per side in pixels.
inline constexpr int MinWindowSide = 100;
inline constexpr int MaxWindowSide = 4096;

/// Outcome of reading the command line: options to run with, or an exit code and the text to
/// print instead of running.
struct CommandLineResult {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
    /// Without options: the help (for stdout, exit code 0), or one line naming the refused flag
    /// and why, then the usage (for stderr, exit code 2).
    std::string message;
};

/// Reads the command line, printing nothing and keeping no state: the same arguments give the
/// same result (the folder flags look at the file system). An unknown flag, a missing or
/// malformed value (not a number, not WxH, an empty name) or a value out of its range is
/// refused with exit code 2; `--help` yields exit code 0.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

} // namespace Quillmont::Project::Game
