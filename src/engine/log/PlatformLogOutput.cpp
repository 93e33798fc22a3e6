/*
 * Forwards each structured message to the platform log with a type chosen by a stateless switch,
 * so calls need no particular order.
 */
#include "engine/log/PlatformLogOutput.h"

#include "engine/log/PlatformLog.h"

namespace Quillmont::Engine {

void PlatformLogOutput::Write(ELogLevel level, std::string_view /*category*/, std::string_view message)
{
    PlatformLog::Log(TypeFor(level), message);
}

ELogType PlatformLogOutput::TypeFor(ELogLevel level)
{
    switch (level) {
    case ELogLevel::WARNING:
        return ELogType::WARNING;
    case ELogLevel::ERROR:
    case ELogLevel::CRITICAL:
        return ELogType::ERROR;
    case ELogLevel::TRACE:
    case ELogLevel::DEBUG:
    case ELogLevel::INFORMATION:
    case ELogLevel::NONE:
        // NONE is not filtered out: it ends up as LOG too.
        break;
    }
    return ELogType::LOG;
}

} // namespace Quillmont::Engine
