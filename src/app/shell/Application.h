#pragma once

#include "app/shell/LaunchOptions.h"

namespace Quillmont::Project::Game {

/// One run of the game: builds the engine, composes the application context, plays the
/// scenes from build index 0 and tears everything down in order. Headless runs print a JSON
/// summary on stdout when they end.
class Application {
public:
    explicit Application(LaunchOptions options);
    /// Runs to the end; returns the process exit code (0 success, 1 broken content or set-up).
    int Run();

private:
    LaunchOptions _options;
};

} // namespace Quillmont::Project::Game
