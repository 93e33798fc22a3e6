#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/EGameFailedReason.h"
#include "game/weapons/guns/EWeaponId.h"

#include <utility>
#include <vector>

namespace Quillmont::Engine {
class ParticleSystem;
class SceneObject;
namespace Di {
class Resolver;
}
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class BaseInteractiveZone;
class IBombHittableItem;
class IBulletItem;
class IEnemyCharacterController;
class IGameClickControls;
class IGameConfigs;
class IGunWeaponItem;
class ILevelItem;
class ILevelStageItem;
class IPlayerConfig;
class IShotInfo;
class ISlowMoManager;
class LevelsController;
class PlayerCharacterAnimatorController;
class PlayerCharacterMoveController;
class PlayerGunWeaponController;

/// The player character. It stands at the current stage's start point turning towards the
/// stage's living enemies; the first tap switches the level on; when a stage is cleared it
/// walks to the stage's exit (after the game's stage-change delay), completes the stage, and
/// walks or jumps to the next stage's start point, which switches that stage on. A jump into
/// a stage that still holds enemies starts slow motion half-way, unless the shots already
/// fired are expected to kill them all. On death the game controller fails the level or
/// offers a continue; `Reborn` brings the player back where it fell.
///
/// Placed in the game scene and bound as the single `IPlayerCharacterController`; injected
/// with `IPlayerConfig`, `IGameConfigs`, `LevelsController` and `IGameClickControls`, and,
/// when the scene has one, an `ISlowMoManager`. Its gun (`weaponController`, a
/// `PlayerGunWeaponController`), danger-detection zone and speed particles are optional parts;
/// absent ones are skipped. Every bullet the gun fires feeds the kill prediction.
///
/// Content, besides the character fields: `cameraPoint`, `weaponController`,
/// `dangerDetectInteractiveZone`, `speedParticleSystem`; `moveController` must be a
/// `PlayerCharacterMoveController`. Main thread only.
class PlayerCharacterController : public BaseCharacterController,
                                  public IPlayerCharacterController,
                                  public Engine::Di::IInitializable,
                                  public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<IPlayerCharacterController, ICharacterController>;

    PlayerCharacterController();

    void Visit(Engine::Archive& archive) override;

    // Composition.
    /// Resolves the configurations, the levels controller, the click controls and (optional)
    /// the slow motion, and passes each to its `Initialize` overload.
    void Inject(Engine::Di::Resolver& resolver) override;
    virtual void Initialize(IPlayerConfig& playerConfig);
    virtual void Initialize(IGameConfigs& gameConfigs);
    /// Listens to the levels controller's `onLevelItemSet` (once).
    virtual void Initialize(LevelsController& levelsController);
    /// Listens to the click controls' `onPointerDown` (once).
    virtual void Initialize(IGameClickControls& gameClickControls);
    virtual void Initialize(ISlowMoManager& slowMoManager);
    /// The character initialisation (parts wired, `Restart(false)`), then the danger zone and
    /// the gun.
    void Initialize() override;
    /// Ends every subscription.
    void Dispose() override;

    // Character life cycle.
    /// Nothing: the game controller's and the camera's `onDead` and `onReborn` subscriptions
    /// survive initialisation.
    void InitializeCallbacks() override;
    /// The character restart; `full` also restarts the danger zone and the gun, stops the speed
    /// particles and ends slow motion. Then, with a current stage, the player is placed on its
    /// start point facing what it will fight.
    void Restart(bool full) override;
    /// The character switch, then the danger zone and the gun.
    void SetActive(bool value, bool force) override;
    /// Restores health and animations and switches the player on, then raises `onReborn`.
    /// Position, stage and the move in progress stay as they were.
    void Reborn() override;

    [[nodiscard]] Engine::SceneObject* GetCameraPoint() const override;
    /// Switches the gun to `weaponId` in its chosen skin.
    void SetWeaponItem(EWeaponId weaponId) override;
    /// The gun, or nullptr when the player has none.
    [[nodiscard]] PlayerGunWeaponController* GetPlayerGunWeaponController() const;

