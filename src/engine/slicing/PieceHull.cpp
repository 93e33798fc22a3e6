/*
 * Reduces a point cloud to a small convex hull in two stages. First it keeps the farthest point
 * along each of a fixed set of directions, then it hands those few survivors to Bullet's hull
 * computer. The cost of the first stage grows linearly with the input, while the second never sees
 * more than MAX_VERTICES points.
 */
#include "engine/slicing/PieceHull.h"

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

#include <array>
#include <limits>

namespace Quillmont::Engine {

namespace {

std::array<Vec3, PieceHull::MAX_VERTICES> MakeDirections()
{
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<Vec3, 12> corners{Vec3(-1, g, 0), Vec3(1, g, 0), Vec3(-1, -g, 0), Vec3(1, -g, 0), Vec3(0, -1, g),
        Vec3(0, 1, g), Vec3(0, -1, -g), Vec3(0, 1, -g), Vec3(g, 0, -1), Vec3(g, 0, 1), Vec3(-g, 0, -1), Vec3(-g, 0, 1)};
    std::array<Vec3, PieceHull::MAX_VERTICES> directions{};
    std::size_t count = 0;
    for (const Vec3& c : corners) {
        directions[count++] = glm::normalize(c);
    }
    // The midpoints of the 30 edges: corners exactly 2 apart.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Neighbouring corners are 2 apart and the next nearest pairs about 3.24, so the tolerance
        // only absorbs rounding. The 12 corners and 30 midpoints fill the array exactly; a test
        // that accepted more pairs would write past its end.
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            if (std::abs(glm::distance(corners[i], corners[j]) - 2.0f) < 1e-3f) {
                directions[count++] = glm::normalize(corners[i] + corners[j]);
            }
        }
    }
    return directions;
}

} // namespace

std::vector<Vec3> PieceHull::Build(std::span<const Vec3> points)
{
    // A function-local static is initialised once even when several threads arrive together.
    static const std::array<Vec3, MAX_VERTICES> directions = MakeDirections();
    std::array<float, MAX_VERTICES> best{};
    // Starting at zero would miss a piece lying wholly on the far side of the origin, where each
    // reach along some direction is negative.
    best.fill(std::numeric_limits<float>::lowest());
    std::array<std::size_t, MAX_VERTICES> extreme{};
    // An index of points.size() means no finite point was found; the loop that gathers the
    // survivors skips it.
    extreme.fill(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
        const Vec3& point = points[p];
        if (!IsFinite(point)) {
            continue;
        }
        for (std::size_t d = 0; d < MAX_VERTICES; ++d) {
            const float reach = glm::dot(point, directions[d]);
            if (reach > best[d]) {
                best[d] = reach;
                extreme[d] = p;
            }
        }
    }
    std::vector<float> coordinates;
    coordinates.reserve(MAX_VERTICES * 3);
    std::array<std::size_t, MAX_VERTICES> taken{};
    std::size_t takenCount = 0;
    // One point often wins several directions, so repeats are dropped by index. The eight corners
    // of an axis-aligned cube win all 42 directions between them, leaving 8 points.
    for (const std::size_t p : extreme) {
        if (p >= points.size() || std::find(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(takenCount), p) != taken.begin() + static_cast<std::ptrdiff_t>(takenCount)) {
            continue;
        }
        taken[takenCount++] = p;
        coordinates.insert(coordinates.end(), {points[p].x, points[p].y, points[p].z});
    }
    std::vector<Vec3> hull;
    // Fewer than four points cannot enclose a volume, so they are returned as they are.
    if (takenCount < 4) {
        for (std::size_t i = 0; i < takenCount; ++i) {
            hull.push_back(points[taken[i]]);
        }
        return hull;
    }
    btConvexHullComputer computer;
    computer.compute(coordinates.data(), 3 * sizeof(float), static_cast<int>(takenCount), 0.0f, 0.0f);
    hull.reserve(static_cast<std::size_t>(computer.vertices.size()));
    for (int i = 0; i < computer.vertices.size(); ++i) {
        const btVector3& v = computer.vertices[i];
        hull.emplace_back(v.x(), v.y(), v.z());
    }
    if (hull.empty()) {
        for (std::size_t i = 0; i < takenCount; ++i) {
            hull.push_back(points[taken[i]]);
        }
    }
    return hull;
}

} // namespace Quillmont::Engine
