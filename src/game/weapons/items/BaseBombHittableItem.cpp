/*
 * Turns a bomb's breaking into a blast. Health running out, by a hit or by `ChainRoutine`, ends in
 * `OnDead`: the base switches the bomb off, the effect plays, then `CheckExplosion` gathers the
 * receivers and calls each. A blast from outside enters through `Explosion`, which pushes the body
 * and may start the delayed chain. Blasts can nest, so the shared collider buffer is read out
 * before a receiver is called.
 */
#include "game/weapons/items/BaseBombHittableItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/effects/EffectsController.h"
#include "services/settings/VibrationController.h"

#include <algorithm>
#include <array>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// The overlap buffer every blast shares: a blast must not allocate in play.
std::array<Engine::Ref<Engine::Collider>, 128>& ExplosionColliders()
{
    static std::array<Engine::Ref<Engine::Collider>, 128> colliders;
    return colliders;
}

/// Receivers lists lent to blasts; a blast that sets off a glass pane that makes a character
/// die may reach another blast before the first list is back, so lists are lent, not shared.
std::vector<std::vector<IExplosibleItem*>>& ExplosionLists()
{
    static std::vector<std::vector<IExplosibleItem*>> lists;
    return lists;
}

} // namespace

void BaseBombHittableItem::Visit(Engine::Archive& archive)
{
    BaseHittableDamageableItem::Visit(archive);
    archive.Field("explosionRadius", _explosionRadius);
    archive.Field("explosionForce", _explosionForce);
    archive.Field("damage", _damage);
    archive.Field("explosionEffectId", _explosionEffectId);
    archive.Field("chainReaction", _chainReaction);
    archive.Field("chainDelay", _chainDelay);
}

void BaseBombHittableItem::Restart(bool full)
{
    // Keeps a chain from the last life from breaking the restarted bomb. While one is pending,
    // this stops every routine run on this component, a subclass's included.
    if (_chainPending) {
        Engine::StopAllRoutines(*this);
        _chainPending = false;
    }
    BaseHittableDamageableItem::Restart(full);
}

void BaseBombHittableItem::GetExplosionItems(std::vector<IExplosibleItem*>& items) const
{
    GetExplosionItems(items, GetTransform().Position(), _explosionRadius);
}

void BaseBombHittableItem::GetExplosionItems(std::vector<IExplosibleItem*>& items, const Engine::Vec3& position,
    float radius) const
{
    items.clear();
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::TryCurrent();
    if (physics == nullptr) {
        return;
    }
    auto& colliders = ExplosionColliders();
    const int count = physics->OverlapSphereNonAlloc(position, radius, colliders);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = colliders[static_cast<std::size_t>(i)].Get();
        // A receiver with three colliders in reach comes up three times here; the search below
        // lists it once, so it is pushed and damaged once.
        IExplosibleItem* item = collider != nullptr ? collider->Owner().GetComponentInParent<IExplosibleItem>() : nullptr;
        // Never itself: a bomb does not receive its own blast.
        if (item != nullptr && item != this && std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
        colliders[static_cast<std::size_t>(i)] = {};
    }
}

void BaseBombHittableItem::Explosion(float force, const Engine::Vec3& position, float radius, float /*damage*/)
{
    if (!IsActive() || !IsAlive()) {
        return;
    }
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->AddExplosionForce(force, position, radius, 0.0f, Engine::EForceMode::FORCE);
    }
    // A second blast during the wait pushes again but does not restart the delay. With three
    // chaining bombs in a row, each reaching only its neighbours, and a delay of 0.15, the second
    // breaks about 0.15 s after the first and the third about 0.3 s after it.
    if (_chainReaction && !_chainPending) {
        _chainPending = true;
        Engine::StartRoutine(*this, ChainRoutine(_chainDelay));
    }
}

Engine::Routine BaseBombHittableItem::ChainRoutine(float delay)
{
    co_await Engine::Seconds(delay);
    _chainPending = false;
    // A bullet may have broken the bomb during the wait. Otherwise exactly the health left is
    // taken, say 2 of 3, so it reaches 0 and breaks by the same path as a shot bomb.
    if (IsActive() && IsAlive()) {
        AddDamage(GetCurrentHealth());
    }
}

void BaseBombHittableItem::OnDead()
{
    BaseHittableDamageableItem::OnDead();
    PlayExplosionEffect();
    CheckExplosion();
}

void BaseBombHittableItem::PlayExplosionEffect()
{
    // A bomb without an effect id skips the vibration too, but still blasts.
    if (_explosionEffectId == EEffectId::NONE) {
        return;
    }
    if (EffectsController* effects = EffectsController::Instance()) {
        effects->PlayEffect(_explosionEffectId, GetTransform().Position(), GetTransform().Rotation());
    }
    VibrationController::TryPlay(EVibrationType::HeavyImpact);
}

void BaseBombHittableItem::CheckExplosion()
{
    CheckExplosion(_explosionForce, GetTransform().Position(), _explosionRadius, _damage);
}

void BaseBombHittableItem::CheckExplosion(float force, const Engine::Vec3& position, float radius, float damage)
{
    auto& lists = ExplosionLists();
    // Held as a local, not as a reference into the pool: a nested blast takes another list or
    // makes a new one, and cannot change this one during the loop. It goes back cleared but with
    // its capacity, ready for reuse.
    std::vector<IExplosibleItem*> items;
    if (!lists.empty()) {
        items = std::move(lists.back());
        lists.pop_back();
    }
    GetExplosionItems(items, position, radius);
    for (IExplosibleItem* item : items) {
        InvokeExplosion(*item, force, position, radius, damage);
    }
    items.clear();
    lists.push_back(std::move(items));
}

void BaseBombHittableItem::InvokeExplosion(IExplosibleItem& item, float force, const Engine::Vec3& position, float radius,
    float damage)
{
    item.Explosion(force, position, radius, damage);
}

} // namespace Quillmont::PulpBlitz::Game
