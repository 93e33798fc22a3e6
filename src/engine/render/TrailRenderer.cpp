/*
 * Keeps a queue of timestamped positions behind a moving object and turns it into a camera-facing
 * strip of triangles. LateUpdate advances the trail's own clock, drops aged points from the front
 * and appends the current position at the back. Collect reads the same queue and clock to build
 * two triangles per segment. Points are appended in clock order, and the expiry search depends on
 * that.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/BuiltinAssets.h"
#include "engine/render/RenderArchive.h"
#include "engine/render/RenderCollector.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Quillmont::Engine {

void TrailRenderer::LateUpdate()
{
    _clock += Time::Current().DeltaTime();
    // Stops at the first point still young enough, so everything before it has expired. If none
    // qualifies, the search returns the end and the whole queue goes.
    const auto expired = std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return _clock - p.born < _time; });
    _points.erase(_points.begin(), expired);
    // Expiry has already run, so a trail that stopped emitting still shrinks away.
    if (!_emitting) {
        return;
    }
    const Vec3 head = GetTransform().Position();
    if (_points.empty() || glm::distance(_points.back().position, head) >= _minVertexDistance) {
        _points.push_back({head, _clock});
    }
}

void TrailRenderer::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    archive.Field("time", _time);
    archive.Field("startWidth", _startWidth);
    archive.Field("endWidth", _endWidth);
    archive.Field("colors", _colors);
    archive.Field("minVertexDistance", _minVertexDistance);
    archive.Field("emitting", _emitting);
}

Bounds TrailRenderer::WorldBounds() const
{
    if (_points.empty()) {
        return {GetTransform().Position(), Vec3(0.0f)};
    }
    Bounds box{_points.front().position, Vec3(0.0f)};
    for (const Point& p : _points) {
        box.Encapsulate(p.position);
    }
    box.Encapsulate(GetTransform().Position());
    box.extents += Vec3(std::max(_startWidth, _endWidth));
    return box;
}

void TrailRenderer::Collect(RenderCollector& collector)
{
    // The live head joins the last dropped point, so the ribbon never lags the object.
    const Vec3 head = GetTransform().Position();
    const std::size_t dropped = _points.size();
    // A head lying on the last point is left out, as it would add a segment without length.
    const bool headMoved = dropped > 0 && glm::distance(_points.back().position, head) > 1e-5f;
    const std::size_t count = dropped + (headMoved ? 1 : 0);
    if (count < 2) {
        return;
    }
    auto position = [&](std::size_t i) { return i < dropped ? _points[i].position : head; };
    // Runs from 0 for a new point to 1 at expiry: with a `_time` of 0.5, a point born 0.25 seconds
    // ago gives 0.5. The lower limit on `_time` prevents division by zero.
    auto age = [&](std::size_t i) { return i < dropped ? std::clamp((_clock - _points[i].born) / std::max(_time, 1e-4f), 0.0f, 1.0f) : 0.0f; };

    const CameraState& camera = collector.Camera();
    const Material& material = MaterialOf(collector, 0, collector.Builtins().DefaultTrail());
    // Four points make three segments, so 18 vertices.
    auto vertices = collector.AddDynamic((count - 1) * 6, material, nullptr, WorldBounds().center);
    std::size_t out = 0;
    Vec3 previousLeft(0.0f);
    Vec3 previousRight(0.0f);
    Color previousColor;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 p = position(i);
        // The direction spans both neighbours, which smooths corners; at the ends the point itself
        // stands in for the missing neighbour. The tiny offset keeps coinciding neighbours from
        // normalizing a zero vector.
        const Vec3 along = glm::normalize(position(std::min(i + 1, count - 1)) - position(i > 0 ? i - 1 : 0) + Vec3(1e-9f));
        const Vec3 toCamera = camera.orthographic ? -camera.forward : camera.position - p;
        Vec3 side = glm::cross(along, toCamera);
        const float length = glm::length(side);
        // The cross product vanishes where the trail runs straight at the camera, so the camera's
        // right axis takes over.
        side = length > 1e-6f ? side / length : camera.right;
        const float t = age(i);
        const float halfWidth = 0.5f * (_startWidth + (_endWidth - _startWidth) * t);
        const Vec3 left = p - side * halfWidth;
        const Vec3 right = p + side * halfWidth;
        const Color color = _colors.Evaluate(t);
        if (i > 0) {
            const float v0 = static_cast<float>(i - 1) / static_cast<float>(count - 1);
            const float v1 = static_cast<float>(i) / static_cast<float>(count - 1);
            vertices[out++] = {previousLeft, {0, v0}, previousColor};
            vertices[out++] = {left, {0, v1}, color};
            vertices[out++] = {right, {1, v1}, color};
            vertices[out++] = {previousLeft, {0, v0}, previousColor};
            vertices[out++] = {right, {1, v1}, color};
            vertices[out++] = {previousRight, {1, v0}, previousColor};
        }
        previousLeft = left;
        previousRight = right;
        previousColor = color;
    }
}

} // namespace Quillmont::Engine
