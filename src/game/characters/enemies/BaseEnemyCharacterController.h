#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/characters/base/ECharacterEmotion.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/puppet/BasePuppetCharacterController.h"

namespace Quillmont::Engine {
class Component;
class SceneObject;
class Transform;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class BaseCharacterEmotionItem;
class BaseEnemyCharacterAnimatorController;
class BaseEnemyCharacterMoveController;
class BaseInteractiveZone;
class IEnemyCharacterShieldItem;
class IPlayerCharacterController;

/// A walking fruit or vegetable. Once its stage is active it walks to the stage's target
/// point; when the player enters its attack zone it stops and attacks, and every "attack"
/// event of its attack animation takes `damage` health from the player. If the player leaves
/// before the strike the enemy walks on. Hits show the `HIT` face; death shows `DEAD`, lets a
/// whole shield fall free and collapses the puppet.
///
/// Content: the fields of `BasePuppetCharacterController`, plus `playerInteractiveZone` (the
/// attack zone, a detection zone that reports the player), `damage` [1] (0 or more; another
/// value is reported and the default kept), `emotionItem` (the face badge), `shieldItem` (optional), `targetPoint` (the point the tutorial hand shows;
/// optional). Main thread only.
class BaseEnemyCharacterController : public BasePuppetCharacterController, public virtual IEnemyCharacterController {
public:
    void Visit(Engine::Archive& archive) override;

    /// Badge, shield, puppet and attack zone first, then the puppet character's
    /// initialisation, then the strikes of the animation part are listened to.
    void Initialize() override;
    /// The puppet restart, then the zone (full: forgets the player), the badge (full:
    /// restarted; the `DEFAULT` face in any case) and the shield (full: restored).
    void Restart(bool full) override;
    /// The character's switch, then the zone and the badge; a shield is switched on with the
    /// enemy but never off.
    void SetActive(bool value, bool force) override;
    /// Shows the `HIT` face while alive, then takes the damage.
    void AddDamage(float value) override;

    /// The point the tutorial hand shows: `targetPoint`, else the badge's node, else the
    /// movement node.
    [[nodiscard]] Engine::Transform& GetTargetPoint() const;
    [[nodiscard]] float GetDamage() const { return _damage; }
    [[nodiscard]] BaseInteractiveZone* GetPlayerInteractiveZone() const;
    [[nodiscard]] BaseCharacterEmotionItem* GetEmotionItem() const;
    [[nodiscard]] IEnemyCharacterShieldItem* GetShieldItem() const;
    /// The player inside the attack zone, or nullptr.
    [[nodiscard]] IPlayerCharacterController* GetDetectedPlayer() const;
    [[nodiscard]] BaseEnemyCharacterMoveController* GetEnemyCharacterMoveController() const;
    [[nodiscard]] BaseEnemyCharacterAnimatorController* GetEnemyCharacterAnimatorController() const;

protected:
    BaseEnemyCharacterController() = default;
    BaseEnemyCharacterController(ECharacterType characterType, ECharacterId characterItem)
        : BasePuppetCharacterController(characterType, characterItem)
    {
    }

    virtual void InitializeEmotions();
    virtual void RestartEmotions(bool full);
    virtual void SetEmotion(ECharacterEmotion emotion);
    virtual void InitializeInteractiveZone();
    virtual void RestartInteractiveZone(bool full);
    /// From the attack zone: ignored while inactive or dead, and for anything but a player.
    virtual void OnDetectPlayerController(Engine::Component& component, bool state);
    /// The player entered (stop and attack) or left (walk on) the attack zone.
    virtual void OnDetectPlayerController(IPlayerCharacterController& player, bool state);
    /// A strike: damages the recorded player, or walks on when the player has left. Ignored
    /// while inactive or dead, so a collapsing enemy never lands a blow.
    virtual void OnAttackCallback();
    virtual void InitializeShields();
    virtual void RestartShield(bool full);
    /// The shield broke on its own: its debris, from the destroyed-items controller, takes
    /// its place (world pose and local scale at the break) under the enemy's parent.
    void OnHittableItemDead(IDamageableItem& item);

    /// The face `DEFAULT` when the character is alive.
    void OnPuppetGetUp() override;
    /// The face `DEFAULT` when the character is alive and active.
    void OnStandUp() override;
    /// A whole shield falls free, the face `DEAD`, then the puppet death.
    void OnDead(IDamageableItem& damageableItem) override;

private:
    void ReleaseShield();

    Engine::Ref<BaseInteractiveZone> _playerInteractiveZone;
    float _damage = 1.0f;
    Engine::Ref<BaseCharacterEmotionItem> _emotionItem;
    Engine::Ref<IEnemyCharacterShieldItem> _shieldItem;
    Engine::Ref<Engine::SceneObject> _targetPoint;
    Engine::Ref<IPlayerCharacterController> _detectedPlayerCharacterController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
