#pragma once

#include <cstdint>

namespace Quillmont::Engine {

/// A set of layers (0..31), one bit per layer, as used by queries and the collision matrix.
using LayerMask = std::uint32_t;

/// Every layer: the default mask of every query.
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

/// The mask holding only `layer` (0..31); empty for a layer out of range.
constexpr LayerMask LayerBit(int layer)
{
    return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
}

} // namespace Quillmont::Engine
