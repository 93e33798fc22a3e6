/*
 * Forwards each logger call to the shared core, if that still exists.
 */
#include "engine/log/Logger.h"

#include "engine/log/LoggerCore.h"

#include <utility>

namespace Quillmont::Engine {

Logger::Logger(std::string category, std::weak_ptr<const LoggerCore> core)
    : _category(std::move(category))
    , _core(std::move(core))
{
}

bool Logger::IsEnabled(ELogLevel level) const
{
    const std::shared_ptr<const LoggerCore> core = _core.lock();
    return core && core->IsEnabled(level);
}

void Logger::Write(ELogLevel level, std::string_view format, std::span<const FormatArgument> args) const
{
    // Locked anew because the core may have gone since `IsEnabled`; the local pointer then keeps
    // it alive until the write returns.
    if (const std::shared_ptr<const LoggerCore> core = _core.lock()) {
        core->Write(level, _category, format, args);
    }
}

} // namespace Quillmont::Engine
