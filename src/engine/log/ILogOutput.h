#pragma once

#include "engine/log/ELogLevel.h"

#include <string_view>

namespace Quillmont::Engine {

/// Where a `LoggerFactory` writes the messages that pass its minimum level. Loggers may be
/// used from any thread, so an output must accept concurrent writes.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;

    /// Writes one formatted message. `category` is the logger's category; `message` is final.
    virtual void Write(ELogLevel level, std::string_view category, std::string_view message) = 0;
};

} // namespace Quillmont::Engine
