#pragma once

#include "engine/math/Math.h"

#include <algorithm>

namespace Quillmont::Engine {

/// An axis-aligned rectangle: `x`, `y` is its minimum (bottom-left) corner, `width` and
/// `height` its extent. Units are the caller's (window pixels, or a rect transform's units).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so a point on the window's last pixel row still hits a full-screen rect.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    /// The overlap with `other`; empty (zero size) when they do not overlap.
    [[nodiscard]] Rect Intersect(const Rect& other) const
    {
        const Vec2 lo = glm::max(Min(), other.Min());
        const Vec2 hi = glm::max(glm::min(Max(), other.Max()), lo);
        return MinMax(lo, hi);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Quillmont::Engine
