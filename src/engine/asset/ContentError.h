#pragma once

#include <string>
#include <string_view>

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

/// Appends `token` to `pointer` as one JSON pointer step: "/" then the token with '~' written
/// "~0" and '/' written "~1".
void AppendPointerToken(std::string& pointer, std::string_view token);

} // namespace Quillmont::Engine
