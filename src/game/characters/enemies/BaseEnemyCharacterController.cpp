/*
 * Turns zone, animation and damage events into an enemy's fight. The attack zone reports a player,
 * which is recorded in `_detectedPlayerCharacterController`, halts the walk and sets the attack
 * trigger; the clip event then comes back through `OnAttackCallback`, which hits whoever is
 * recorded at that moment. `Initialize` makes the subscriptions this loop depends on, and a full
 * `Restart` empties the record together with the zone. A shield either breaks into debris or is
 * released whole when its owner dies. Zone, badge, shield and animation part may each be absent,
 * so they are checked before use.
 */
#include "game/characters/enemies/BaseEnemyCharacterController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/enemies/BaseEnemyCharacterAnimatorController.h"
#include "game/characters/enemies/BaseEnemyCharacterMoveController.h"
#include "game/characters/enemies/IEnemyCharacterShieldItem.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/config/ConfigArchive.h"
#include "game/levels/items/zones/BaseInteractiveZone.h"
#include "game/reactions/debris/DestroyedItemsController.h"

namespace Quillmont::PulpBlitz::Game {

// A `damage` of -2 is reported and leaves the default 1, while 0 is accepted and gives an enemy
// that attacks without taking health.
void BaseEnemyCharacterController::Visit(Engine::Archive& archive)
{
    BasePuppetCharacterController::Visit(archive);
    archive.Field("playerInteractiveZone", _playerInteractiveZone);
    // A negative strike would heal the player.
    ReadRangedField(archive, "damage", _damage, EConfigRange::NOT_NEGATIVE);
    archive.Field("emotionItem", _emotionItem);
    archive.Field("shieldItem", _shieldItem);
    archive.Field("targetPoint", _targetPoint);
}

void BaseEnemyCharacterController::Initialize()
{
    InitializeEmotions();
    InitializeShields();
    InitializePuppet();
    InitializeInteractiveZone();
    // The puppet character's initialisation: the character base (with the puppet's animation
    // step), then the puppet again; every subscription is replaced, so twice is harmless.
    BasePuppetCharacterController::Initialize();
    // Listening starts only after the initialisation above: the animation part drops the
    // subscribers of its events when it is initialised, so an earlier subscription would be lost
    // and no strike would land.
    if (BaseEnemyCharacterAnimatorController* animator = GetEnemyCharacterAnimatorController()) {
        _subscriptions.Subscribe(animator->onAttackCallback, this, &BaseEnemyCharacterController::OnAttackCallback);
    }
}

void BaseEnemyCharacterController::Restart(bool full)
{
    BasePuppetCharacterController::Restart(full);
    RestartInteractiveZone(full);
    RestartEmotions(full);
    RestartShield(full);
}

void BaseEnemyCharacterController::SetActive(bool value, bool force)
{
    BasePuppetCharacterController::SetActive(value, force);
    if (BaseInteractiveZone* zone = _playerInteractiveZone.Get()) {
        zone->SetActive(value, false);
    }
    if (BaseCharacterEmotionItem* emotion = _emotionItem.Get()) {
        emotion->SetActive(value, false);
    }
    if (IEnemyCharacterShieldItem* shield = _shieldItem.Get(); shield != nullptr && value) {
        shield->SetActive(true, false);
    }
}

void BaseEnemyCharacterController::AddDamage(float value)
{
    // A corpse keeps its dead face: bullets and the stage's kill-all still reach it.
    if (IsAlive()) {
        SetEmotion(ECharacterEmotion::HIT);
    }
    // Damage comes after the face, so that when this hit kills, the `DEAD` set by `OnDead` is the
    // last face shown, not `HIT`.
    BasePuppetCharacterController::AddDamage(value);
}

Engine::Transform& BaseEnemyCharacterController::GetTargetPoint() const
{
    if (Engine::SceneObject* point = _targetPoint.Get()) {
        return point->GetTransform();
    }
    if (const BaseCharacterEmotionItem* emotion = _emotionItem.Get()) {
        return emotion->GetTransform();
    }
    return GetMoveTransform();
}

BaseInteractiveZone* BaseEnemyCharacterController::GetPlayerInteractiveZone() const
{
    return _playerInteractiveZone.Get();
}

BaseCharacterEmotionItem* BaseEnemyCharacterController::GetEmotionItem() const
{
    return _emotionItem.Get();
}

IEnemyCharacterShieldItem* BaseEnemyCharacterController::GetShieldItem() const
{
    return _shieldItem.Get();
}

IPlayerCharacterController* BaseEnemyCharacterController::GetDetectedPlayer() const
{
    return _detectedPlayerCharacterController.Get();
}

BaseEnemyCharacterMoveController* BaseEnemyCharacterController::GetEnemyCharacterMoveController() const
{
    return dynamic_cast<BaseEnemyCharacterMoveController*>(GetMoveController());
}

// Null both when the character has no animation part and when it has one of another kind; callers
// must test the result.
BaseEnemyCharacterAnimatorController* BaseEnemyCharacterController::GetEnemyCharacterAnimatorController() const
{
    return dynamic_cast<BaseEnemyCharacterAnimatorController*>(GetAnimatorController());
}

void BaseEnemyCharacterController::InitializeEmotions()
{
    if (BaseCharacterEmotionItem* emotion = _emotionItem.Get()) {
        emotion->Initialize();
    }
}

void BaseEnemyCharacterController::RestartEmotions(bool full)
{
    if (BaseCharacterEmotionItem* emotion = _emotionItem.Get(); emotion != nullptr && full) {
        emotion->Restart(true);
    }
    // Set on partial restarts too, where the badge itself is not restarted, so a `HIT` or `DEAD`
    // face from the last run does not linger.
    SetEmotion(ECharacterEmotion::DEFAULT);
}

void BaseEnemyCharacterController::SetEmotion(ECharacterEmotion emotion)
{
    if (BaseCharacterEmotionItem* item = _emotionItem.Get()) {
        item->SetEmotion(emotion);
    }
}

void BaseEnemyCharacterController::InitializeInteractiveZone()
{
    BaseInteractiveZone* zone = _playerInteractiveZone.Get();
    if (zone == nullptr) {
        return;
    }
    using Handler = void (BaseEnemyCharacterController::*)(Engine::Component&, bool);
    // The handler name is overloaded; this exact pointer type picks the `Engine::Component&`
    // version, the one that filters out non-players before the record is touched.
    constexpr Handler handler = &BaseEnemyCharacterController::OnDetectPlayerController;
    zone->Initialize();
    _subscriptions.Subscribe(zone->onDetectComponent, this, handler);
}

void BaseEnemyCharacterController::RestartInteractiveZone(bool full)
{
    // A partial restart keeps both the zone's state and the recorded player, so the two still
    // agree.
    if (!full) {
        return;
    }
    if (BaseInteractiveZone* zone = _playerInteractiveZone.Get()) {
        zone->Restart(true);
    }
    // The zone has forgotten the player and will not report it leaving, so neither may the
    // enemy remember it: a stale record would let the next strike land from afar.
    _detectedPlayerCharacterController.Reset();
}

void BaseEnemyCharacterController::OnDetectPlayerController(Engine::Component& component, bool state)
{
    // Without this check a player leaving the zone of a dead enemy would set it walking again
    // through `SetActiveMoving(true, false)`.
    if (!IsActive() || !IsAlive()) {
        return;
    }
    if (auto* player = dynamic_cast<IPlayerCharacterController*>(&component)) {
        OnDetectPlayerController(*player, state);
    }
}

void BaseEnemyCharacterController::OnDetectPlayerController(IPlayerCharacterController& player, bool state)
{
    BaseEnemyCharacterAnimatorController* animator = GetEnemyCharacterAnimatorController();
    if (state) {
        _detectedPlayerCharacterController = &player;
        SetActiveMoving(false, true);
        if (animator != nullptr) {
            animator->SetAttackState(true);
        }
        return;
    }
    // Only the recorded player's exit counts. If A enters and then B, the record holds B; A
    // leaving changes nothing and the enemy goes on attacking B.
    if (_detectedPlayerCharacterController.Get() != &player) {
        return;
    }
    _detectedPlayerCharacterController.Reset();
    SetActiveMoving(true, false);
    if (animator != nullptr) {
        animator->SetAttackState(false);
    }
}

void BaseEnemyCharacterController::OnAttackCallback()
{
    if (!IsActive() || !IsAlive()) {
        return;
    }
    // Each clip event strikes once, so with `damage` 1 three events while the player stays
    // recorded make three `AddDamage(1)` calls.
    if (IPlayerCharacterController* player = _detectedPlayerCharacterController.Get()) {
        player->AddDamage(_damage);
        return;
    }
    // Nobody is recorded, so the strike hits nothing: walking resumes and the trigger is reset so
    // that no leftover attack request fires later.
    SetActiveMoving(true, false);
    if (BaseEnemyCharacterAnimatorController* animator = GetEnemyCharacterAnimatorController()) {
        animator->SetAttackState(false);
    }
}

void BaseEnemyCharacterController::InitializeShields()
{
    IEnemyCharacterShieldItem* shield = _shieldItem.Get();
    if (shield == nullptr) {
        return;
    }
    shield->Initialize();
    _subscriptions.Subscribe(shield->onDead, this, &BaseEnemyCharacterController::OnHittableItemDead);
}

void BaseEnemyCharacterController::RestartShield(bool full)
{
    if (IEnemyCharacterShieldItem* shield = _shieldItem.Get(); shield != nullptr && full) {
        shield->Restart(true);
    }
}

void BaseEnemyCharacterController::OnHittableItemDead(IDamageableItem& /*item*/)
{
    IEnemyCharacterShieldItem* shield = _shieldItem.Get();
    DestroyedItemsController* destroyed = DestroyedItemsController::Instance();
    if (shield == nullptr || destroyed == nullptr) {
        return;
    }
    // The pose at the moment of breaking: the debris may arrive later.
    const Engine::Transform& node = shield->GetShieldObject().GetTransform();
    const Engine::Vec3 position = node.Position();
    const Engine::Quat rotation = node.Rotation();
    const Engine::Vec3 scale = node.LocalScale();
    // The callback holds copies of the pose, not the shield or its transform, so it stays valid if
    // the shield is moved or destroyed before the debris appears.
    destroyed->CreateHittableItem(shield->HittableItemId(), GetHostObject().Parent(),
        [position, rotation, scale](Engine::SceneObject& debris) {
            debris.GetTransform().SetPositionAndRotation(position, rotation);
            debris.GetTransform().SetLocalScale(scale);
        });
}

void BaseEnemyCharacterController::OnPuppetGetUp()
{
    BasePuppetCharacterController::OnPuppetGetUp();
    if (IsAlive()) {
        SetEmotion(ECharacterEmotion::DEFAULT);
    }
}

void BaseEnemyCharacterController::OnStandUp()
{
    BasePuppetCharacterController::OnStandUp();
    // Standing up also requires the enemy to be active, unlike the get-up step; in both a dead
    // enemy keeps its `DEAD` face.
    if (IsAlive() && IsActive()) {
        SetEmotion(ECharacterEmotion::DEFAULT);
    }
}

void BaseEnemyCharacterController::OnDead(IDamageableItem& damageableItem)
{
    // The shield is let go before the puppet death runs, so it is already outside the body's
    // hierarchy when the collapse begins.
    ReleaseShield();
    SetEmotion(ECharacterEmotion::DEAD);
    BasePuppetCharacterController::OnDead(damageableItem);
}

void BaseEnemyCharacterController::ReleaseShield()
{
    IEnemyCharacterShieldItem* shield = _shieldItem.Get();
    // A shield that broke earlier was already dealt with by `OnHittableItemDead`, so only a whole
    // one is released.
    if (shield == nullptr || !shield->IsAlive()) {
        return;
    }
    shield->SetInteractive(true);
    // It drops where it is, as a loose item of the stage rather than a part of the body.
    shield->GetShieldObject().SetParent(GetHostObject().Parent(), true);
}

} // namespace Quillmont::PulpBlitz::Game
