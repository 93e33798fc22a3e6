#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace Quillmont::Engine {

class RectTransform;
class UiQuadSink;

/// Something a canvas draws: the base of images and texts. Each object shows at most one
/// graphic (the first enabled one). `raycastTarget` makes it catch the pointer over its rect
/// whatever its colour, an invisible one included. Main thread only.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Only the alpha of the colour.
    void SetAlpha(float alpha) { _color.a = alpha; }

    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// The colour buttons and sliders multiply in to show their state (pressed, disabled).
    [[nodiscard]] Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Colour times tint, before group alpha.
    [[nodiscard]] Color DrawColor() const;

    [[nodiscard]] RectTransform* GetRectTransform() const;

    /// Writes this graphic's quads for the node at `sink.Geometry()`. Called while the UI
    /// builds its draw list, only for active and enabled graphics.
    virtual void Populate(UiQuadSink& sink) = 0;
    /// True when `pixel` (window pixels) falls on the graphic laid out at `geometry`; the
    /// whole rect by default.
    [[nodiscard]] virtual bool HitTest(const UiGeometry& geometry, Vec2 pixel) const;

    void Visit(Archive& archive) override;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

} // namespace Quillmont::Engine
