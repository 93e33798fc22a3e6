/*
 * Passes a bullet's damage to the character, then decides what becomes of the bullet. SetHit asks
 * whether the character lives both before and after the damage, and the two answers settle the
 * outcome. KillingHit wraps the same path for subclasses and reports whether the character went
 * from alive to dead within that call. A missing node or character leads to a fallback transform
 * or to the dead branch.
 */
#include "game/reactions/hits/HittableCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

void HittableCharacterItem::Visit(Engine::Archive& archive)
{
    archive.Field("transform", _transform);
    archive.Field("characterController", _characterController);
    archive.Field("hitEffectId", _hitEffectId);
    archive.Field("hitSoundId", _hitSoundId);
}

Engine::Transform& HittableCharacterItem::GetTransform() const
{
    if (Engine::SceneObject* node = _transform.Get()) {
        return node->GetTransform();
    }
    return Component::GetTransform();
}

Engine::Transform& HittableCharacterItem::GetTargetTransform() const
{
    if (BaseCharacterController* character = _characterController.Get()) {
        return character->GetMoveTransform();
    }
    return GetTransform();
}

void HittableCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (IsCharacterAlive()) {
        AddDamage(bulletItem);
    }
    // Only a survivor keeps a knife: one that killed falls out with the body's own reaction.
    if (IsCharacterAlive()) {
        // The early return matters: without it the switch-off below would also take the bullet
        // that has just been stuck in the character.
        if (auto* solid = dynamic_cast<ISolidBulletItem*>(&bulletItem)) {
            SetHit(*solid, shotInfo);
            return;
        }
    }
    bulletItem.SetActive(false, false);
}

void HittableCharacterItem::AddDamage(IBulletItem& bulletItem)
{
    BaseCharacterController* character = _characterController.Get();
    if (character == nullptr) {
        return;
    }
    float damage = bulletItem.GetDamage();
    // With 35 health left, a damage of -1 becomes 35, while a damage of 0 is passed on unchanged.
    if (damage < 0.0f) {
        damage = character->GetHealth();
    }
    character->AddDamage(damage);
}

void HittableCharacterItem::SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo)
{
    bulletItem.SetHitTarget(shotInfo);
}

BaseCharacterController* HittableCharacterItem::GetCharacterController() const
{
    return _characterController.Get();
}

void HittableCharacterItem::SetCharacterController(BaseCharacterController* characterController)
{
    _characterController = Engine::Ref<BaseCharacterController>(characterController);
}

bool HittableCharacterItem::KillingHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (!IsCharacterAlive()) {
        bulletItem.SetActive(false, false);
        return false;
    }
    // The qualified name bypasses virtual dispatch. A subclass that calls KillingHit from its own
    // SetHit would otherwise land in that override again and recurse without end.
    HittableCharacterItem::SetHit(bulletItem, shotInfo);
    return !IsCharacterAlive();
}

bool HittableCharacterItem::IsCharacterAlive() const
{
    const BaseCharacterController* character = _characterController.Get();
    // A missing character counts as dead, so callers that must tell the two apart also test
    // GetCharacterController.
    return character != nullptr && character->IsAlive();
}

} // namespace Quillmont::PulpBlitz::Game
