/*
 * Builds a convex Bullet shape from a cloud of vertices, so hollows in the mesh are filled.
 * CreateShape scales the points, drops non-finite ones and computes their hull. A hull with volume
 * is shrunk and given a matching margin, while a flat one is replaced by a thin box. Setting or
 * reading vertices only marks the shape dirty. CreateShape returns null when no point is usable.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/asset/Archive.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeChecks.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Quillmont::Engine {

namespace {

// The hull is shrunk by this much and given it back as Bullet's collision margin, so the
// surface stays where the points are and collision detection keeps its margin.
constexpr btScalar HULL_MARGIN = 0.02f;
constexpr btScalar FLATNESS = 1e-4f;

// True when the points span no volume.
bool IsFlat(const btAlignedObjectArray<btVector3>& points)
{
    // Fewer than four points cannot enclose a volume.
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
    // Finds the point farthest from the line through p0 and far1, as the cross product's length
    // grows with that distance.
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
    // The cross product is an area, so its squared length is a length to the fourth power, hence
    // four factors. Below this the points lie on one line or coincide.
    if (normal.length2() < FLATNESS * FLATNESS * FLATNESS * FLATNESS) {
        return true;
    }
    normal.normalize();
    for (int i = 0; i < points.size(); ++i) {
        // One point off the plane by more than FLATNESS is enough for a volume.
        if (std::abs(normal.dot(points[i] - p0)) > FLATNESS) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<btConvexHullShape> HullOf(const btAlignedObjectArray<btVector3>& points, btScalar margin)
{
    // The stride skips btVector3's fourth component. `points` must not be empty, which the callers
    // ensure.
    auto shape = std::make_unique<btConvexHullShape>(&points[0].x(), points.size(), static_cast<int>(sizeof(btVector3)));
    shape->setMargin(margin);
    return shape;
}

} // namespace

void MeshCollider::SetVertices(std::vector<Vec3> vertices)
{
    _vertices = std::move(vertices);
    MarkShapeDirty();
}

void MeshCollider::Visit(Archive& archive)
{
    Collider::Visit(archive);
    std::vector<Vec3> vertices = _vertices;
    archive.Field("vertices", vertices);
    if (archive.IsReading()) {
        SetVertices(std::move(vertices));
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const
{
    std::vector<float> coordinates;
    coordinates.reserve(_vertices.size() * 3);
    for (const Vec3& vertex : _vertices) {
        // Checked after scaling, so a product that overflows is dropped too.
        const Vec3 p = vertex * scale;
        if (PhysicsInternal::IsFinite(p)) {
            coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
        }
    }
    const int count = static_cast<int>(coordinates.size() / 3);
    if (count < static_cast<int>(_vertices.size())) {
        spdlog::warn("MeshCollider on '{}': {} non-finite vertices dropped", Owner().Name(), _vertices.size() - static_cast<std::size_t>(count));
    }
    if (count == 0) {
        spdlog::error("MeshCollider on '{}': no usable vertices; the collider does nothing", Owner().Name());
        return nullptr;
    }
    constexpr int stride = 3 * sizeof(float);
    btConvexHullComputer hull;
    // Computed without shrinking, so the flatness test sees the true extent.
    hull.compute(coordinates.data(), stride, count, 0, 0);
    if (IsFlat(hull.vertices)) {
        btVector3 min(coordinates[0], coordinates[1], coordinates[2]);
        btVector3 max = min;
        for (int i = 1; i < count; ++i) {
            const btVector3 p(coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]);
            min.setMin(p);
            max.setMax(p);
        }
        spdlog::warn("MeshCollider on '{}': the {} vertices span no volume; using their bounding box", Owner().Name(), count);
        const btVector3 centre = (min + max) * 0.5f;
        btVector3 half = (max - min) * 0.5f;
        // Gives a flat or single-point cloud a minimum thickness on each axis.
        half.setMax(btVector3(PhysicsInternal::MIN_EXTENT, PhysicsInternal::MIN_EXTENT, PhysicsInternal::MIN_EXTENT) * 0.5f);
        btAlignedObjectArray<btVector3> corners;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose the sign on X, Y and Z: i = 5 gives +X, -Y, +Z.
            corners.push_back(centre + btVector3(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z()));
        }
        return HullOf(corners, 0.0005f);
    }
    btConvexHullComputer shrunk;
    // The last argument caps the shrinking at a quarter of the hull's inner radius. With a radius
    // of 0.04 the hull shrinks by 0.01, not 0.02, so the returned amount is used as the margin.
    const btScalar shrinkage = shrunk.compute(coordinates.data(), stride, count, HULL_MARGIN, 0.25f);
    if (shrinkage > 0 && !IsFlat(shrunk.vertices)) {
        return HullOf(shrunk.vertices, shrinkage);
    }
    // Shrinking left nothing usable, so the full hull is kept, and its small margin adds only
    // slightly to the size.
    return HullOf(hull.vertices, 0.001f);
}

} // namespace Quillmont::Engine
