/*
 * Keeps the health of one breakable piece and reports its losses through events. Bullets, blasts
 * and `Kill` all end in `AddDamage`, which lowers the health, raises `onDamage` and lets
 * `CheckDeath` raise `onDead`. `Restart` refills the health, and the alive flag decides whether a
 * hit counts at all.
 */
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

void BossEnemyCharacterPartItem::Visit(Engine::Archive& archive)
{
    archive.Field("id", _id);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rigidbody", _rigidbody);
    archive.Field("collider", _collider);
    if (archive.IsReading() && archive.Has("health")) {
        // Read into a local first, so a rejected value leaves `_health` as it was.
        int health = _health;
        archive.Field("health", health);
        // A part without health would break at its first frame and take the boss with it.
        if (health >= 1) {
            _health = health;
        } else {
            archive.ErrorAt("health", "a boss part needs 1 health or more");
        }
    } else {
        archive.Field("health", _health);
    }
    archive.Field("hitEffectId", _hitEffectId);
    archive.Field("hitSoundId", _hitSoundId);
    archive.Field("selfPartItem", _selfPartItem);
}

void BossEnemyCharacterPartItem::Initialize()
{
    Restart(false);
}

void BossEnemyCharacterPartItem::Restart(bool /*full*/)
{
    _isAlive = true;
    _currentHealth = static_cast<float>(_health);
    SetVisible(true);
}

void BossEnemyCharacterPartItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void BossEnemyCharacterPartItem::SetVisible(bool value)
{
    GetHostObject().SetActive(value);
}

Engine::Transform& BossEnemyCharacterPartItem::GetTransform() const
{
    return GetHostObject().GetTransform();
}

void BossEnemyCharacterPartItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    // Damage comes first, since what happens to the bullet depends on whether the part survived
    // it. A negative damage means a certain break: with 30 health left, -1 is turned into 30.
    if (_isAlive) {
        const float damage = bulletItem.GetDamage();
        AddDamage(damage < 0.0f ? _currentHealth : damage);
        // Asked again because `AddDamage` may just have broken the part. Then even a solid bullet
        // falls through to be switched off, as there is nothing left for it to stick in.
        if (_isAlive) {
            if (auto* solid = dynamic_cast<ISolidBulletItem*>(&bulletItem)) {
                SetHit(*solid, shotInfo);
                return;
            }
        }
    }
    bulletItem.SetActive(false, false);
}

void BossEnemyCharacterPartItem::SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo)
{
    bulletItem.SetHitTarget(shotInfo);
}

void BossEnemyCharacterPartItem::Explosion(float /*force*/, const Engine::Vec3& /*position*/, float /*radius*/, float damage)
{
    if (damage > 0.0f && _isAlive) {
        AddDamage(damage);
    }
}

void BossEnemyCharacterPartItem::AddDamage(float value)
{
    // A broken part takes nothing more: its health is spent (or below), and relaying what a
    // later kill "deals" would heal the boss.
    if (!_isAlive) {
        return;
    }
    // The full value is reported, not just what was left: 15 damage on 10 health leaves -5 and
    // relays 15. `onDamage` comes before `onDead`, so the last loss is known before the break.
    _currentHealth -= value;
    onDamage.Invoke(*this, value);
    CheckDeath();
}

void BossEnemyCharacterPartItem::Kill()
{
    AddDamage(_currentHealth);
}

void BossEnemyCharacterPartItem::CheckDeath()
{
    // The flag drops before `onDead` is raised, so a handler that damages the part again is
    // ignored and the event is not raised a second time.
    if (_isAlive && _currentHealth <= 0.0f) {
        _isAlive = false;
        onDead.Invoke(*this);
    }
}

Engine::SceneObject& BossEnemyCharacterPartItem::GetHostObject() const
{
    // The fallback to the owner means showing, hiding and the transform work on the same object
    // whether or not content names one.
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

} // namespace Quillmont::PulpBlitz::Game
