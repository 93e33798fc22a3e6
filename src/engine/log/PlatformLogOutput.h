#pragma once

#include "engine/log/ELogType.h"
#include "engine/log/ILogOutput.h"

namespace Quillmont::Engine {

/// Writes structured log messages to `PlatformLog`, text unchanged (the category is not
/// printed): trace, debug and information as LOG, warning as WARNING, error and critical as
/// ERROR. Any thread.
class PlatformLogOutput final : public ILogOutput {
public:
    /// Logs `message` as its `TypeFor(level)`; `category` is ignored.
    void Write(ELogLevel level, std::string_view category, std::string_view message) override;

    /// The platform log type a message of `level` is written with.
    [[nodiscard]] static ELogType TypeFor(ELogLevel level);
};

} // namespace Quillmont::Engine
