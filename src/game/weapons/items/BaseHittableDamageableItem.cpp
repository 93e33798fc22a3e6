/*
 * Takes damage off an item's health and breaks it when none is left, before the base decides what
 * becomes of the bullet. Health starts at 0 and is filled by `Restart`; until then `AddDamage`
 * does nothing.
 */
#include "game/weapons/items/BaseHittableDamageableItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "services/settings/SoundsController.h"

#include <cmath>

namespace Quillmont::PulpBlitz::Game {

void BaseHittableDamageableItem::Visit(Engine::Archive& archive)
{
    BaseHittableItem::Visit(archive);
    archive.Field("health", _health);
    archive.Field("destroySoundId", _destroySoundId);
}

void BaseHittableDamageableItem::Initialize()
{
    // The base calls the virtual `Restart(false)`, so the health is filled here as well.
    BaseHittableItem::Initialize();
    onDead.Clear();
}

void BaseHittableDamageableItem::Restart(bool full)
{
    BaseHittableItem::Restart(full);
    _currentHealth = static_cast<float>(_health);
}

void BaseHittableDamageableItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const float damage = bulletItem.GetDamage();
    // At 3 health, a damage of -1 becomes 3 and breaks the item at once.
    AddDamage(damage < 0.0f ? _currentHealth : damage);
    BaseHittableItem::SetHit(bulletItem, shotInfo);
}

bool BaseHittableDamageableItem::IsAlive() const
{
    return _health <= 0 || _currentHealth > 0.0f;
}

void BaseHittableDamageableItem::AddDamage(float value)
{
    // Damage that is not a number would leave the health unreadable: neither whole nor broken.
    if (_currentHealth <= 0.0f || std::isnan(value)) {
        return;
    }
    _currentHealth -= value;
    if (_currentHealth <= 0.0f) {
        // Health is already 0 or less here, so damage dealt from inside `OnDead` is ignored and
        // the item breaks once per restart.
        OnDead();
    }
}

void BaseHittableDamageableItem::OnDead()
{
    SetActive(false, false);
    SetVisible(false);
    if (_destroySoundId != ESoundId::NONE) {
        if (SoundsController* sounds = SoundsController::Instance()) {
            sounds->Play(_destroySoundId);
        }
    }
    onDead.Invoke(*this);
}

} // namespace Quillmont::PulpBlitz::Game
