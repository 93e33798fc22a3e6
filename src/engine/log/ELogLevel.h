#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// Severity of a structured log message, lowest first. `NONE` is only a minimum level: a
/// factory set to it lets nothing through.
enum class ELogLevel {
    TRACE = 0,
    DEBUG = 1,
    INFORMATION = 2,
    WARNING = 3,
    ERROR = 4,
    CRITICAL = 5,
    NONE = 6,
};

template <>
struct EnumTraits<ELogLevel> {
    static constexpr std::array entries{
        std::pair{ELogLevel::TRACE, std::string_view("Trace")},
        std::pair{ELogLevel::DEBUG, std::string_view("Debug")},
        std::pair{ELogLevel::INFORMATION, std::string_view("Information")},
        std::pair{ELogLevel::WARNING, std::string_view("Warning")},
        std::pair{ELogLevel::ERROR, std::string_view("Error")},
        std::pair{ELogLevel::CRITICAL, std::string_view("Critical")},
        std::pair{ELogLevel::NONE, std::string_view("None")},
    };
};

} // namespace Quillmont::Engine
