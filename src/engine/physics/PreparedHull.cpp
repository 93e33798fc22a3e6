#include "engine/physics/PreparedHull.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeChecks.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace Quillmont::Engine {

namespace {

// The hull is shrunk by this much and given it back as Bullet's collision margin, so the
// surface stays where the points are and collision detection keeps its margin.
constexpr btScalar HULL_MARGIN = 0.02f;
constexpr btScalar FLATNESS = 1e-4f;
constexpr btScalar SHRINK_CLAMP = 0.25f;

// True when the points span no volume.
bool IsFlat(const btAlignedObjectArray<btVector3>& points)
{
    if (points.size() < 4) {
        return true;
    }
    const btVector3& p0 = points[0];
    int far1 = 0;
    for (int i = 1; i < points.size(); ++i) {
        if (points[i].distance2(p0) > points[far1].distance2(p0)) {
            far1 = i;
        }
    }
    const btVector3 line = points[far1] - p0;
    int far2 = 0;
    btScalar best = 0;
    for (int i = 0; i < points.size(); ++i) {
        const btScalar d = line.cross(points[i] - p0).length2();
        if (d > best) {
            best = d;
            far2 = i;
        }
    }
    btVector3 normal = line.cross(points[far2] - p0);
    if (normal.length2() < FLATNESS * FLATNESS * FLATNESS * FLATNESS) {
        return true;
    }
    normal.normalize();
    for (int i = 0; i < points.size(); ++i) {
        if (std::abs(normal.dot(points[i] - p0)) > FLATNESS) {
            return false;
        }
    }
    return true;
}

// Moves every face of `hull` inwards by `margin`, at most `clamp` times the distance of the
// nearest face from the middle of the hull, and writes where its corners go to `out`. Returns
// the distance moved (0 when the hull has no faces). Bullet's hull computer can shrink too, but
// in exact arithmetic that costs ten times the hull itself; in floats this is a few dot products
// a corner. A corner where three faces meet moves exactly; where more meet, nearly flat as on a
// round piece, it takes the least-squares fit of their moved planes, held near its own place.
btScalar Shrink(const btConvexHullComputer& hull, btScalar margin, btScalar clamp, btAlignedObjectArray<btVector3>& out)
{
    const int vertexCount = hull.vertices.size();
    const int faceCount = hull.faces.size();
    if (vertexCount == 0 || faceCount == 0) {
        return 0;
    }
    btVector3 middle(0, 0, 0);
    for (int i = 0; i < vertexCount; ++i) {
        middle += hull.vertices[i];
    }
    middle /= static_cast<btScalar>(vertexCount);
    struct Fit {
        btMatrix3x3 normals{0, 0, 0, 0, 0, 0, 0, 0, 0};
        btVector3 pull{0, 0, 0};
    };
    btAlignedObjectArray<Fit> fits;
    fits.resize(vertexCount);
    btAlignedObjectArray<btVector3> faceNormals;
    faceNormals.resize(faceCount);
    btScalar nearest = std::numeric_limits<btScalar>::max();
    for (int f = 0; f < faceCount; ++f) {
        // Newell's normal of the face loop: sound for any planar polygon.
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        btVector3 normal(0, 0, 0);
        do {
            const btVector3& a = hull.vertices[edge->getSourceVertex()];
            const btVector3& b = hull.vertices[edge->getTargetVertex()];
            normal += a.cross(b);
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        if (normal.length2() <= SIMD_EPSILON * SIMD_EPSILON) {
            faceNormals[f].setZero();
            continue;
        }
        normal.normalize();
        faceNormals[f] = normal;
        nearest = std::min(nearest, normal.dot(hull.vertices[first->getSourceVertex()] - middle));
    }
    if (!(nearest > 0) || nearest == std::numeric_limits<btScalar>::max()) {
        return 0;
    }
    const btScalar amount = clamp > 0 ? std::min(margin, clamp * nearest) : margin;
    for (int f = 0; f < faceCount; ++f) {
        const btVector3& n = faceNormals[f];
        if (n.isZero()) {
            continue;
        }
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            Fit& fit = fits[edge->getSourceVertex()];
            fit.normals += btMatrix3x3(n.x() * n.x(), n.x() * n.y(), n.x() * n.z(), n.y() * n.x(), n.y() * n.y(), n.y() * n.z(),
                n.z() * n.x(), n.z() * n.y(), n.z() * n.z());
            fit.pull -= n * amount;
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
    }
    out.resize(vertexCount);
    // Keeps a corner among nearly parallel faces from sliding along them.
    const btScalar hold = 1e-3f;
    for (int i = 0; i < vertexCount; ++i) {
        const Fit& fit = fits[i];
        const btMatrix3x3 system = fit.normals + btMatrix3x3(hold, 0, 0, 0, hold, 0, 0, 0, hold);
        const btScalar determinant = system.determinant();
        const btVector3 offset = std::abs(determinant) > SIMD_EPSILON ? system.inverse() * fit.pull : btVector3(0, 0, 0);
        out[i] = hull.vertices[i] + offset;
    }
    return amount;
}

std::unique_ptr<btConvexHullShape> HullOf(const btAlignedObjectArray<btVector3>& points, btScalar margin)
{
    auto shape = std::make_unique<btConvexHullShape>(&points[0].x(), points.size(), static_cast<int>(sizeof(btVector3)));
    shape->setMargin(margin);
    return shape;
}

std::unique_ptr<btCollisionShape> BuildShape(std::span<const Vec3> vertices, const Vec3& scale, std::string_view owner)
{
    std::vector<float> coordinates;
    coordinates.reserve(vertices.size() * 3);
    for (const Vec3& vertex : vertices) {
        const Vec3 p = vertex * scale;
        if (PhysicsInternal::IsFinite(p)) {
            coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
        }
    }
    const int count = static_cast<int>(coordinates.size() / 3);
    if (count < static_cast<int>(vertices.size())) {
        spdlog::warn("MeshCollider on '{}': {} non-finite vertices dropped", owner, vertices.size() - static_cast<std::size_t>(count));
    }
    if (count == 0) {
        spdlog::error("MeshCollider on '{}': no usable vertices; the collider does nothing", owner);
        return nullptr;
    }
    constexpr int stride = 3 * sizeof(float);
    btConvexHullComputer hull;
    hull.compute(coordinates.data(), stride, count, 0, 0);
    if (IsFlat(hull.vertices)) {
        btVector3 min(coordinates[0], coordinates[1], coordinates[2]);
        btVector3 max = min;
        for (int i = 1; i < count; ++i) {
            const btVector3 p(coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]);
            min.setMin(p);
            max.setMax(p);
        }
        spdlog::warn("MeshCollider on '{}': the {} vertices span no volume; using their bounding box", owner, count);
        const btVector3 centre = (min + max) * 0.5f;
        btVector3 half = (max - min) * 0.5f;
        half.setMax(btVector3(PhysicsInternal::MIN_EXTENT, PhysicsInternal::MIN_EXTENT, PhysicsInternal::MIN_EXTENT) * 0.5f);
        btAlignedObjectArray<btVector3> corners;
        for (int i = 0; i < 8; ++i) {
            corners.push_back(centre + btVector3(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z()));
        }
        return HullOf(corners, 0.0005f);
    }
    btAlignedObjectArray<btVector3> shrunk;
    const btScalar shrinkage = Shrink(hull, HULL_MARGIN, SHRINK_CLAMP, shrunk);
    if (shrinkage > 0 && !IsFlat(shrunk)) {
        return HullOf(shrunk, shrinkage);
    }
    return HullOf(hull.vertices, 0.001f);
}

} // namespace

PreparedHull::PreparedHull() = default;
PreparedHull::~PreparedHull() = default;
PreparedHull::PreparedHull(PreparedHull&& other) noexcept = default;
PreparedHull& PreparedHull::operator=(PreparedHull&& other) noexcept = default;

PreparedHull PreparedHull::Build(std::span<const Vec3> vertices, const Vec3& scale, std::string_view owner)
{
    PreparedHull prepared;
    prepared._scale = scale;
    prepared._shape = BuildShape(vertices, scale, owner);
    return prepared;
}

} // namespace Quillmont::Engine
