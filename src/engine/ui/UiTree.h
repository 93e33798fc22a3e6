#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UiGeometry.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine {

class Canvas;
class Graphic;

/// One graphic as the UI sees it this moment: where it is, what it inherits from the groups
/// and masks above, and which canvas it draws with. Pointers are valid until the scene changes
/// (within the current call).
struct UiElement {
    Graphic* graphic = nullptr;
    /// The canvas the graphic is sorted with (its root, or a nested canvas that overrides
    /// sorting).
    Canvas* canvas = nullptr;
    UiGeometry geometry;
    /// Product of the canvas-group alphas above (0..1).
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    /// False for a mask's own graphic when the mask hides it.
    bool drawn = true;
    /// The mask clip in window pixels, when a mask is above.
    std::optional<Rect> clip;
};

/// Walks the enabled canvases: runs layout, and lists graphics back to front (the draw order;
/// pointer hits take the last one that contains the point). Main thread only.
class UiTree {
public:
    UiTree() = delete;

    /// Runs every enabled layout group (innermost first, then outermost first, so nested groups
    /// settle in one pass) and keeps scroll views' contents in range.
    static void ApplyLayout();
    /// The graphics of every drawing canvas, back to front: canvases by sorting order, graphics
    /// in hierarchy order.
    static void Collect(std::vector<UiElement>& out);
    /// The drawing canvases (roots, and nested canvases that override sorting) in draw order.
    static void DrawingCanvases(std::vector<Canvas*>& out);
};

} // namespace Quillmont::Engine
