#include "engine/render/Frustum.h"

namespace Quillmont::Engine {

Frustum::Frustum(const Mat4& m)
{
    // Rows of the matrix; glm stores columns, so row i is (m[0][i], m[1][i], m[2][i], m[3][i]).
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0);
    const Vec4 r1 = row(1);
    const Vec4 r2 = row(2);
    const Vec4 r3 = row(3);
    _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& plane : _planes) {
        const float length = glm::length(Vec3(plane));
        if (length > 0.0f) {
            plane /= length;
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const
{
    for (const Vec4& plane : _planes) {
        const Vec3 n(plane);
        // Distance of the box corner furthest along the plane's inward normal.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + plane.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace Quillmont::Engine
