#pragma once

#include "app/shell/LaunchOptions.h"

#include <cstdint>
#include <functional>

namespace Quillmont::Engine {
class Runtime;
}

namespace Quillmont::Project::Game {

/// What a finished run played; headless runs print it as JSON.
struct RunSummary {
    int levelsWon = 0;
    int levelsLost = 0;
    /// Deaths of the player character, continued ones included.
    int deaths = 0;
    std::int64_t frames = 0;
    /// Real seconds of the engine's clock (virtual when headless).
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
};

/// One run of the game: builds the engine, composes the application context, plays the
/// scenes from build index 0 and tears everything down in order. With `autoplay` the bot
/// plays; with `levels` the run ends once that many levels are completed. Headless runs print
/// a JSON summary on stdout when they end. The console shows the options' log level; every
/// line of the run also goes to `LogFilePath` in the data folder.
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

    /// Where a run writes its log, inside the data folder.
    static constexpr const char* LogFilePath = "logs/pulpblitz.log";

private:
    /// Console at the options' level, and every level to the log file in the data folder.
    void StartLogging() const;
    /// Builds the run step by step, plays it and takes it down; the exit code.
    int Play();
    /// The summary as one JSON line on stdout.
    void PrintSummary() const;

    LaunchOptions _options;
    FrameObserver _frameObserver;
    RunSummary _summary;
};

} // namespace Quillmont::Project::Game
