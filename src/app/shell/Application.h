#pragma once

#include "app/shell/LaunchOptions.h"

#include <functional>

namespace Quillmont::Engine {
class Runtime;
}

namespace Quillmont::Project::Game {

/// One run of the game: builds the engine, composes the application context, plays the
/// scenes from build index 0 and tears everything down in order. Headless runs print a JSON
/// summary on stdout when they end.
class Application {
public:
    /// Called at the end of every frame with the running engine; returning false ends the run
    /// as the frame limit would (the exit code says whether the run itself failed).
    using FrameObserver = std::function<bool(Engine::Runtime&)>;

    explicit Application(LaunchOptions options);
    /// Runs to the end; returns the process exit code (0 success, 1 broken content or set-up).
    int Run();

    /// Watches every frame of `Run` (tests and benchmarks that play the real game in-process).
    /// Set it before `Run`; empty for none.
    void SetFrameObserver(FrameObserver observer) { _frameObserver = std::move(observer); }

private:
    LaunchOptions _options;
    FrameObserver _frameObserver;
};

} // namespace Quillmont::Project::Game
