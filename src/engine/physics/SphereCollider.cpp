/*
 * Builds a Bullet sphere from a radius and the object's scale; changing the radius marks the shape
 * dirty instead of altering the existing one.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/asset/Archive.h"
#include "engine/physics/internal/ShapeChecks.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    MarkShapeDirty();
}

void SphereCollider::Visit(Archive& archive)
{
    Collider::Visit(archive);
    float radius = _radius;
    archive.Field("radius", radius);
    if (archive.IsReading()) {
        if (!(radius > 0.0f) || !std::isfinite(radius)) {
            archive.ErrorAt("radius", "must be a positive length");
        }
        SetRadius(radius);
    }
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const
{
    // A sphere cannot be stretched, so the largest axis wins and mirroring is ignored: radius 0.5
    // at scale (1, -3, 2) gives 1.5.
    const Vec3 s = glm::abs(scale);
    const float radius = PhysicsInternal::CheckedExtent(_radius * std::max({s.x, s.y, s.z}), *this, "radius");
    return std::make_unique<btSphereShape>(radius);
}

} // namespace Quillmont::Engine
