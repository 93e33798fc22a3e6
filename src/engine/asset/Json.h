#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Quillmont::Engine {

/// Parsed content JSON. Objects keep their authored key order, so a dictionary such as a
/// catalogue reads back in the order it was written.
using Json = nlohmann::ordered_json;

/// What the JSON reader says went wrong, for people: its messages start with a tag such as
/// "[json.exception.parse_error.101] ", which is cut off.
inline std::string JsonErrorMessage(const nlohmann::json::exception& error)
{
    std::string message = error.what();
    if (message.starts_with("[json.exception.")) {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) {
            message.erase(0, end + 2);
        }
    }
    return message;
}

} // namespace Quillmont::Engine
