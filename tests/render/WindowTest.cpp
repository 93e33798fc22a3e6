/*
 * Checks the window layer from size parsing through opening to events, using real SDL calls but no
 * visible window. The event tests open a hidden window on SDL's offscreen driver, push SDL events
 * into its queue, run a frame so the window polls them, and then read the result from Input or
 * from the window's callbacks. Environment variables choose the video driver, so they must be set
 * before the window opens. Tests skip themselves when the window can't be opened, or when SDL
 * video already runs where it must not.
 */
#include "EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

// Either case of the separator is accepted; zero, signs, spaces, a missing or third number and an
// oversized value are refused. Comparing optionals covers both outcomes in one line, since an
// empty one equals only another empty one.
TEST(WindowSettingsTest, ParsesWidthByHeight)
{
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    const std::vector<Case> cases{
        {"450x975", glm::ivec2(450, 975)},
        {"1080X1920", glm::ivec2(1080, 1920)},
        {"450", std::nullopt},
        {"x975", std::nullopt},
        {"450x", std::nullopt},
        {"0x975", std::nullopt},
        {"-450x975", std::nullopt},
        {"450x975x2", std::nullopt},
        {"450 x 975", std::nullopt},
        {"99999x975", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSettings::ParseSize(c.text), c.size) << c.text;
    }
}

// Restores an environment variable when it goes out of scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied into a string first, because the
    // pointer from getenv may not survive setenv, and an empty _old records that the variable was
    // not set at all.
    ScopedEnv(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::optional<std::string> _old;
};

TEST(WindowOpenTest, WithoutADisplayItFailsWithOneClearReason)
{
    // SDL picks its driver when video starts, so changing the environment afterwards would have no
    // effect on this test.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "SDL video is already running in this process";
    }
    const ScopedEnv display("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    const auto window = Window::Open({}, error);
    EXPECT_EQ(window, nullptr) << "SDL's silent fallback to an invisible display must not count as a window";
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a failed open leaves SDL video stopped";
}

class WindowEventsTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Needed only while Open starts SDL video, so the variable can be restored as soon as
        // SetUp returns.
        const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
        WindowSettings settings;
        settings.width = 200;
        settings.height = 400;
        settings.visible = false;
        settings.vsync = false;
        std::string error;
        _window = Window::Open(settings, error);
        if (_window == nullptr) {
            GTEST_SKIP() << error;
        }
    }
    void TearDown() override { _window.reset(); }

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on error. A failed assertion here leaves only this helper, not the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    SDL_Event WindowEvent(Uint8 kind) const
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        // SDL numbers windows from 1, so this means the fixture's window as long as it is the
        // first one opened since SDL video started.
        event.window.windowID = 1;
        return event;
    }

    std::unique_ptr<Window> _window;
    // Built with the fixture, before SetUp opens the window, so it exists when the window first
    // reports its size.
    Input _input;
};

TEST_F(WindowEventsTest, PollingTurnsPlatformEventsIntoPointerFocusAndQuit)
{
    EXPECT_EQ(_window->DrawableSize(), glm::ivec2(200, 400));
    EXPECT_EQ(_input.ScreenWidth(), 200) << "the input learns the screen size at open";
    EXPECT_EQ(_input.ScreenHeight(), 400);
    std::vector<bool> focus;
    int quits = 0;
    _window->onFocusChanged.Add([&](bool focused) { focus.push_back(focused); });
    _window->onQuitRequested.Add([&] { ++quits; });

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    Push(down);
    // SDL marks mouse events it makes up from touches with this id. If the copy were counted, the
    // pointer would end at x 150.5.
    SDL_Event fromTouch = down;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.x = 150;
    Push(fromTouch);
    RunFrames(1); // the window polls in the frame's first phase
    EXPECT_TRUE(_input.IsPointerDown());
    // SDL counts rows from the top and the engine from the bottom, both taken at the pixel's
    // centre: 10 + 0.5 = 10.5 and 400 - 20 - 0.5 = 379.5.
    EXPECT_EQ(_input.PointerPosition(), Vec2(10.5f, 379.5f)) << "pixels from the bottom-left; touch copies ignored";

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 30;
    Push(up);
    // A hidden window starts unfocused, so only real changes are reported.
    EXPECT_FALSE(_window->IsFocused());
    // The first loss changes nothing, as the window is already unfocused. The gain and the second
    // loss are real changes, which leaves exactly true, false.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    RunFrames(1);
    EXPECT_FALSE(_input.IsPointerDown());
    EXPECT_EQ(_input.PointerPosition().x, 30.5f);
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(_window->QuitRequested());
}

TEST_F(WindowEventsTest, OnlyTheFirstFingerIsThePointer)
{
    // SDL gives finger positions as fractions of the window from its top-left. On 200 by 400,
    // (0.5, 0.25) becomes x 100 and y 400 - 100 = 300, without the half pixel added for the mouse.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    Push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Push(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Push(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    RunFrames(1);
    EXPECT_TRUE(_input.IsPointerDown());
    EXPECT_EQ(_input.PointerPosition(), Vec2(100, 300));
    // Lifting the ignored finger must not end the press that finger 7 still holds.
    Push(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    RunFrames(1);
    EXPECT_TRUE(_input.IsPointerDown()) << "the second finger does not exist";
    Push(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    RunFrames(1);
    EXPECT_FALSE(_input.IsPointerDown());
}

TEST(WindowInputTest, AnInputMadeAfterTheWindowLearnsTheScreenSizeAtTheNextPoll)
{
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    WindowSettings settings;
    settings.width = 120;
    settings.height = 240;
    settings.visible = false;
    std::string error;
    const auto window = Window::Open(settings, error);
    if (window == nullptr) {
        GTEST_SKIP() << error;
    }
    Input input;
    // Polled directly, as this test has no engine fixture to run frames.
    window->PollEvents();
    EXPECT_EQ(input.ScreenWidth(), 120);
    EXPECT_EQ(input.ScreenHeight(), 240);
}

TEST_F(WindowEventsTest, ResizingReportsTheNewDrawableSize)
{
    std::vector<glm::ivec2> sizes;
    _window->onResized.Add([&](int w, int h) { sizes.emplace_back(w, h); });
    // No frame runs in this test, so the callback and the new input size must both arrive before
    // SetSize returns.
    _window->SetSize({300, 500});
    EXPECT_EQ(_window->DrawableSize(), glm::ivec2(300, 500));
    EXPECT_EQ(sizes, (std::vector<glm::ivec2>{{300, 500}}));
    EXPECT_EQ(_input.ScreenWidth(), 300);
}

} // namespace
} // namespace Quillmont::Engine
