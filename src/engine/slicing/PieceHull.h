#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace Quillmont::Engine {

/// The collider outline of a cut piece: the piece's points reduced to at most
/// `MAX_VERTICES` hull corners, then Bullet's hull computer keeps the true corners among them.
/// 42 is the point count of an icosahedron with its edges halved: the extreme point along each
/// of its evenly spread directions hugs a round piece to within about 5% of its radius, while
/// a contact test (GJK walks the points for every support query) stays a few dozen dot
/// products, as cheap as a capsule against a box. Safe on any thread.
class PieceHull {
public:
    static constexpr std::size_t MAX_VERTICES = 42;

    /// The hull corners of `points` (non-finite points skipped); empty without points.
    [[nodiscard]] static std::vector<Vec3> Build(std::span<const Vec3> points);
};

} // namespace Quillmont::Engine
