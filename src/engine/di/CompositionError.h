#pragma once

#include <stdexcept>
#include <string>

namespace Quillmont::Engine::Di {

/// A context could not be composed: a missing binding (naming the requesting and the missing
/// type), or a binding that could not be built. Raised while the context is composed.
class CompositionError : public std::runtime_error {
public:
    explicit CompositionError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Quillmont::Engine::Di
