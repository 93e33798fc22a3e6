/*
 * Runs the game from launch options to exit code: logging starts first, content is checked, then a
 * session is opened step by step, played and finished. A summary is kept only for a run that
 * reached its frames.
 */
#include "app/shell/Application.h"

#include "app/content/ContentValidator.h"
#include "app/shell/RunSession.h"
#include "engine/log/PlatformLog.h"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace Quillmont::Project::Game {

Application::Application(LaunchOptions options)
    : _options(std::move(options))
{
}

int Application::Run()
{
    // Clears the last run's result, so a start that fails cannot show an old summary.
    _summary = RunSummary{};
    _hasSummary = false;
    StartLogging();
    const int exitCode = Play();
    // The session is local to Play and already destroyed here, so its shutdown messages still
    // reach the file.
    Engine::PlatformLog::CloseFile();
    return exitCode;
}

void Application::StartLogging() const
{
    Engine::PlatformLog::Install();
    (void)Engine::PlatformLog::SetMinimumLevel(_options.logLevel);
    const std::filesystem::path file = std::filesystem::path(DataDirectoryOf(_options)) / LogFilePath;
    std::string error;
    if (!Engine::PlatformLog::OpenFile(file, error)) {
        spdlog::warn("Cannot write the log file '{}': {}; logging to the console only", file.string(), error);
    }
}

int Application::Play()
{
    // Broken content stops the start with every problem listed, rather than a level later.
    if (!ContentValidator(ContentDirectoryOf(_options)).CheckBeforePlay(_options)) {
        return 1;
    }
    RunSession session(_options);
    // The chain stops at the first step that fails, so later steps can rely on the earlier ones.
    const bool started = session.OpenDataFolder()
        && session.OpenContent()
        && session.OpenWindow()
        && session.StartEngineModules()
        && session.StartRenderer()
        && session.ReadSceneList()
        && session.ComposeApplicationContext()
        && session.LoadFirstScene();
    if (!started) {
        return 1;
    }
    session.PlayFrames(_frameObserver);
    _summary = session.Finish();
    _hasSummary = true;
    // A session can start and still fail while playing; the summary is kept, but the exit code is
    // 1.
    return session.Failed() ? 1 : 0;
}

} // namespace Quillmont::Project::Game
