/*
 * Lets a blast push the box's body while the box is switched on; the blast's damage is left
 * unused, so health stays as it was.
 */
#include "game/weapons/items/BoxHittableItem.h"

#include "engine/physics/Rigidbody.h"

namespace Quillmont::PulpBlitz::Game {

void BoxHittableItem::Explosion(float force, const Engine::Vec3& position, float radius, float /*damage*/)
{
    if (!IsActive()) {
        return;
    }
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->AddExplosionForce(force, position, radius, 0.0f, Engine::EForceMode::FORCE);
    }
}

} // namespace Quillmont::PulpBlitz::Game
