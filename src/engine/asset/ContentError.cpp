/*
 * Joins a content error into one printable line and escapes keys for its JSON pointer.
 */
#include "engine/asset/ContentError.h"

namespace Quillmont::Engine {

std::string ContentError::ToString() const
{
    if (pointer.empty()) {
        return file + ": " + reason;
    }
    return file + ": " + pointer + ": " + reason;
}

void AppendPointerToken(std::string& pointer, std::string_view token)
{
    pointer.push_back('/');
    // The token "a/b~c" is appended as "/a~1b~0c", so a slash inside a key adds no step.
    for (const char c : token) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer.push_back(c);
        }
    }
}

} // namespace Quillmont::Engine
