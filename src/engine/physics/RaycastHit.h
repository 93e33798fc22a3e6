#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

namespace Quillmont::Engine {

class Collider;
class Rigidbody;
class Transform;

/// One result of a ray or sphere query. Holds handles, so it may be kept past the frame; the
/// fields are plain values the caller may overwrite.
struct RaycastHit {
    /// The collider that was hit.
    Ref<Collider> collider;
    /// The body the collider moves with; absent for static colliders.
    Ref<Rigidbody> rigidbody;
    /// World point of contact; zero for a sphere that already overlapped at its start.
    Vec3 point{0.0f};
    /// World surface normal at the contact; the opposite of the sweep direction for a start
    /// overlap.
    Vec3 normal{0.0f};
    /// Metres travelled along the query direction to the contact; 0 for start overlaps.
    float distance = 0.0f;

    /// The node that was hit: the attached body's node, else the collider's. nullptr once the
    /// collider is gone.
    [[nodiscard]] Transform* HitTransform() const;
};

} // namespace Quillmont::Engine
