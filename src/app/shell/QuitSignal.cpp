/*
 * Routes SIGINT and SIGTERM to one handler that only sets an atomic flag, which Requested polls
 * and nothing here clears again.
 */
#include "app/shell/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Quillmont::Project::Game {

namespace {
std::atomic<bool> g_requested{false};

extern "C" void OnQuitSignal(int)
{
    g_requested.store(true);
}
} // namespace

void QuitSignal::Install()
{
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested()
{
    return g_requested.load();
}

} // namespace Quillmont::Project::Game
