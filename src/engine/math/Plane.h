#pragma once

#include "engine/math/Math.h"

#include <glm/geometric.hpp>

namespace Quillmont::Engine {

/// An infinite plane: the points p with dot(normal, p) + distance = 0, `normal` of unit length.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    /// The plane through `point` facing `inNormal` (normalised here; a zero normal gives +Y).
    Plane(const Vec3& inNormal, const Vec3& point)
    {
        const float length = glm::length(inNormal);
        normal = length > 0.0f ? inNormal / length : Vec3(0.0f, 1.0f, 0.0f);
        distance = -glm::dot(normal, point);
    }

    /// Signed distance of `point` from the plane, positive on the side the normal faces.
    [[nodiscard]] float GetDistanceToPoint(const Vec3& point) const { return glm::dot(normal, point) + distance; }
    [[nodiscard]] bool GetSide(const Vec3& point) const { return GetDistanceToPoint(point) > 0.0f; }
};

} // namespace Quillmont::Engine
