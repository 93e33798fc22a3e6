#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillmont::Engine {

/// Where a graphic writes its quads while the draw list is built: turns local rects into window
/// pixels, multiplies the inherited group alpha into each colour, and cuts quads to the mask
/// clip (adjusting their texture coordinates), so that the renderer may draw them without
/// scissoring. Quads that end up invisible or empty are dropped.
class UiQuadSink {
public:
    UiQuadSink(std::vector<UiQuad>& out, const UiGeometry& geometry, float alpha, std::optional<Rect> clip,
        std::vector<std::shared_ptr<const void>>& keepAlive);

    [[nodiscard]] const UiGeometry& Geometry() const { return _geometry; }
    /// The inherited group alpha (0..1).
    [[nodiscard]] float Alpha() const { return _alpha; }

    /// A quad given in the node's local units.
    void AddLocal(const Rect& local, Vec2 uvMin, Vec2 uvMax, Color color, const UiImage* image);
    /// A quad given in window pixels.
    void AddPixels(const Rect& pixels, Vec2 uvMin, Vec2 uvMax, Color color, const UiImage* image);
    /// Keeps a texture alive until the next frame's list replaces this one.
    void Retain(std::shared_ptr<const void> owner);

private:
    std::vector<UiQuad>& _out;
    UiGeometry _geometry;
    float _alpha;
    std::optional<Rect> _clip;
    std::vector<std::shared_ptr<const void>>& _keepAlive;
};

} // namespace Quillmont::Engine
