#pragma once

#include "engine/math/Math.h"
#include "engine/mesh/Bounds.h"

#include <array>

namespace Quillmont::Engine {

/// The six planes of a camera's view volume, for culling boxes.
class Frustum {
public:
    Frustum() = default;
    /// Planes of the volume `viewProjection` maps into the clip cube (OpenGL convention).
    explicit Frustum(const Mat4& viewProjection);

    /// False only when `box` lies wholly outside one plane (may say true for some boxes
    /// just outside a corner).
    [[nodiscard]] bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes{};
};

} // namespace Quillmont::Engine
