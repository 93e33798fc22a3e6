#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/scene/SceneObject.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quillmont::PulpBlitz::Game {

/// The muscle a ray-cast hit struck: the collision receiver on the rigid body its collider is
/// attached to, or nullptr when that body is no muscle.
inline Engine::MuscleCollisionReceiver* FindMuscleReceiver(const Engine::RaycastHit& hit)
{
    const Engine::Collider* collider = hit.collider.Get();
    Engine::Rigidbody* body = collider != nullptr ? collider->AttachedRigidbody() : hit.rigidbody.Get();
    return body != nullptr ? body->Owner().GetComponent<Engine::MuscleCollisionReceiver>() : nullptr;
}

/// The ray a hit pushes along: from the hit point in the shot's direction, of unit length (zero
/// for a shot without a usable direction).
inline Engine::Ray ForceRayOf(const Engine::RaycastHit& hit, const Engine::Ray& hitRay)
{
    Engine::Ray forceRay;
    forceRay.origin = hit.point;
    const float length = glm::length(hitRay.direction);
    forceRay.direction = length > 0.0f && std::isfinite(length) ? hitRay.direction / length : Engine::Vec3(0.0f);
    return forceRay;
}

} // namespace Quillmont::PulpBlitz::Game
