/*
 * Turns the command line into launch options, or into a message and an exit code when the run
 * should not start. CLI11 splits the arguments and checks which flags need each other; values with
 * stricter rules are kept as text and read afterwards by small functions that return an empty
 * string for success or the reason for a refusal. The first refusal ends the reading. Separate
 * helpers supply the defaults for empty folder and address options and turn a content path into an
 * asset path that stays inside the content folder.
 */
#include "app/shell/LaunchOptions.h"

#include "engine/platform/DeviceInfo.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>

namespace Quillmont::Project::Game {

namespace {
const char* const Summary = "Pulp Blitz: a one-finger action game. Tap to throw.";

/// "450x975" -> 450, 975 (separator 'x'), "40,60" -> 40, 60 (separator ','); digits only on
/// both sides.
bool ParsePair(std::string_view text, char separator, int& width, int& height)
{
    // Splits at the first separator; a second one ends up in the right part and fails the digit
    // check, so "4x5x6" is refused.
    const std::size_t x = text.find(separator);
    if (x == std::string_view::npos) {
        return false;
    }
    const std::string_view left = text.substr(0, x);
    const std::string_view right = text.substr(x + 1);
    auto parse = [](std::string_view part, int& out) {
        // At most five digits are taken, so the largest value is 99999 and fits an int. Signs,
        // spaces and empty parts fail here too.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size();
    };
    // The left number is stored before the right one is read, so on failure `width` may already
    // have changed. Callers must discard both outputs then.
    return parse(left, width) && parse(right, height);
}

bool ParseSize(std::string_view text, int& width, int& height)
{
    return ParsePair(text, 'x', width, height);
}

/// Whether `inner` is `outer` or lies below it; both already lexically normal and absolute.
bool IsWithin(const std::filesystem::path& outer, const std::filesystem::path& inner)
{
    // Compares whole path components, not characters, so "/a/bc" is not inside "/a/b". The loop
    // stops at an empty component, which is how a trailing slash on `outer` shows up in the
    // iteration.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end() && !o->empty(); ++o, ++i) {
        if (i == inner.end() || *o != *i) {
            return false;
        }
    }
    return true;
}
} // namespace

std::string DataDirectoryOf(const LaunchOptions& options)
{
    // An empty field means the default folder. An empty value typed after the flag never gets this
    // far, since ReadValues refuses it.
    return options.dataDirectory.empty() ? Engine::DeviceInfo::DefaultDataDirectory() : options.dataDirectory;
}

std::string ContentDirectoryOf(const LaunchOptions& options)
{
    return options.contentDirectory.empty() ? std::string(PB_CONTENT_DIR) : options.contentDirectory;
}

std::string RemoteConfigUrlOf(const LaunchOptions& options)
{
    if (!options.remoteConfigUrl.empty()) {
        return options.remoteConfigUrl;
    }
    // Made absolute because a relative content folder would have no meaning inside a file address.
    const std::filesystem::path file
        = std::filesystem::absolute(std::filesystem::path(ContentDirectoryOf(options)) / "Configs" / "RemoteConfigDefault.json");
    // A file address spells its path with every byte outside the unreserved set escaped.
    std::string url = "file://";
    static constexpr char Hex[] = "0123456789ABCDEF";
    // The unsigned type matters: a byte above 0x7F held in a signed char would be negative, which
    // is invalid for isalnum and would give a wrong index into Hex. A space, 0x20, becomes "%20"
    // from its high half 2 and low half 0.
    for (const unsigned char c : file.lexically_normal().generic_string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += Hex[c >> 4];
            url += Hex[c & 0xF];
        }
    }
    return url;
}

ContentPathResult ResolveContentAssetPath(const std::string& contentRoot, const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty()) {
        return {{}, "the path is empty"};
    }
    const fs::path given(path);
    // The root name and root directory are tested as well because on Windows "C:x" and "\x" are
    // not absolute, yet joining them to the root would replace part or all of it.
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        return {{}, "expected a path inside the content folder, relative to it"};
    }
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(contentRoot, error), error);
    if (error) {
        return {{}, "the content folder '" + contentRoot + "' cannot be read"};
    }
    // Normalising folds ".." before the containment test. The extension is appended, not replaced,
    // so "Levels/A.v2" becomes "Levels/A.v2.json" and keeps its dot.
    fs::path file = (root / given).lexically_normal();
    if (file.extension() != ".json") {
        file += ".json";
    }
    // Symbolic links inside the folder must not lead out of it either.
    const fs::path resolved = fs::weakly_canonical(file, error);
    // The first containment test catches ".." in the typed path, the second catches a link whose
    // target lies elsewhere.
    if (error || !IsWithin(root, file) || !IsWithin(root, resolved)) {
        return {{}, "the path leaves the content folder"};
    }
    if (!fs::is_regular_file(resolved, error)) {
        return {{}, "no such file: " + file.string()};
    }
    // The asset path comes from the path as typed, not from the link target, and loses only the
    // last extension: "Levels/A.v2.json" gives "Levels/A.v2", with forward slashes on every
    // platform.
    fs::path asset = file.lexically_relative(root);
    asset.replace_extension();
    return {asset.generic_string(), {}};
}

