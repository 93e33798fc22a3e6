#pragma once

#include <string>

namespace Quillmont::Engine {

/// One problem found in content: the file, the JSON pointer of the field (RFC 6901, empty for
/// the whole file) and what is wrong. Content errors are collected and reported, never thrown.
struct ContentError {
    std::string file;
    std::string pointer;
    std::string reason;

    /// "content/Levels/L03.json: /stages/1/enemies/0/characterId: unknown id 299"; the pointer
    /// part is left out when it is empty.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const ContentError&, const ContentError&) = default;
};

} // namespace Quillmont::Engine
