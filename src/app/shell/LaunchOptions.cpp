#include "app/shell/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <charconv>
#include <string_view>

namespace Quillmont::Project::Game {

namespace {
const char* const Summary = "Pulp Blitz: a one-finger action game. Tap to throw.";

/// "450x975" -> 450, 975 (separator 'x'), "40,60" -> 40, 60 (separator ','); digits only on
/// both sides.
bool ParsePair(std::string_view text, char separator, int& width, int& height)
{
    const std::size_t x = text.find(separator);
    if (x == std::string_view::npos) {
        return false;
    }
    const std::string_view left = text.substr(0, x);
    const std::string_view right = text.substr(x + 1);
    auto parse = [](std::string_view part, int& out) {
        if (part.empty() || part.size() > 5) {
            return false;
        }
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size();
    };
    return parse(left, width) && parse(right, height);
}

bool ParseSize(std::string_view text, int& width, int& height)
{
    return ParsePair(text, 'x', width, height);
}
} // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv)
{
    LaunchOptions options;
    CLI::App app{Summary, "pulpblitz"};
    app.add_flag("--headless", options.headless, "Run without a window on a virtual clock");
    std::int64_t frames = -1;
    app.add_option("--frames", frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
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
                if (!ParseSize(value, w, h)) {
                    return "expected WxH, for example 450x975";
                }
                if (w < 100 || h < 100 || w > 16384 || h > 16384) {
                    return "each side must be 100 to 16384 pixels";
                }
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
    if (!window.empty()) {
        ParseSize(window, options.windowWidth, options.windowHeight);
    }
    if (!safeArea.empty()) {
        ParsePair(safeArea, ',', options.safeAreaTop, options.safeAreaBottom);
    }
    return {options, 0};
}

} // namespace Quillmont::Project::Game
