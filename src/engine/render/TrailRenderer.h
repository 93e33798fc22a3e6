#pragma once

#include "engine/math/Math.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/ColorGradient.h"

#include <vector>

namespace Quillmont::Engine {

/// A ribbon behind a moving object: it drops a point whenever the object has moved
/// `MinVertexDistance` and each point lives `Time` seconds (scaled). Drawn facing the camera,
/// its width and colour running from the head (newest) to the tail. `Clear` drops every
/// point, for pooled objects that jump to a new start.
class TrailRenderer : public BaseRenderer {
public:
    TrailRenderer()
        : BaseRenderer(ERendererKind::TRAIL)
    {
    }

    /// Seconds a point lives (default 0.5).
    [[nodiscard]] float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    /// Width in metres at the head and at the tail.
    [[nodiscard]] float StartWidth() const { return _startWidth; }
    void SetStartWidth(float metres) { _startWidth = metres; }
    [[nodiscard]] float EndWidth() const { return _endWidth; }
    void SetEndWidth(float metres) { _endWidth = metres; }
    /// Colour from the head (0) to the tail (1).
    [[nodiscard]] const ColorGradient& Colors() const { return _colors; }
    void SetColors(ColorGradient colors) { _colors = std::move(colors); }
    [[nodiscard]] float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float metres) { _minVertexDistance = metres; }
    /// While false, no new points are added (old ones still fade).
    [[nodiscard]] bool Emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }

    /// Forgets every point.
    void Clear() { _points.clear(); }
    [[nodiscard]] std::size_t PointCount() const { return _points.size(); }

    void LateUpdate() override;
    /// Content fields: those of `BaseRenderer`, time, startWidth, endWidth, colors,
    /// minVertexDistance, emitting.
    void Visit(Archive& archive) override;
    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;

private:
    struct Point {
        Vec3 position;
        float born;
    };

    float _time = 0.5f;
    float _startWidth = 0.1f;
    float _endWidth = 0.0f;
    ColorGradient _colors = ColorGradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    float _minVertexDistance = 0.05f;
    bool _emitting = true;
    float _clock = 0.0f;
    std::vector<Point> _points; // oldest first
};

} // namespace Quillmont::Engine
