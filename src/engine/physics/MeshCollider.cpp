/*
 * Stores a point set and turns it into a Bullet shape on demand: changing the points marks the
 * shape dirty, and a hull built ahead waits beside them until the next shape request takes or
 * discards it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace Quillmont::Engine {

void MeshCollider::SetVertices(std::vector<Vec3> vertices)
{
    SetVertices(std::move(vertices), PreparedHull());
}

void MeshCollider::SetVertices(std::vector<Vec3> vertices, PreparedHull prepared)
{
    _vertices = std::move(vertices);
    _prepared = std::move(prepared);
    MarkShapeDirty();
}

void MeshCollider::Visit(Archive& archive)
{
    Collider::Visit(archive);
    // A copy, so that reading goes through SetVertices, which also replaces the old prepared hull
    // and marks the shape dirty.
    std::vector<Vec3> vertices = _vertices;
    archive.Field("vertices", vertices);
    if (archive.IsReading()) {
        SetVertices(std::move(vertices));
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const
{
    // A shape built ahead for this very scale is used once; any other scale builds afresh.
    PreparedHull prepared = std::move(_prepared);
    if (!prepared.Empty() && prepared.Scale() == scale) {
        return std::move(prepared._shape);
    }
    return PreparedHull::Build(_vertices, scale, Owner().Name())._shape;
}

} // namespace Quillmont::Engine
