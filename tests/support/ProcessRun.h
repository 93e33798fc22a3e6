#pragma once

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Quillmont::Testing {

/// The outcome of running a program (the game, a tool) as a separate process.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs `program` with `arguments` (each single-quoted for the shell; the test writes them, no
/// outside input), capturing stdout and stderr into files under `workDir`.
inline ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& workDir)
{
    std::filesystem::create_directories(workDir);
    const auto out = workDir / "stdout.txt";
    const auto err = workDir / "stderr.txt";
    std::string command = "'" + program + "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " > '" + out.string() + "' 2> '" + err.string() + "' < /dev/null";
    const int status = std::system(command.c_str());
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadWhole(out);
    result.err = ReadWhole(err);
    return result;
}

/// Runs the game binary with `arguments`, as `RunProgram` does.
inline ProcessResult RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workDir)
{
    return RunProgram(PB_PULPBLITZ_EXE, arguments, workDir);
}

/// The game started as a separate process by `StartGame`, not yet waited for.
struct RunningGame {
    pid_t pid = -1;
    std::filesystem::path out;
    std::filesystem::path err;
};

/// Starts the game binary with `arguments` (no shell between), stdout and stderr going to
/// files under `workDir`; `FinishGame` waits for it. The caller may signal `pid` meanwhile.
inline RunningGame StartGame(const std::vector<std::string>& arguments, const std::filesystem::path& workDir)
{
    std::filesystem::create_directories(workDir);
    RunningGame game{-1, workDir / "stdout.txt", workDir / "stderr.txt"};
    std::vector<std::string> words = {PB_PULPBLITZ_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    game.pid = ::fork();
    if (game.pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(game.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(game.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return game;
}

/// Whether the game has ended, without waiting for it or taking its exit status.
inline bool HasEnded(const RunningGame& game)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(game.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// Waits for a game `StartGame` started; the exit code is -1 when a signal ended it.
inline ProcessResult FinishGame(const RunningGame& game)
{
    ProcessResult result;
    int status = 0;
    pid_t waited = -1;
    do {
        waited = game.pid > 0 ? ::waitpid(game.pid, &status, 0) : -1;
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        return result;
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadWhole(game.out);
    result.err = ReadWhole(game.err);
    return result;
}

} // namespace Quillmont::Testing
