#pragma once

#include "engine/math/Math.h"

namespace Quillmont::Engine {

/// An axis-aligned box given by centre and half-size (metres, in whatever space its owner says).
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    [[nodiscard]] static Bounds FromMinMax(const Vec3& min, const Vec3& max)
    {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }

    /// Grows the box to hold `point`.
    void Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    /// Grows the box to hold `other`.
    void Encapsulate(const Bounds& other)
    {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    [[nodiscard]] bool Contains(const Vec3& point) const
    {
        const Vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// The axis-aligned box around this box moved by `matrix` (a box in world space from one
    /// in local space).
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const
    {
        const Vec3 c = Vec3(matrix * Vec4(center, 1.0f));
        const glm::mat3 m(matrix);
        const glm::mat3 a(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
        return {c, a * extents};
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Quillmont::Engine
