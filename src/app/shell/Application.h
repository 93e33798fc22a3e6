#pragma once

#include "app/shell/LaunchOptions.h"
#include "app/shell/RunSummary.h"

#include <functional>

namespace Quillmont::Engine {
class Runtime;
}

namespace Quillmont::Project::Game {

/// One run of the game: builds the engine, composes the application context, plays the
/// scenes from build index 0 and tears everything down in order. With `autoplay` the bot
/// plays; with `levels` the run ends once that many levels are completed. It prints nothing on
/// stdout, which belongs to whoever runs it: the game prints the summary there, a benchmark
/// its results. The console (stderr) shows the options' log level; every line of the run also
/// goes to `LogFilePath` in the data folder.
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

    /// What the last `Run` played (zeros before one ended).
    [[nodiscard]] const RunSummary& Summary() const { return _summary; }
    /// Whether the last `Run` got past start-up and played, so that `Summary` says what it
    /// played; false before a run and for one that could not start.
    [[nodiscard]] bool HasSummary() const { return _hasSummary; }

    /// Where a run writes its log, inside the data folder.
    static constexpr const char* LogFilePath = "logs/pulpblitz.log";

private:
    /// Console at the options' level, and every level to the log file in the data folder.
    void StartLogging() const;
    /// Builds the run step by step, plays it and takes it down; the exit code.
    int Play();

    LaunchOptions _options;
    FrameObserver _frameObserver;
    RunSummary _summary;
    bool _hasSummary = false;
};

} // namespace Quillmont::Project::Game