namespace {

/// The flag values as typed, before they are read.
struct TypedValues {
    // Bound as strings, these reach ReadValues exactly as typed, and CLI11 does no number
    // conversion of its own.
    std::string frames;
    std::string seed;
    std::string levels;
    std::string autoplaySkill;
    std::string window;
    std::string safeArea;
    std::string at;
};

/// One refused flag value: "--flag 'value': what it must be".
std::string Refusal(std::string_view flag, std::string_view value, std::string_view reason)
{
    return std::string(flag) + " '" + std::string(value) + "': " + std::string(reason);
}

/// Reads a whole decimal number (digits, optionally after a '-') within `min`..`max`. The
/// error tells a malformed value ("expected a whole number") from one out of range.
template <class T>
std::string ReadWholeNumber(std::string_view text, T min, T max, T& out)
{
    // The minus is skipped only for this check of the form; from_chars below still reads it. For
    // an unsigned type it rejects "-5", which is then reported as out of range rather than
    // malformed.
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return "expected a whole number";
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow also lands here, so "99999999999" for an int gets the range message. `out` is
    // untouched on failure.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return "must be " + std::to_string(min) + " to " + std::to_string(max);
    }
    out = value;
    return {};
}

/// Reads a finite number of seconds, zero or more.
std::string ReadSeconds(std::string_view text, double& out)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the finite test. The end test refuses trailing
    // text such as "1.5s".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return "expected a finite number of seconds";
    }
    if (value < 0.0) {
        return "must be 0 or more";
    }
    out = value;
    return {};
}

std::string ReadWindowSize(std::string_view text, int& width, int& height)
{
    // Local values keep the caller's size unchanged until both checks pass. A six-digit side
    // already fails in ParsePair and gets the format message, not the range one.
    int w = 0;
    int h = 0;
    if (!ParseSize(text, w, h)) {
        return "expected WxH, for example 450x975";
    }
    if (w < MinWindowSide || h < MinWindowSide || w > MaxWindowSide || h > MaxWindowSide) {
        return "each side must be " + std::to_string(MinWindowSide) + " to " + std::to_string(MaxWindowSide) + " pixels";
    }
    width = w;
    height = h;
    return {};
}

/// A folder given on the command line must be named: an empty value is not "the default".
std::string CheckNamed(const std::string& value, std::string_view what)
{
    return value.empty() ? "expected " + std::string(what) + ", got an empty value" : std::string();
}

std::string CheckContentFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    if (folder.empty()) {
        return CheckNamed(folder, "a folder");
    }
    std::error_code error;
    // With an error code these queries return false instead of throwing, so a folder that cannot
    // be examined is reported as missing.
    if (!fs::is_directory(folder, error)) {
        return "no such folder";
    }
    if (!fs::is_regular_file(fs::path(folder) / "ProjectContext.json", error)) {
        return "not a content folder (it has no ProjectContext.json)";
    }
    return {};
}

/// Refuses an address of another kind than http, https or file.
std::string CheckRemoteConfigUrl(const std::string& url)
{
    const std::size_t colon = url.find("://");
    std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        return "expected an http://, https:// or file:// address";
    }
    if (url.size() == colon + 3) {
        return "the address names nothing after " + scheme + "://";
    }
    return {};
}

