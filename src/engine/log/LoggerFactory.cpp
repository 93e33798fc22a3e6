/*
 * Holds the strong reference to a core that its loggers watch weakly, so dropping it here cuts
 * them all off.
 */
#include "engine/log/LoggerFactory.h"

#include "engine/log/LoggerCore.h"

#include <utility>

namespace Quillmont::Engine {

LoggerFactory::LoggerFactory(ELogLevel minimumLevel, std::vector<std::unique_ptr<ILogOutput>> outputs)
    : _core(std::make_shared<LoggerCore>(minimumLevel, std::move(outputs)))
{
}

LoggerFactory::~LoggerFactory()
{
    Dispose();
}

Logger LoggerFactory::CreateLogger(std::string category) const
{
    // After `Dispose` this hands over an empty pointer.
    return Logger(std::move(category), _core);
}

ELogLevel LoggerFactory::MinimumLevel() const
{
    return _core ? _core->MinimumLevel() : ELogLevel::NONE;
}

void LoggerFactory::SetMinimumLevel(ELogLevel level)
{
    if (_core) {
        _core->SetMinimumLevel(level);
    }
}

void LoggerFactory::Dispose()
{
    if (_core) {
        // Must precede the reset, which leaves no core to close.
        _core->Close();
        _core.reset();
    }
}

} // namespace Quillmont::Engine
