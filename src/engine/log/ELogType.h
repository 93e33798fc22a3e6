#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// Kind of a platform log message. The numbers are stable (they travel with the log
/// notification to analytics), so new kinds go at the end.
enum class ELogType {
    ERROR = 0,
    ASSERT = 1,
    WARNING = 2,
    LOG = 3,
    EXCEPTION = 4,
};

/// Display names, in the capitalised form the analytics and log readers show
/// ("Error", "Assert", "Warning", "Log", "Exception").
template <>
struct EnumTraits<ELogType> {
    static constexpr std::array entries{
        std::pair{ELogType::ERROR, std::string_view("Error")},
        std::pair{ELogType::ASSERT, std::string_view("Assert")},
        std::pair{ELogType::WARNING, std::string_view("Warning")},
        std::pair{ELogType::LOG, std::string_view("Log")},
        std::pair{ELogType::EXCEPTION, std::string_view("Exception")},
    };
};

} // namespace Quillmont::Engine
