#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

#include <span>

namespace Quillmont::Engine {

class Collider;
class Rigidbody;

/// One point where two colliders touch.
struct ContactPoint {
    /// World position of the contact, metres.
    Vec3 point{0.0f};
    /// Unit world normal pointing from the other collider towards the receiver.
    Vec3 normal{0.0f};
    /// Distance between the surfaces at that point; negative while they interpenetrate.
    float separation = 0.0f;
};

/// What `Component::OnCollisionEnter` receives: the other side of a new solid contact.
/// `contacts` is valid only during the callback; copy what must be kept.
struct Collision {
    /// The other collider.
    Ref<Collider> collider;
    /// The body the other collider moves with; absent when it is static.
    Ref<Rigidbody> rigidbody;
    /// Up to four points of the contact, normals oriented towards the receiver.
    std::span<const ContactPoint> contacts;
};

} // namespace Quillmont::Engine
