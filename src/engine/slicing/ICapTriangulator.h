#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillmont::Engine {

/// Fills one cross-section of a cut: a polygon in the plane's 2D coordinates, given as an
/// outer loop that winds counter-clockwise (positive area) followed by the loops of its holes,
/// which wind clockwise. Loops are lists of indices into `points` and close implicitly; they
/// do not cross each other. Safe on any thread; one instance per thread.
class ICapTriangulator {
public:
    virtual ~ICapTriangulator() = default;

    /// Appends counter-clockwise triangles (three indices into `points` each) covering the
    /// polygon to `out`. Returns false, leaving `out` as it was, when it cannot.
    virtual bool Triangulate(std::span<const Vec2> points, std::span<const std::vector<std::uint32_t>> loops,
        std::vector<std::uint32_t>& out)
        = 0;
};

} // namespace Quillmont::Engine
