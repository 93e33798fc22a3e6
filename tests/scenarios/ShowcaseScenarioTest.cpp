// `--showcase` opens the rendering and UI showcase straight after the application context.
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

TEST(ShowcaseScenario, HeadlessShowcaseRunsItsFramesWithoutTheGameFlow)
{
    const TempFolder dir("pb-showcase");
    const ProcessResult run
        = RunGame({"--headless", "--showcase", "--frames", "60", "--data-dir", (dir / "data").string(), "--log-level", "debug"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The showcase is the one scene loaded: none of the game's flow runs before or after it.
    const std::string loaded = "SceneManager -> Loaded -> buildIndex = ";
    const std::size_t first = run.err.find(loaded);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(loaded, first + 1), std::string::npos) << run.err;
    const std::size_t lineEnd = run.err.find('\n', first);
    EXPECT_TRUE(run.err.substr(first, lineEnd - first).ends_with("path = Scenes/Showcase")) << run.err.substr(first, lineEnd - first);
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["frames"], 60);
}

// Big-endian 32-bit number at `at` of `bytes`.
std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// Sets an environment variable for the processes this test starts, and puts it back after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(ShowcaseScenario, WindowedShowcaseWritesItsScreenshotAndQuits)
{
    // SDL's offscreen driver gives the window a GL context without a display. The GL driver
    // keeps allocations that LeakSanitizer cannot attribute (sanitizer builds); leaks of the
    // game itself are covered by the headless runs.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    const ScopedEnvironment sanitizer("ASAN_OPTIONS", "detect_leaks=0");
    const TempFolder dir("pb-showcase-shot");
    const auto shot = dir / "showcase.png";
    const ProcessResult run = RunGame(
        {"--showcase", "--screenshot", shot.string(), "--at", "0.5", "--frames", "3000", "--data-dir", (dir / "data").string(),
            "--log-level", "info"},
        dir);
    if (run.exitCode != 0
        && (run.err.find("Cannot open the game window") != std::string::npos || run.err.find("Cannot start OpenGL") != std::string::npos)) {
        GTEST_SKIP() << "no OpenGL context here: " << run.err;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Screenshot written to " + shot.string()), std::string::npos) << run.err;
    const std::string png = ReadWhole(shot);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(ReadBigEndian(png, 16), 450u) << "the default portrait window";
    EXPECT_EQ(ReadBigEndian(png, 20), 975u);
}

} // namespace
} // namespace Quillmont::Testing
