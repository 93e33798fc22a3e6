#pragma once

#include "engine/log/ELogLevel.h"
#include "engine/log/Logger.h"

#include <string>
#include <typeinfo>

namespace Quillmont::Tools {

/// The process-wide structured logger of the game. Its factory is made on first use, with
/// minimum level `logLevel` and one output, the platform log; `Loggger()` is its logger of
/// category "Global", through which the game's debug lines go. The application calls
/// `Dispose()` when it quits. Any thread.
class LogManager {
public:
    LogManager() = delete;

    /// The lowest level, so that every message passes.
    static constexpr Engine::ELogLevel logLevel = Engine::ELogLevel::TRACE;

    /// The global logger (category "Global").
    [[nodiscard]] static Engine::Logger Loggger();

    /// A new logger of `categoryName`.
    [[nodiscard]] static Engine::Logger GetLogger(std::string categoryName);

    /// A new logger whose category is `T`'s class name without namespaces.
    template <class T>
    [[nodiscard]] static Engine::Logger GetLogger()
    {
        return GetLoggerOf(typeid(T));
    }

    /// Disposes the factory: loggers handed out so far go silent. A later use makes a fresh
    /// factory, so lines written while the application tears down are still printed.
    static void Dispose();

private:
    static Engine::Logger GetLoggerOf(const std::type_info& type);
};

} // namespace Quillmont::Tools
