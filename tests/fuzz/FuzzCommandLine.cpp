// The launch options: the input is the command line after the program name, arguments split
// at zero bytes. A line the parser accepts must give options the game can run with; a line it
// refuses must give a usage exit code.
#include "support/ScratchFiles.h"

#include "app/shell/LaunchOptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Fuzz {
namespace {

/// Sends std::cout and std::cerr nowhere while it lives: usage texts are still built and
/// written, but a run prints nothing.
class QuietStreams {
public:
    // Each rdbuf call installs the sink and returns the buffer it replaced, which is kept for the
    // destructor. `_sink` must stay declared before the two pointers, as their initializers use
    // it.
    QuietStreams()
        : _out(std::cout.rdbuf(_sink.rdbuf()))
        , _err(std::cerr.rdbuf(_sink.rdbuf()))
    {
    }
    ~QuietStreams()
    {
        // Runs before `_sink` is destroyed, so the global streams are never left pointing at a
        // dead buffer.
        std::cout.rdbuf(_out);
        std::cerr.rdbuf(_err);
    }
    // A copy would put the old buffers back a second time, perhaps while another instance is still
    // meant to be quiet.
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

private:
    std::ostringstream _sink;
    std::streambuf* _out;
    std::streambuf* _err;
};

// Restates the promises of the parser as ranges, independent of how it checks them; a new option
// with limits needs its check here too.
void CheckRunnable(const Project::Game::LaunchOptions& options)
{
    if (options.windowWidth < 100 || options.windowWidth > 16384 || options.windowHeight < 100 || options.windowHeight > 16384) {
        Fail("an accepted --window gives a window the game cannot open");
    }
    if (options.safeAreaTop < 0 || options.safeAreaBottom < 0) {
        Fail("an accepted --safe-area gives a negative inset");
    }
    // Both are optional and skipped when unset. Zero frames is allowed, zero levels is not.
    if ((options.frames && *options.frames < 0) || (options.levels && *options.levels < 1)) {
        Fail("an accepted --frames or --levels is out of range");
    }
    if (options.screenshotAtSeconds < 0.0) {
        Fail("an accepted --at is negative");
    }
    static const std::vector<std::string_view> levels{"trace", "debug", "info", "warn", "error", "off"};
    if (std::find(levels.begin(), levels.end(), options.logLevel) == levels.end()) {
        Fail("an accepted --log-level is not a level");
    }
    if (!options.devLevelPath.empty()) {
        const std::filesystem::path level(options.devLevelPath);
        // Compares whole path components, so "a/../b" is caught while a name such as "a..b"
        // passes.
        for (const auto& part : level) {
            if (part == "..") {
                Fail("an accepted --dev-level leaves the content folder");
            }
        }
        if (level.is_absolute()) {
            Fail("an accepted --dev-level is not relative to the content folder");
        }
    }
}

} // namespace
} // namespace Quillmont::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quillmont::Fuzz;
    // Stands in for the program name at argv[0], so fuzzed text starts at argv[1].
    std::vector<std::string> arguments{"pulpblitz"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(std::move(current));
            // A moved-from string has an unspecified value; clearing it makes it a fresh start for
            // the next argument.
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument has no zero byte after it. The bytes "a", 0, "b" give two arguments, "a",
    // 0 gives "a" and an empty one, and empty input gives none.
    if (size > 0) {
        arguments.push_back(std::move(current));
    }
    // Points into the strings of `arguments`, which must not change from here until parsing is
    // done.
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // Ends the array as main's argv does; the count passed below leaves it out.
    argv.push_back(nullptr);

    Quillmont::Project::Game::CommandLineResult result;
    {
        // The inner scope gives the streams back before the checks below run.
        const QuietStreams quiet;
        result = Quillmont::Project::Game::ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
    }
    if (result.options) {
        if (result.exitCode != 0) {
            Fail("accepted options came with a failing exit code");
        }
        CheckRunnable(*result.options);
    } else if (result.exitCode != 0 && result.exitCode != 2) {
        Fail("a refused command line gave an exit code other than 0 (help) or 2 (usage)");
    }
    return 0;
}
