#include "app/shell/Application.h"

#include "app/shell/RunSession.h"
#include "engine/log/PlatformLog.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <iostream>

namespace Quillmont::Project::Game {

Application::Application(LaunchOptions options)
    : _options(std::move(options))
{
}

int Application::Run()
{
    _summary = RunSummary{};
    StartLogging();
    const int exitCode = Play();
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
    RunSession session(_options);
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
    if (_options.headless) {
        PrintSummary();
    }
    return session.Failed() ? 1 : 0;
}

void Application::PrintSummary() const
{
    const nlohmann::json summary = {
        {"levelsWon", _summary.levelsWon},
        {"levelsLost", _summary.levelsLost},
        {"deaths", _summary.deaths},
        {"frames", _summary.frames},
        {"simulatedSeconds", _summary.simulatedSeconds},
        {"wallSeconds", _summary.wallSeconds},
    };
    std::cout << summary.dump() << std::endl;
}

} // namespace Quillmont::Project::Game
