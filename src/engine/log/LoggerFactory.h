#pragma once

#include "engine/log/ELogLevel.h"
#include "engine/log/ILogOutput.h"
#include "engine/log/Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class LoggerCore;

/// Makes `Logger`s that share one minimum level and one list of outputs. It owns both; its
/// loggers go silent when it is disposed or destroyed, and never dangle.
/// `CreateLogger`, `Dispose` and destruction: main thread (or otherwise one thread at a time);
/// the loggers themselves and the level: any thread.
class LoggerFactory {
public:
    /// `minimumLevel`: the least severe level written (default trace: everything passes).
    /// `outputs`: where passing messages go, in order (null entries are ignored).
    explicit LoggerFactory(ELogLevel minimumLevel = ELogLevel::TRACE,
        std::vector<std::unique_ptr<ILogOutput>> outputs = {});
    ~LoggerFactory();
    LoggerFactory(const LoggerFactory&) = delete;
    LoggerFactory& operator=(const LoggerFactory&) = delete;

    /// A logger of `category`; a silent one after `Dispose`.
    [[nodiscard]] Logger CreateLogger(std::string category) const;

    /// The current minimum level; `NONE` after `Dispose`.
    [[nodiscard]] ELogLevel MinimumLevel() const;
    /// Changes the minimum level for every logger of this factory, at once.
    void SetMinimumLevel(ELogLevel level);

    /// Every logger of this factory drops its messages from now on, on every thread; the
    /// outputs are released once no message is being written. A second call does nothing. A
    /// message being written on another thread at that moment still completes.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _core == nullptr; }

private:
    std::shared_ptr<LoggerCore> _core;
};

} // namespace Quillmont::Engine
