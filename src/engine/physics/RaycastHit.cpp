/*
 * Finds the scene node behind a query hit, preferring the body's node over the collider's, so a
 * compound's parts all report one node.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Engine {

Transform* RaycastHit::HitTransform() const
{
    if (Rigidbody* body = rigidbody.Get()) {
        return &body->GetTransform();
    }
    Collider* hitCollider = collider.Get();
    return hitCollider != nullptr ? &hitCollider->GetTransform() : nullptr;
}

} // namespace Quillmont::Engine
