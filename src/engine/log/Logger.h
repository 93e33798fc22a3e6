#pragma once

#include "engine/log/ELogLevel.h"
#include "engine/log/FormatArgument.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

class LoggerCore;

/// A named channel of structured log messages, made by a `LoggerFactory`. Each call takes a
/// composite format and typed arguments, `logger.Debug("levelIndex = {0}", index)`; see
/// `FormatComposite` and `FormatArgument` for how they read. A message below the factory's
/// minimum level is dropped before any formatting. A default-made logger, or one whose factory
/// was disposed, drops everything. Cheap to copy; any thread.
class Logger {
public:
    /// A logger that belongs to no factory and drops everything.
    Logger() = default;

    /// The name given at creation ("Global", a class name); it is not part of the output.
    [[nodiscard]] const std::string& Category() const { return _category; }

    /// True when a message of `level` would be written now.
    [[nodiscard]] bool IsEnabled(ELogLevel level) const;

    /// Writes `format` filled with `args` at `level`, when that level is enabled.
    template <class... Args>
    void Log(ELogLevel level, std::string_view format, const Args&... args) const
    {
        if (!IsEnabled(level)) {
            return;
        }
        const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(args)...};
        Write(level, format, list);
    }

    /// `Log` at trace level.
    template <class... Args>
    void Trace(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::TRACE, format, args...);
    }
    /// `Log` at debug level.
    template <class... Args>
    void Debug(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::DEBUG, format, args...);
    }
    /// `Log` at information level.
    template <class... Args>
    void Information(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::INFORMATION, format, args...);
    }
    /// `Log` at warning level.
    template <class... Args>
    void Warning(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::WARNING, format, args...);
    }
    /// `Log` at error level.
    template <class... Args>
    void Error(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::ERROR, format, args...);
    }
    /// `Log` at critical level.
    template <class... Args>
    void Critical(std::string_view format, const Args&... args) const
    {
        Log(ELogLevel::CRITICAL, format, args...);
    }

private:
    friend class LoggerFactory;
    Logger(std::string category, std::weak_ptr<const LoggerCore> core);

    void Write(ELogLevel level, std::string_view format, std::span<const FormatArgument> args) const;

    std::string _category;
    std::weak_ptr<const LoggerCore> _core;
};

} // namespace Quillmont::Engine
