#pragma once

#include <cstdlib>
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

/// A fresh, empty folder under the system's temporary directory for this test.
inline std::filesystem::path FreshTempDir(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("pulpblitz-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace Quillmont::Testing
