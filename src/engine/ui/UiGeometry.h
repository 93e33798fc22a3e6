#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace Quillmont::Engine {

/// Where a UI node sits on screen: its local units map to window pixels by
/// `pixel = origin + local * scale` (no rotation: UI rects stay axis-aligned). `rect` is the
/// node's rectangle in its local units, relative to its pivot.
struct UiGeometry {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Rect rect;

    [[nodiscard]] Vec2 ToPixel(Vec2 local) const { return origin + local * scale; }
    /// The local point under `pixel`; nothing when the node is scaled to zero.
    [[nodiscard]] std::optional<Vec2> ToLocal(Vec2 pixel) const
    {
        if (scale.x == 0.0f || scale.y == 0.0f) {
            return std::nullopt;
        }
        return (pixel - origin) / scale;
    }
    /// `local` (a rect in local units) in window pixels; min/max are ordered even when the
    /// node is mirrored by a negative scale.
    [[nodiscard]] Rect ToPixelRect(const Rect& local) const
    {
        const Vec2 a = ToPixel(local.Min());
        const Vec2 b = ToPixel(local.Max());
        return Rect::MinMax(glm::min(a, b), glm::max(a, b));
    }
    [[nodiscard]] Rect PixelRect() const { return ToPixelRect(rect); }
};

} // namespace Quillmont::Engine