    // The level flow. Public so that the scene and tests can drive the player directly.
    /// A press on the game's input surface: while the player is inactive it switches the
    /// current level on, unless that level is active, complete or failed. The point is unused.
    virtual void OnClick(Engine::Vec2 viewportPosition);
    /// Walks from where the player is to `stage`'s exit after `delaySeconds`, already facing
    /// what the next stage holds; on arrival slow motion ends and the stage completes.
    virtual void MoveToEndOfStage(ILevelItem* levelItem, ILevelStageItem& stage, float delaySeconds);
    /// A new level instance: it becomes current with its first playable stage, the kill
    /// predictions are dropped, the player listens to the level, then restarts in full.
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    virtual void OnLevelItemStart(ILevelItem& levelItem);
    virtual void OnLevelItemRestart(ILevelItem& levelItem);
    virtual void OnLevelItemStop(ILevelItem& levelItem);
    /// Stops the movement part.
    virtual void OnLevelItemFailed(ILevelItem& levelItem, EGameFailedReason reason);
    /// Stops the movement part.
    virtual void OnLevelItemComplete(ILevelItem& levelItem);
    /// The level made `stage` current: the player listens to it and its enemies, faces them,
    /// and (but for the first stage) walks or jumps to its start point, which switches it on.
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stage);
    virtual void OnLevelStageActive(ILevelStageItem& stage, bool value);
    virtual void OnLevelStageComplete(ILevelStageItem& stage);
    /// Leaves `stage` at once when its enemy list holds nobody alive.
    virtual void CheckLevelStageItemComplete(ILevelStageItem& stage);
    /// The movement part takes `stage`'s enemy list and looks at the living enemy nearest to
    /// `playerPosition`, or at the stage's exit; `isFirstStage` turns the player at once.
    virtual void CheckNextEnemy(ILevelStageItem& stage, const Engine::Vec3& playerPosition, bool isFirstStage);
    virtual void SetEnemiesController(IEnemyCharacterController& enemy, bool isFirstStage);
    /// Stores the looking point; with `isFirstStage` the player faces it at once (full 3D).
    virtual void SetLookingTarget(Engine::Transform* target, bool isFirstStage);
    virtual void OnEnemyDied(IEnemyCharacterController& enemy);
    /// All enemies of the stage died: leave it after the stage-change delay, or, while still
    /// moving in, only end slow motion (the arrival leaves it).
    virtual void OnAllEnemiesDied();

    // Kill prediction.
    /// A new gun item: the player listens to its shots (once).
    virtual void OnWeaponItemSet(IGunWeaponItem& weaponItem);
    /// A bullet left the gun: what its aim hit decides the prediction (an enemy, or a bomb
    /// and what its blast reaches). The aimed collider's object and its ancestors are searched
    /// for a character controller or another damageable item, nearest first; health parts are
    /// passed over, so the order of an enemy's components does not matter. Nothing without a
    /// current stage or an aimed collider.
    virtual void OnShotBullet(IBulletItem& bulletItem, IShotInfo& shotInfo);
    /// One shot at `enemy`: its predicted health, first its current health, goes down by the
    /// bullet's damage, or to 0 for a negative damage (which kills whatever it hits). Ignored
    /// for an enemy that is dead or not of the current stage. When slow motion runs and every
    /// enemy is now predicted dead, slow motion ends.
    virtual void OnShotToEnemyItem(IBulletItem& bulletItem, IShotInfo& shotInfo, IEnemyCharacterController& enemyItem);
    /// A shot at a living bomb: every enemy its blast would reach is predicted dead; then, as
    /// for an enemy, slow motion may end.
    virtual void OnShotToBombItem(IBulletItem& bulletItem, IShotInfo& shotInfo, IBombHittableItem& bombItem);
    /// False as soon as one living enemy of the current stage has no prediction or one above
    /// 0; true otherwise (also for a stage without enemies, or no stage).
    [[nodiscard]] virtual bool CheckAllEnemiesProbablyKilled() const;

    // Parts and state.
    [[nodiscard]] PlayerCharacterMoveController* GetPlayerCharacterMoveController() const;
    [[nodiscard]] PlayerCharacterAnimatorController* GetPlayerCharacterAnimatorController() const;
    [[nodiscard]] ILevelItem* GetCurrentLevelItem() const;
    [[nodiscard]] ILevelStageItem* GetCurrentLevelStageItem() const;
    /// Seconds (delay included) of the last walk or jump into a stage.
    [[nodiscard]] float GetTweenDuration() const { return _tweenDuration; }

protected:
    /// Each step of a jump into a stage: starts slow motion once, at the configured point,
    /// when it may.
    virtual void OnJumpToStageUpdate(float elapsedSeconds);
    /// Arrival at a stage's start point: speed particles off, the stage on, and slow motion
    /// that this entry started ends.
    virtual void OnMoveToStageComplete(ILevelStageItem& stage);

private:
    [[nodiscard]] Engine::Vec3 PlayerPosition() const;
    void ResetSlowMo() const;
    void DoSlowMo(float factor, float length) const;
    [[nodiscard]] bool IsSlowMoActive() const;
    void InitializeWeapon();
    void RestartWeapon(bool full);
    void SetActiveWeapon(bool value, bool force);
    /// Stores `remaining` as the prediction for `enemy`, adding an entry when it has none.
    void SetPrediction(IEnemyCharacterController& enemy, float remaining);
    /// Ends slow motion when it runs and every enemy is predicted dead.
    void CheckSlowMoAfterShot() const;

    Engine::Ref<Engine::SceneObject> _cameraPoint;
    Engine::Ref<PlayerGunWeaponController> _weaponController;
    Engine::Ref<BaseInteractiveZone> _dangerDetectInteractiveZone;
    Engine::Ref<Engine::ParticleSystem> _speedParticleSystem;

    IPlayerConfig* _playerConfig = nullptr;
    IGameConfigs* _gameConfigs = nullptr;
    Engine::Ref<ISlowMoManager> _slowMoManager;

    /// Predicted remaining health per enemy once the shots in flight land.
    std::vector<std::pair<Engine::Ref<IEnemyCharacterController>, float>> _probablyKilledEnemies;
    Engine::Ref<ILevelItem> _currentLevelItem;
    Engine::Ref<ILevelStageItem> _currentLevelStageItem;

    bool _isSlowMoAvailable = false;
    bool _isSlowMoSet = false;
    float _tweenDuration = 0.0f;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
