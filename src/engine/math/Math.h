#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Quillmont::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA, each channel 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

/// A ray with a unit direction.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// No component is NaN or infinite.
inline bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// No component is NaN or infinite (the rotation may still be unnormalised, even zero).
inline bool IsFinite(const Quat& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// Approximate vector equality: |a - b|^2 < 1e-10.
bool ApproximatelyEqual(const Vec3& a, const Vec3& b);

/// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
/// A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));
/// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat EulerToQuat(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of the rotation (inverse of `EulerToQuat`).
Vec3 QuatToEuler(const Quat& rotation);
/// Shortest-arc rotation turning `from` into `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Steps `current` towards `target` along the straight line by at most `maxDelta`.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);

} // namespace Quillmont::Engine
