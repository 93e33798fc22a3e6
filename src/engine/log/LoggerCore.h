#pragma once

#include "engine/log/ELogLevel.h"
#include "engine/log/FormatArgument.h"
#include "engine/log/ILogOutput.h"

#include <atomic>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// What a `LoggerFactory` shares with its loggers: the minimum level and the outputs. The
/// factory owns it; loggers only watch it, so they go silent once the factory is disposed.
/// Any thread.
class LoggerCore {
public:
    /// Takes the outputs; null entries are dropped.
    LoggerCore(ELogLevel minimumLevel, std::vector<std::unique_ptr<ILogOutput>> outputs);

    /// True when `level` is at or above the minimum (never for `NONE`, never once closed).
    [[nodiscard]] bool IsEnabled(ELogLevel level) const
    {
        return level != ELogLevel::NONE && !_closed.load(std::memory_order_acquire)
            && level >= _minimumLevel.load(std::memory_order_relaxed);
    }
    /// Drops every message from now on. Loggers busy on other threads keep the core itself
    /// alive while they write, so going away alone would not silence them.
    void Close() { _closed.store(true, std::memory_order_release); }
    /// Seen by every logger at once.
    void SetMinimumLevel(ELogLevel level) { _minimumLevel.store(level, std::memory_order_relaxed); }
    [[nodiscard]] ELogLevel MinimumLevel() const { return _minimumLevel.load(std::memory_order_relaxed); }

    /// Formats the message once and writes it to every output, in order; below the minimum
    /// level it does nothing.
    void Write(ELogLevel level, std::string_view category, std::string_view format,
        std::span<const FormatArgument> args) const;

private:
    std::atomic<ELogLevel> _minimumLevel;
    std::atomic<bool> _closed{false};
    std::vector<std::unique_ptr<ILogOutput>> _outputs;
};

} // namespace Quillmont::Engine