/// Reads every typed value into `options`; the first refusal, or empty when all were good.
/// A value is checked only when its flag was given.
std::string ReadValues(const CLI::App& app, const TypedValues& typed, LaunchOptions& options)
{
    struct Check {
        const char* flag;
        const std::string& value;
        std::function<std::string()> read;
    };
    // Held apart from `options` and copied over after the loop only if the flag was given, so the
    // initial values in LaunchOptions survive otherwise.
    std::int64_t frames = 0;
    int levels = 0;
    // Table order decides which refusal is reported when several values are bad. Flags bound
    // directly to `options` are only validated here, while --log-level and --ads are checked by
    // CLI11 during parsing.
    const Check checks[] = {
        {"--frames", typed.frames,
            [&] { return ReadWholeNumber<std::int64_t>(typed.frames, 0, std::numeric_limits<std::int64_t>::max(), frames); }},
        {"--seed", typed.seed,
            [&] { return ReadWholeNumber<std::uint64_t>(typed.seed, 0, std::numeric_limits<std::uint64_t>::max(), options.seed); }},
        {"--levels", typed.levels,
            [&] { return ReadWholeNumber<int>(typed.levels, 1, std::numeric_limits<int>::max(), levels); }},
        {"--autoplay-skill", typed.autoplaySkill,
            [&] {
                const std::optional<EAutoplaySkill> skill = AutoplaySkill::Parse(typed.autoplaySkill);
                if (!skill) {
                    return std::string("expected novice, casual or expert");
                }
                options.autoplaySkill = *skill;
                return std::string();
            }},
        {"--window", typed.window, [&] { return ReadWindowSize(typed.window, options.windowWidth, options.windowHeight); }},
        {"--safe-area", typed.safeArea,
            [&] {
                return ParsePair(typed.safeArea, ',', options.safeAreaTop, options.safeAreaBottom)
                    ? std::string()
                    : std::string("expected T,B, for example 40,60");
            }},
        {"--at", typed.at, [&] { return ReadSeconds(typed.at, options.screenshotAtSeconds); }},
        {"--screenshot", options.screenshotFile, [&] { return CheckNamed(options.screenshotFile, "a file name"); }},
        {"--profile", options.profileFile, [&] { return CheckNamed(options.profileFile, "a file name"); }},
        {"--data-dir", options.dataDirectory, [&] { return CheckNamed(options.dataDirectory, "a folder"); }},
        {"--content-dir", options.contentDirectory, [&] { return CheckContentFolder(options.contentDirectory); }},
        {"--remote-config", options.remoteConfigUrl, [&] { return CheckRemoteConfigUrl(options.remoteConfigUrl); }},
    };
    for (const Check& check : checks) {
        if (app.count(check.flag) == 0) {
            continue;
        }
        if (const std::string reason = check.read(); !reason.empty()) {
            return Refusal(check.flag, check.value, reason);
        }
    }
    if (app.count("--frames") > 0) {
        options.frames = frames;
    }
    if (app.count("--levels") > 0) {
        options.levels = levels;
    }
    // Runs after the table because the path is resolved against the content folder, which must
    // have passed its own check first.
    if (app.count("--dev-level") > 0) {
        if (options.showcase) {
            return "--dev-level and --showcase cannot be used together";
        }
        const ContentPathResult level = ResolveContentAssetPath(ContentDirectoryOf(options), options.devLevelPath);
        if (!level.error.empty()) {
            return Refusal("--dev-level", options.devLevelPath, level.error);
        }
        // From here on the option holds the asset path without ".json", not the text the user
        // typed.
        options.devLevelPath = level.assetPath;
    }
    return {};
}

} // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv)
{
    // CLI11 keeps references to the fields of both objects and writes them during parse, so they
    // must live at least as long as `app` is parsing.
    LaunchOptions options;
    TypedValues typed;
    CLI::App app{Summary, "pulpblitz"};
    app.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    app.add_option("--frames", typed.frames, "Quit after N frames")->type_name("N");
    app.add_option("--seed", typed.seed, "Seed of the game's random numbers")->type_name("N");
    CLI::Option* autoplay = app.add_flag("--autoplay", options.autoplay, "Let the bot play the game with scripted taps");
    app.add_option("--autoplay-skill", typed.autoplaySkill, "How well the bot plays: novice, casual or expert (default)")
        ->type_name("SKILL")
        ->needs(autoplay);
    app.add_option("--levels", typed.levels, "Quit after N completed levels")->type_name("N");
    app.add_option("--data-dir", options.dataDirectory, "Folder for preferences, service files and the log file")
        ->type_name("DIR");
    app.add_option("--content-dir", options.contentDirectory, "Asset root (default: the installed content)")
        ->type_name("DIR");
    app.add_option("--log-level", options.logLevel, "Console log level (default warn; the log file keeps every level)")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    app.add_option("--window", typed.window,
           "Window size in pixels, WxH (default 450x975; each side " + std::to_string(MinWindowSide) + " to "
               + std::to_string(MaxWindowSide) + ")")
        ->type_name("WxH");
    app.add_option("--safe-area", typed.safeArea, "Simulated top and bottom insets in pixels, T,B")->type_name("T,B");
    CLI::Option* screenshot
        = app.add_option("--screenshot", options.screenshotFile, "Write a PNG of the frame to FILE")->type_name("FILE");
    CLI::Option* at = app.add_option("--at", typed.at, "When to take the screenshot, in seconds")->type_name("SECONDS");
    app.add_option("--profile", options.profileFile, "Write frame-time percentiles and the time per system to FILE (JSON)")
        ->type_name("FILE");
    app.add_flag("--showcase", options.showcase, "Open the rendering and UI showcase scene instead of the game");
    app.add_option("--dev-level", options.devLevelPath,
        "Play the level template at PATH (inside the content folder) in the developer scene")
        ->type_name("PATH");
    app.add_option("--ads", options.adsMode, "Ad network behaviour: ok, fail, slow or nofill (default ok)")
        ->check(CLI::IsMember({"ok", "fail", "slow", "nofill"}));
    app.add_option("--remote-config", options.remoteConfigUrl,
           "Fetch remote settings from URL (http, https or file; default: the bundled file)")
        ->type_name("URL");
    // The two flags need each other, so giving one alone is a parse error. This has to wait until
    // both option pointers exist.
    screenshot->needs(at);
    at->needs(screenshot);
    // Refusals carry no options, exit code 2 and the help text after the reason.
    const auto refuse = [&app](const std::string& reason) {
        return CommandLineResult{std::nullopt, 2, "pulpblitz: " + reason + "\n\n" + app.help()};
    };
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end
    // as a refusal with code 2 instead of 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    if (const std::string reason = ReadValues(app, typed, options); !reason.empty()) {
        return refuse(reason);
    }
    return {options, 0, {}};
}

} // namespace Quillmont::Project::Game
