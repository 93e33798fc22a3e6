/*
 * Hands out loggers from one shared factory that is built on demand and writes to the platform
 * log. A single mutex guards the factory and the global logger, so loggers can be requested from
 * several threads.
 */
#include "core/log/LogManager.h"

#include "engine/log/LoggerFactory.h"
#include "engine/log/PlatformLogOutput.h"
#include "engine/scene/Component.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Quillmont::Tools {
namespace {

struct State {
    std::mutex mutex;
    std::unique_ptr<Engine::LoggerFactory> loggerFactory;
    Engine::Logger globalLogger;
};

// The function-local static is built on first use, which lets other static initialisers log.
State& GetState()
{
    static State state;
    return state;
}

/// The factory, made now if this is the first use since start-up or the last `Dispose`.
Engine::LoggerFactory& Factory(State& state)
{
    // The caller must already hold the mutex. The global logger is made together with the factory,
    // so it exists whenever the factory does.
    if (!state.loggerFactory) {
        std::vector<std::unique_ptr<Engine::ILogOutput>> outputs;
        outputs.push_back(std::make_unique<Engine::PlatformLogOutput>());
        state.loggerFactory = std::make_unique<Engine::LoggerFactory>(LogManager::logLevel, std::move(outputs));
        state.globalLogger = state.loggerFactory->CreateLogger("Global");
    }
    return *state.loggerFactory;
}

} // namespace

Engine::Logger LogManager::Loggger()
{
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // Called for its side effect of filling `globalLogger`.
    Factory(state);
    return state.globalLogger;
}

Engine::Logger LogManager::GetLogger(std::string categoryName)
{
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return Factory(state).CreateLogger(std::move(categoryName));
}

Engine::Logger LogManager::GetLoggerOf(const std::type_info& type)
{
    // Takes no lock here, since `GetLogger` locks the non-recursive mutex itself.
    return GetLogger(Engine::UnqualifiedTypeName(type));
}

void LogManager::Dispose()
{
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (state.loggerFactory) {
        state.loggerFactory->Dispose();
        state.loggerFactory.reset();
    }
    // Drops the logger tied to the disposed factory; the next request builds both again.
    state.globalLogger = Engine::Logger();
}

} // namespace Quillmont::Tools
