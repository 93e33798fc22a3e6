#pragma once

// Checks on the frames the real game draws in a window, by the pixels of UI nodes it shows.
#include "../game/gameloop/GameLoopFixture.h"

#include "engine/render/CapturedFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {

inline bool Near(const Engine::Color& a, const Engine::Color& b, float tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// How many pixels of `rect` (window pixels) are within `tolerance` of `color`.
inline int CountNear(const Engine::CapturedFrame& frame, const Engine::Rect& rect, const Engine::Color& color, float tolerance)
{
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            count += Near(frame.Pixel(x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

/// The window rectangle of a UI node, read from the running game.
inline Engine::Rect RectOf(const GameProbe& game, const std::string& root, const std::string& path)
{
    Engine::SceneObject* object = game.FindObject(root, path);
    auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->PixelRect() : Engine::Rect{};
}

/// Text drawn in a title: a fair share of its rectangle carries the white of the letters, and
/// so does not the rest of the screen at the same height outside it (the letters, not a white
/// panel, make them).
inline void ExpectTitleText(const Engine::CapturedFrame& frame, const Engine::Rect& title, const char* what)
{
    ASSERT_GT(title.width * title.height, 100.0f) << what << ": the title has no size";
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const int letters = CountNear(frame, title, white, 0.08f);
    const float share = static_cast<float>(letters) / (title.width * title.height);
    EXPECT_GT(share, 0.03f) << what << ": white letters in the title area";
    EXPECT_LT(share, 0.7f) << what << ": the title area is not a white block";
}

/// Keeps `frame` as `name`.png in the folder PB_SCREENSHOTS_DIR names, when it is set.
inline void KeepFrame(const Engine::CapturedFrame& frame, const std::string& name)
{
    if (const char* dir = std::getenv("PB_SCREENSHOTS_DIR")) {
        std::string error;
        EXPECT_TRUE(frame.SavePng(std::string(dir) + "/" + name + ".png", &error)) << error;
    }
}

/// The game's current frame, drawn again offscreen.
inline Engine::CapturedFrame CaptureGameFrame()
{
    return Engine::Renderer::Current().CaptureFrame();
}

/// Options of a windowed run on SDL's offscreen driver, with its data folder in `folder`, quiet
/// on the console, for at most `frames` frames.
inline Project::Game::LaunchOptions WindowOptions(const Engine::Testing::TempFolder& folder, std::int64_t frames)
{
    // Must be set before SDL starts its video subsystem.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Project::Game::LaunchOptions options;
    options.dataDirectory = (folder / "data").string();
    options.logLevel = "off";
    options.frames = frames;
    return options;
}

/// Plays the game in a window until `script` is done or the frame limit is reached, and expects
/// a clean exit with every step run. False when no window with OpenGL could be opened: the run
/// failed before the script drew anything (`drewAnything`, set by the script's own checks).
inline bool PlayInWindow(const Project::Game::LaunchOptions& options, GameScript& script, const bool& drewAnything)
{
    Project::Game::Application application(options);
    GameProbe probe;
    application.SetFrameObserver([&](Engine::Runtime& runtime) {
        probe.Attach(runtime);
        return script.Step(probe);
    });
    const int exitCode = application.Run();
    probe.Detach();
    if (!drewAnything && exitCode != 0) {
        return false;
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(script.IsDone()) << "stuck waiting for: " << script.Waiting();
    return true;
}

} // namespace Quillmont::PulpBlitz::Game::Testing
