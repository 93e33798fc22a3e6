/*
 * Converts between world, viewport and screen pixels for one camera, and builds the matrices for
 * drawing. The conversions rest on GetPixelRect, which scales the clamped viewport rectangle by
 * ScreenSize, and on the aspect ratio taken from it. Point conversions work in an eye space
 * looking along +Z, while ViewMatrix mirrors Z for OpenGL. Enabling and disabling register the
 * camera with the current renderer.
 */
#include "engine/render/Camera.h"

#include "engine/asset/Archive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmont::Engine {

namespace {

// Below this, a perspective depth would divide by (almost) zero.
constexpr float MinDepth = 1e-6f;

} // namespace

void ViewportRect::Visit(Archive& archive)
{
    archive.Field("x", x);
    archive.Field("y", y);
    archive.Field("width", width);
    archive.Field("height", height);
}

void Camera::Visit(Archive& archive)
{
    archive.Field("projection", _projection);
    archive.Field("fieldOfView", _fieldOfView);
    archive.Field("orthographicSize", _orthographicSize);
    archive.Field("nearClipPlane", _near);
    archive.Field("farClipPlane", _far);
    archive.Field("cullingMask", _cullingMask);
    archive.Field("depth", _depth);
    archive.Field("rect", _rect);
    archive.Field("clearFlags", _clear);
    archive.Field("backgroundColor", _background);
}

Camera::~Camera()
{
    if (Renderer* renderer = Renderer::TryCurrent(); _registryIndex >= 0 && renderer != nullptr) {
        renderer->RemoveCamera(*this);
    }
}

void Camera::OnEnable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->AddCamera(*this);
    }
}

void Camera::OnDisable()
{
    if (Renderer* renderer = Renderer::TryCurrent()) {
        renderer->RemoveCamera(*this);
    }
}

glm::ivec2 Camera::ScreenSize() const
{
    // Both sides must be positive for the fixed size to win; otherwise the renderer's surface
    // decides, then a constant size.
    if (_targetSize.x > 0 && _targetSize.y > 0) {
        return _targetSize;
    }
    if (Renderer* renderer = Renderer::TryCurrent()) {
        return renderer->ScreenSize();
    }
    return {450, 975};
}

PixelRect Camera::GetPixelRect() const
{
    const glm::ivec2 screen = ScreenSize();
    const float x0 = std::clamp(_rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(_rect.y, 0.0f, 1.0f);
    // The edges are clamped rather than the width, so a rectangle hanging off the screen is cut.
    // With x 0.75 and width 0.5 on a 400 pixel wide screen, the edges become 0.75 and 1, giving x
    // 300 and width 100.
    const float x1 = std::clamp(_rect.x + _rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(_rect.y + _rect.height, 0.0f, 1.0f);
    const auto w = static_cast<float>(screen.x);
    const auto h = static_cast<float>(screen.y);
    // A negative width or height collapses to zero here.
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

float Camera::Aspect() const
{
    const PixelRect rect = GetPixelRect();
    // An empty rectangle yields 1, which keeps the projection and point conversions from dividing
    // by zero.
    return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const
{
    const Transform& t = GetTransform();
    // Built from position and rotation only, so the object's scale does not distort the view.
    const Mat4 eyeToWorld = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our eye looks along +Z; OpenGL's looks along -Z, so mirror Z after the inverse.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(eyeToWorld);
}

Mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (Orthographic()) {
        const float h = _orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, _near, _far);
    }
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const
{
    const Transform& t = GetTransform();
    // Depth stays positive in front of the camera here, without the mirroring ViewMatrix applies.
    const Vec3 eye = glm::inverse(t.Rotation()) * (world - t.Position());
    const float aspect = Aspect();
    Vec2 ndc;
    if (Orthographic()) {
        ndc = {eye.x / (_orthographicSize * aspect), eye.y / _orthographicSize};
    } else {
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        float depth = eye.z;
        if (std::abs(depth) < MinDepth) {
            // The sign is kept, so points just behind the camera still project as behind it.
            depth = depth < 0.0f ? -MinDepth : MinDepth;
        }
        ndc = {eye.x / (depth * tanHalf * aspect), eye.y / (depth * tanHalf)};
    }
    // Maps -1..1 to 0..1. With a 90 degree field of view, a point 10 m ahead and 5 m up has ndc.y
    // 0.5 and lands at viewport y 0.75. The returned z is the true depth, not the adjusted
    // divisor.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, eye.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const
{
    const Transform& t = GetTransform();
    const Vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    const float aspect = Aspect();
    Vec3 eye;
    if (Orthographic()) {
        // Taking the larger of the two planes keeps the upper bound from falling below the lower,
        // which std::clamp requires.
        const float depth = std::clamp(viewport.z, _near, std::max(_near, _far));
        eye = {ndc.x * _orthographicSize * aspect, ndc.y * _orthographicSize, depth};
    } else {
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        const float depth = viewport.z;
        // Undoes the perspective divide: at 90 degrees, viewport y 0.75 and depth 10 give 5 m up
        // again. Depth 0 gives the camera's own position.
        eye = {ndc.x * tanHalf * aspect * depth, ndc.y * tanHalf * depth, depth};
    }
    return t.Position() + t.Rotation() * eye;
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const
{
    const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    const Transform& t = GetTransform();
    // Orthographic rays all run parallel to the view; perspective rays fan out from the camera's
    // position through the near plane point.
    Vec3 direction = Orthographic() ? t.Forward() : origin - t.Position();
    const float length = glm::length(direction);
    // A near plane at 0 puts the perspective origin on the camera, leaving no direction to
    // normalise, so the forward axis is used.
    direction = length > 0.0f ? direction / length : t.Forward();
    return {origin, direction};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const
{
    const PixelRect rect = GetPixelRect();
    // An empty rectangle divides by 1, so the result stays finite.
    const float w = rect.width > 0.0f ? rect.width : 1.0f;
    const float h = rect.height > 0.0f ? rect.height : 1.0f;
    return {(screen.x - rect.x) / w, (screen.y - rect.y) / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const
{
    const PixelRect rect = GetPixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

} // namespace Quillmont::Engine
