/*
 * Turns argv into LaunchOptions, or into an exit code once help or an error has been printed.
 * CLI11 checks each value while parsing; text pairs, optional limits and the developer level are
 * then converted in a second step, because they need a sentinel, a count or another option's
 * value. ResolveContentAssetPath does the file checks for the developer level and returns its
 * error as text, so the caller decides how to print it.
 */
#include "app/shell/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

namespace Quillmont::Project::Game {

namespace {
const char* const Summary = "Pulp Blitz: a one-finger action game. Tap to throw.";

/// "450x975" -> 450, 975 (separator 'x'), "40,60" -> 40, 60 (separator ','); digits only on
/// both sides.
bool ParsePair(std::string_view text, char separator, int& width, int& height)
{
    // The split is at the first separator: "450x975" gives "450" and "975", while "1x2x3" leaves
    // "2x3" on the right, which the parser below refuses.
    const std::size_t x = text.find(separator);
    if (x == std::string_view::npos) {
        return false;
    }
    const std::string_view left = text.substr(0, x);
    const std::string_view right = text.substr(x + 1);
    auto parse = [](std::string_view part, int& out) {
        // Five characters cap the value at 99999, well inside an int.
        if (part.empty() || part.size() > 5) {
            return false;
        }
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The whole part must be consumed, so "45px" fails although its first two characters
        // parse.
        return error == std::errc() && end == part.data() + part.size();
    };
    // The left side is written before the right is tried, so "450x" returns false with width
    // already set to 450. Use the outputs only on success.
    return parse(left, width) && parse(right, height);
}

bool ParseSize(std::string_view text, int& width, int& height)
{
    return ParsePair(text, 'x', width, height);
}

/// Whether `inner` is `outer` or lies below it; both already lexically normal and absolute.
bool IsWithin(const std::filesystem::path& outer, const std::filesystem::path& inner)
{
    auto o = outer.begin();
    auto i = inner.begin();
    // Comparing whole path elements keeps "/data/content2" from counting as inside
    // "/data/content", as a plain string prefix would. A trailing slash yields an empty last
    // element, which ends the loop.
    for (; o != outer.end() && !o->empty(); ++o, ++i) {
        if (i == inner.end() || *o != *i) {
            return false;
        }
    }
    return true;
}
} // namespace

ContentPathResult ResolveContentAssetPath(const std::string& contentRoot, const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty()) {
        return {{}, "the path is empty"};
    }
    const fs::path given(path);
    // Joining an absolute path to the root would discard the root. On Windows a path can also have
    // a drive or a leading slash without being absolute, hence the other two tests.
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        return {{}, "expected a path inside the content folder, relative to it"};
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(contentRoot, error), error);
    if (error) {
        return {{}, "the content folder '" + contentRoot + "' cannot be read"};
    }
    fs::path file = (root / given).lexically_normal();
    // Any other extension is kept and extended: "Level.1" becomes "Level.1.json", and
    // replace_extension below takes off just the last part again.
    if (file.extension() != ".json") {
        file += ".json";
    }
    // Symbolic links inside the folder must not lead out of it either.
    const fs::path resolved = fs::weakly_canonical(file, error);
    // The first test catches ".." steps in the text, the second a link whose target lies
    // elsewhere.
    if (error || !IsWithin(root, file) || !IsWithin(root, resolved)) {
        return {{}, "the path leaves the content folder"};
    }
    if (!fs::is_regular_file(resolved, error)) {
        return {{}, "no such file: " + file.string()};
    }
    // The result is built from the unresolved file, so a linked asset keeps the name it has inside
    // the content folder.
    fs::path asset = file.lexically_relative(root);
    asset.replace_extension();
    return {asset.generic_string(), {}};
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv)
{
    LaunchOptions options;
    CLI::App app{Summary, "pulpblitz"};
    app.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    // The check admits no negative number, so -1 can only mean that the flag was absent; 0 remains
    // a valid limit.
    std::int64_t frames = -1;
    app.add_option("--frames", frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
    app.add_flag("--autoplay", options.autoplay, "Let the bot play the game with scripted taps");
    int levels = 0;
    app.add_option("--levels", levels, "Quit after N completed levels")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", options.dataDirectory, "Folder for preferences and service files");
    app.add_option("--content-dir", options.contentDirectory, "Asset root (default: the installed content)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--log-level", options.logLevel, "Console log level")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    std::string window;
    app.add_option("--window", window, "Window size in pixels, WxH (default 450x975)")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                int w = 0;
                int h = 0;
                // The numbers read here are discarded. The validator only accepts or refuses the
                // text, which is parsed again into the options after the whole command line has
                // passed.
                if (!ParseSize(value, w, h)) {
                    return "expected WxH, for example 450x975";
                }
                if (w < 100 || h < 100 || w > 16384 || h > 16384) {
                    return "each side must be 100 to 16384 pixels";
                }
                // An empty string tells CLI11 that the value is valid; any other text becomes the
                // error message.
                return {};
            },
            "WxH"));
    std::string safeArea;
    app.add_option("--safe-area", safeArea, "Simulated top and bottom insets in pixels, T,B")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                int top = 0;
                int bottom = 0;
                return ParsePair(value, ',', top, bottom) ? std::string() : "expected T,B, for example 40,60";
            },
            "T,B"));
    CLI::Option* screenshot = app.add_option("--screenshot", options.screenshotFile, "Write a PNG of the frame to FILE");
    CLI::Option* at = app.add_option("--at", options.screenshotAtSeconds, "When to take the screenshot, in seconds")
                          ->check(CLI::NonNegativeNumber);
    app.add_flag("--showcase", options.showcase, "Open the rendering and UI showcase scene instead of the game");
    app.add_option("--dev-level", options.devLevelPath,
        "Play the level template at PATH (inside the content folder) in the developer scene");
    // Each option requires the other, so a file without a time, or a time without a file, is a
    // usage error.
    screenshot->needs(at);
    at->needs(screenshot);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "pulpblitz: " << e.what() << "\n\n" << app.help();
        return {std::nullopt, 2};
    }
    if (frames >= 0) {
        options.frames = frames;
    }
    if (app.count("--levels") > 0) {
        options.levels = levels;
    }
    // Without the flag the text is empty and the default 450 by 975 stays. The result is ignored
    // because the validator has already accepted this text.
    if (!window.empty()) {
        ParseSize(window, options.windowWidth, options.windowHeight);
    }
    if (!safeArea.empty()) {
        ParsePair(safeArea, ',', options.safeAreaTop, options.safeAreaBottom);
    }
    // Counting the flag also catches an explicitly empty value, which then fails with "the path is
    // empty" instead of starting the normal game.
    if (!options.devLevelPath.empty() || app.count("--dev-level") > 0) {
        if (options.showcase) {
            std::cerr << "pulpblitz: --dev-level and --showcase cannot be used together\n\n" << app.help();
            return {std::nullopt, 2};
        }
        const std::string root = options.contentDirectory.empty() ? std::string(PB_CONTENT_DIR) : options.contentDirectory;
        const ContentPathResult level = ResolveContentAssetPath(root, options.devLevelPath);
        if (!level.error.empty()) {
            std::cerr << "pulpblitz: --dev-level '" << options.devLevelPath << "': " << level.error << "\n\n" << app.help();
            return {std::nullopt, 2};
        }
        // The typed path is replaced by its normal form, for example "Levels/./A.json" by
        // "Levels/A".
        options.devLevelPath = level.assetPath;
    }
    return {options, 0};
}

} // namespace Quillmont::Project::Game
