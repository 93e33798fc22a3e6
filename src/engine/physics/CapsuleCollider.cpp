/*
 * Builds a Bullet capsule from a radius, a full height and an axis. The setters and loading mark
 * the shape stale, and CreateShape derives the scaled dimensions when the collider is next placed.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/asset/Archive.h"
#include "engine/physics/internal/ShapeChecks.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(ECapsuleDirection direction)
{
    _direction = direction;
    MarkShapeDirty();
}

void CapsuleCollider::Visit(Archive& archive)
{
    Collider::Visit(archive);
    float radius = _radius;
    float height = _height;
    ECapsuleDirection direction = _direction;
    archive.Field("radius", radius);
    archive.Field("height", height);
    archive.Field("direction", direction);
    if (archive.IsReading()) {
        if (!(radius > 0.0f) || !std::isfinite(radius)) {
            archive.ErrorAt("radius", "must be a positive length");
        }
        if (!(height >= 0.0f) || !std::isfinite(height)) {
            archive.ErrorAt("height", "must be zero or a positive length");
        }
        // Radius and height are stored directly because SetDirection marks the shape dirty once
        // for all three fields.
        _radius = radius;
        _height = height;
        SetDirection(direction);
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const
{
    const Vec3 s = glm::abs(scale);
    // The enumerators run 0, 1, 2, so the direction doubles as a vector index; for Y_AXIS (1) the
    // cross axes below are 2 and 0.
    const int axis = static_cast<int>(_direction);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = PhysicsInternal::CheckedExtent(_radius * across, *this, "radius");
    const float height = std::isfinite(_height * along) ? _height * along : 0.0f;
    // Bullet's capsule height leaves out the round ends. The defaults at scale 1 give 2 - 2 * 0.5
    // = 1; a height of 0.6 would give -0.4, which is clamped to 0 and leaves a ball.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (_direction) {
    case ECapsuleDirection::X_AXIS:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case ECapsuleDirection::Z_AXIS:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case ECapsuleDirection::Y_AXIS:
        break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

} // namespace Quillmont::Engine
