#pragma once

#include <string_view>

namespace Quillmont::Engine {
class Collider;
}

namespace Quillmont::Engine::PhysicsInternal {

/// Smallest size (metres) a shape dimension is given when its fields come out smaller.
inline constexpr float MIN_EXTENT = 0.001f;

/// `value` when it is a positive finite size, else `MIN_EXTENT` after a log line naming the
/// collider and the field.
float CheckedExtent(float value, const Collider& collider, std::string_view field);

} // namespace Quillmont::Engine::PhysicsInternal
