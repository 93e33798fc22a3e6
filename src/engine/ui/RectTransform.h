#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <optional>

namespace Quillmont::Engine {

class Camera;
class SceneObject;

/// Axis of a rect, for size changes and layout.
enum class EUiAxis : std::uint8_t { HORIZONTAL, VERTICAL };

template <>
struct EnumTraits<EUiAxis> {
    static constexpr std::array entries{
        std::pair{EUiAxis::HORIZONTAL, std::string_view("HORIZONTAL")}, std::pair{EUiAxis::VERTICAL, std::string_view("VERTICAL")}};
};

/// The layout rectangle of a UI node, placed inside its parent's rectangle. The anchors are
/// fractions of the parent rectangle (they may leave 0..1); where they meet (or the box they
/// span) plus `anchoredPosition` puts the pivot; `sizeDelta` is the size beyond the anchor
/// span; `pivot` is a fraction of the own rectangle. All lengths are in the parent's local
/// units (a canvas unit is `Canvas::ScaleFactor()` pixels, times the local scales of the
/// transforms in between). The transform's local scale (x, y) scales the node about its pivot;
/// its position and rotation are not used by the UI.
///
/// On a root canvas the rect is driven by the canvas (the whole window) and the fields are
/// ignored. A node without a rect transform takes its parent's rectangle. Main thread only.
class RectTransform : public Component {
public:
    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vec2 value) { _anchorMin = value; }
    void SetAnchorMax(Vec2 value) { _anchorMax = value; }
    /// Both anchors at once (a point when `min == max`).
    void SetAnchors(Vec2 min, Vec2 max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetAnchoredPosition(Vec2 value) { _anchoredPosition = value; }
    void SetSizeDelta(Vec2 value) { _sizeDelta = value; }
    void SetPivot(Vec2 value) { _pivot = value; }

    /// The rectangle in local units relative to the pivot: min = -pivot * size.
    [[nodiscard]] Rect GetRect() const { return Geometry().rect; }
    /// Width and height in local units.
    [[nodiscard]] Vec2 Size() const { return GetRect().Size(); }
    /// Sets the size along `axis` (local units) by changing `sizeDelta`, keeping the anchors.
    void SetSizeWithCurrentAnchors(EUiAxis axis, float size);

    /// Where the node is on screen now, worked out from the canvas down.
    [[nodiscard]] UiGeometry Geometry() const;
    /// The corners in window pixels: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec2, 4> GetWorldCorners() const;
    /// The rectangle in window pixels.
    [[nodiscard]] Rect PixelRect() const { return Geometry().PixelRect(); }
    /// The pivot in window pixels.
    [[nodiscard]] Vec2 WorldPosition() const { return Geometry().origin; }

    /// The point in this rect's local units (relative to the pivot) under `screenPoint`
    /// (window pixels, bottom-left origin). Screen-space canvases cover the window whatever
    /// their camera, so `camera` may be null; nothing when the node is scaled to zero.
    [[nodiscard]] std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera = nullptr) const;
    /// True when `screenPoint` lies on the rect (edges included).
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera = nullptr) const;

    /// Places a child inside a parent: the child's geometry from the parent's.
    [[nodiscard]] UiGeometry ChildGeometry(const UiGeometry& parent) const;

    /// Geometry of any UI node: root canvases cover the window, nodes with a rect transform
    /// are placed in their parent, others take their parent's. A node under no canvas is laid
    /// out in the window at one unit per pixel.
    [[nodiscard]] static UiGeometry GeometryOf(const SceneObject& node);

    void Visit(Archive& archive) override;

private:
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{100.0f};
    Vec2 _pivot{0.5f};
};

} // namespace Quillmont::Engine
