#pragma once

#include "engine/render/VectorShape.h"

#include <cstdint>
#include <vector>

namespace Quillmont::Engine {

/// Turns vector sprites into anti-aliased RGBA8 pixels. Coverage comes from the signed
/// distance of each pixel centre to the shape, so edges are smooth over one pixel.
class VectorRasterizer {
public:
    /// `sprite` as RGBA8 (straight alpha), rows bottom to top, transparent where no shape is.
    [[nodiscard]] static std::vector<std::uint8_t> Rasterize(const VectorSprite& sprite);

    /// What drawing `sprite` costs: the pixels of each shape's box inside the picture, each
    /// counted once per point that a polygon or line measures against (other shapes: once).
    [[nodiscard]] static double DrawCost(const VectorSprite& sprite);

    /// Signed distance in pixels from `point` to the outline of `shape` (negative inside; for
    /// lines, the distance to the polyline).
    [[nodiscard]] static float SignedDistance(const VectorShape& shape, const Vec2& point);
};

} // namespace Quillmont::Engine
