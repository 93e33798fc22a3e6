/*
 * Switches components on and off and derives the readable class name from type information.
 * `SetEnabled` records the flag itself and leaves the running of hooks to the world.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillmont::Engine {

Transform& Component::GetTransform() const
{
    return _owner->GetTransform();
}

void Component::SetEnabled(bool value)
{
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    // The flag is already stored here, so a change made before `Awake` or on an inactive object is
    // kept without running a hook.
    if (_owner == nullptr || !_owner->ActiveInHierarchy() || !_awoken) {
        return;
    }
    if (value) {
        _owner->GetWorld().EnableComponent(*this);
    } else {
        _owner->GetWorld().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _owner != nullptr && _owner->ActiveInHierarchy();
}

std::string UnqualifiedTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keep what follows the last "::" outside angle brackets; template arguments keep their
    // namespaces ("AnalyticsController<Quillmont::X::Y>").
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // For "A::B<C::D>" the start moves to 3, the inner "::" is skipped at depth 1, and
            // "B<C::D>" is returned.
            start = i + 2;
        }
    }
    return name.substr(start);
}

} // namespace Quillmont::Engine
