/*
 * Filters a message by level, formats it and hands the text to the outputs.
 */
#include "engine/log/LoggerCore.h"

#include "engine/log/CompositeFormat.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

LoggerCore::LoggerCore(ELogLevel minimumLevel, std::vector<std::unique_ptr<ILogOutput>> outputs)
    : _minimumLevel(minimumLevel)
    , _outputs(std::move(outputs))
{
    // `Write` dereferences every entry unchecked, so nulls must go here.
    std::erase(_outputs, nullptr);
}

void LoggerCore::Write(ELogLevel level, std::string_view category, std::string_view format,
    std::span<const FormatArgument> args) const
{
    // Checked again because another thread may have raised the minimum since the logger's own
    // check.
    if (!IsEnabled(level)) {
        return;
    }
    const std::string message = FormatComposite(format, args);
    for (const std::unique_ptr<ILogOutput>& output : _outputs) {
        output->Write(level, category, message);
    }
}

} // namespace Quillmont::Engine
