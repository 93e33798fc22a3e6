/*
 * Applies a blast to a character in two steps: damage first, then a push on the rigidbody if that
 * damage killed. Both targets are references filled from content or by the setters, and either may
 * be empty.
 */
#include "game/reactions/hits/ExplosibleCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/base/BaseCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

void ExplosibleCharacterItem::Visit(Engine::Archive& archive)
{
    archive.Field("characterController", _characterController);
    archive.Field("rigidbody", _rigidbody);
}

void ExplosibleCharacterItem::Explosion(float force, const Engine::Vec3& position, float radius, float damage)
{
    BaseCharacterController* character = _characterController.Get();
    // Written so that a damage that is not a number counts as none.
    if (!(damage > 0.0f) || character == nullptr || !character->IsAlive()) {
        return;
    }
    // The living check above and the one below bracket this call, so the push happens only on the
    // blast that kills; later blasts on the dead body return early.
    character->AddDamage(damage);
    if (!character->IsAlive()) {
        HitForce(force, position, radius);
    }
}

void ExplosibleCharacterItem::HitForce(float force, const Engine::Vec3& position, float radius)
{
    // Without a body the character still takes damage and can die, but nothing is thrown.
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->AddExplosionForce(force, position, radius);
    }
}

BaseCharacterController* ExplosibleCharacterItem::GetCharacterController() const
{
    return _characterController.Get();
}

void ExplosibleCharacterItem::SetCharacterController(BaseCharacterController* characterController)
{
    _characterController = Engine::Ref<BaseCharacterController>(characterController);
}

void ExplosibleCharacterItem::SetRigidbody(Engine::Rigidbody* rigidbody)
{
    _rigidbody = Engine::Ref<Engine::Rigidbody>(rigidbody);
}

} // namespace Quillmont::PulpBlitz::Game
