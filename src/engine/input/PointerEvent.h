#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace Quillmont::Engine {

/// What the one pointer did.
enum class EPointerAction : std::uint8_t { DOWN, MOVE, UP };

/// One change of the pointer, in the order it happened within the frame. Positions are window
/// pixels with the origin at the bottom-left.
struct PointerEvent {
    EPointerAction action = EPointerAction::MOVE;
    Vec2 pixel{0.0f};
};

} // namespace Quillmont::Engine
