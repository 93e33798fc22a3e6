/*
 * Stateless vector and rotation helpers built on glm. The rotation builders give degenerate input
 * a defined result instead of dividing by zero. EulerToQuat and QuatToEuler rely on the same axis
 * order, so a change to one must be matched in the other.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace Quillmont::Engine {

bool ApproximatelyEqual(const Vec3& a, const Vec3& b)
{
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    if (glm::dot(forward, forward) < 1e-12f) {
        return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking straight along `up`: any right vector perpendicular to it will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat EulerToQuat(const Vec3& degrees)
{
    const Vec3 rad = glm::radians(degrees);
    const Quat qx = glm::angleAxis(rad.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(rad.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(rad.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which would leave the
    // half-open range.
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

Vec3 QuatToEuler(const Quat& rotation)
{
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // At x = ±90 degrees y and z turn about the same line, so only their combination can be
    // recovered: z stays 0 and y takes all of it.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat FromToRotation(const Vec3& from, const Vec3& to)
{
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-12f) {
        return Quat(1, 0, 0, 0);
    }
    const float cosine = glm::dot(from, to) / lengths;
    // Opposite vectors have almost no cross product to use as an axis, so this makes a half turn
    // about a perpendicular one.
    if (cosine < -0.999999f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), from);
        if (glm::dot(axis, axis) < 1e-12f) {
            axis = glm::cross(Vec3(0, 1, 0), from);
        }
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(from, to) / lengths;
    // (1 + cos, sin * axis) points along the half-angle quaternion: a 90-degree turn gives (1,
    // axis), normalised to 0.707 each.
    return glm::normalize(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta)
{
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

} // namespace Quillmont::Engine
