#pragma once

#include <string>
#include <string_view>

namespace Quillmont::Engine {

class Object;

/// Turns reference strings of content ("Body/Head", "Body#Rigidbody") into live objects and
/// back. An instantiation supplies one per template scope; configuration assets have none.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;

    /// The object or component `path` names, or nullptr with `reason` saying why. Never
    /// called with an empty path (that is "none").
    [[nodiscard]] virtual Object* Resolve(std::string_view path, std::string& reason) const = 0;
    /// The string that names `target`, or empty when this scope cannot name it.
    [[nodiscard]] virtual std::string PathOf(const Object& target) const = 0;
};

} // namespace Quillmont::Engine
