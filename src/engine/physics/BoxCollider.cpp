/*
 * Turns a local box size into a Bullet box: changes and loaded values go through SetSize, which
 * marks the shape stale, and CreateShape later applies the scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/asset/Archive.h"
#include "engine/physics/internal/ShapeChecks.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

namespace Quillmont::Engine {

void BoxCollider::SetSize(const Vec3& size)
{
    _size = size;
    MarkShapeDirty();
}

void BoxCollider::Visit(Archive& archive)
{
    Collider::Visit(archive);
    Vec3 size = _size;
    archive.Field("size", size);
    if (archive.IsReading()) {
        // Comparing with `!(x > 0)` also catches NaN, and the sum check catches infinite edges.
        if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f) || !std::isfinite(size.x + size.y + size.z)) {
            archive.ErrorAt("size", "every edge must be a positive length");
        }
        SetSize(size);
    }
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const
{
    // A mirrored scale still gives positive edges: size (1, 2, 1) at scale (-2, 1, 1) becomes (2,
    // 2, 1), so the half extents Bullet takes are (1, 1, 0.5).
    const Vec3 size = glm::abs(_size * scale);
    using PhysicsInternal::CheckedExtent;
    const btVector3 half(CheckedExtent(size.x, *this, "size.x") * 0.5f, CheckedExtent(size.y, *this, "size.y") * 0.5f,
        CheckedExtent(size.z, *this, "size.z") * 0.5f);
    return std::make_unique<btBoxShape>(half);
}

} // namespace Quillmont::Engine
