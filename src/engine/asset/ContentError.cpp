#include "engine/asset/ContentError.h"

namespace Quillmont::Engine {

std::string ContentError::ToString() const
{
    if (pointer.empty()) {
        return file + ": " + reason;
    }
    return file + ": " + pointer + ": " + reason;
}

} // namespace Quillmont::Engine
