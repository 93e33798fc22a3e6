/*
 * Hands https addresses to the desktop through `xdg-open`. `Open` puts the address through
 * `IsSafeWebAddress`, builds an argument list and passes it to the launcher set with
 * `SetLauncher`, or to `SpawnDetached` when none is set. The launcher and the list of running
 * children are function-local statics without a lock, so calls belong on one thread.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace Quillmont::Engine {
namespace {

/// Starts `argv` with posix_spawnp: no shell, the arguments as they are. Openers that have
/// finished since the last call are reaped then, so none lingers as a zombie for long.
bool SpawnDetached(const std::vector<std::string>& argv)
{
    static std::vector<pid_t> running;
    // With WNOHANG, waitpid returns 0 only while the child still runs; a reaped pid or an error
    // (-1) drops the entry.
    std::erase_if(running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // posix_spawnp finds the end of the arguments by this null; the other pointers borrow the
    // strings in `argv`.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }
    running.push_back(pid);
    return true;
}

UrlOpener::Launcher& CurrentLauncher()
{
    static UrlOpener::Launcher launcher;
    return launcher;
}

} // namespace

bool UrlOpener::IsSafeWebAddress(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    const char first = url[scheme.size()];
    return printable && first != '/' && first != '?' && first != '#';
}

bool UrlOpener::Open(std::string_view url)
{
    if (!IsSafeWebAddress(url)) {
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", std::string(url)};
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(argv) : SpawnDetached(argv);
}

void UrlOpener::SetLauncher(Launcher launcher)
{
    CurrentLauncher() = std::move(launcher);
}

} // namespace Quillmont::Engine
