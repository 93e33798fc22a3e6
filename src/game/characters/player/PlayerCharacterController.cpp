/*
 * Drives the player through a level by events. A newly set level places it at the start of the
 * first stage; each later stage makes it jump or walk in and is switched on when it arrives; once
 * the enemies are dead it walks to the exit and has the stage check its completion. Shots feed a
 * list of predicted remaining health, which decides whether a jump gets slow motion and when that
 * ends early. Level and stage are held by references that are tested before each use.
 */
#include "game/characters/player/PlayerCharacterController.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/IPlayerConfig.h"
#include "game/controls/IGameClickControls.h"
#include "game/characters/player/ISlowMoManager.h"
#include "game/characters/player/PlayerCharacterAnimatorController.h"
#include "game/characters/player/PlayerCharacterMoveController.h"
#include "game/levels/config/IGameConfigs.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/items/zones/BaseInteractiveZone.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/guns/IGunWeaponItem.h"
#include "game/weapons/guns/IShotInfo.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "game/weapons/hits/IBombHittableItem.h"
#include "game/weapons/hits/IExplosibleItem.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {
namespace {


/// The tuning a player without a configuration asset plays with.
class DefaultPlayerConfig final : public IPlayerConfig {
public:
    [[nodiscard]] float GetMoveWalkingSpeed() const override { return 2.0f; }
    [[nodiscard]] float GetMoveJumpingSpeed() const override { return 2.0f; }
    [[nodiscard]] float GetMoveJumpingDuration() const override { return 2.0f; }
    [[nodiscard]] float GetMoveJumpingPower() const override { return 2.5f; }
    // A time scale of 1 is normal speed, so without a configuration the slow motion of a jump
    // slows nothing down.
    [[nodiscard]] float GetSlowMoFactor() const override { return 1.0f; }
    [[nodiscard]] float GetSlowMoLengthFactor() const override { return 4.0f; }
    [[nodiscard]] float GetSlowMoPoint() const override { return 0.5f; }
};

/// Seconds the player waits at a cleared stage before walking out, without game configurations.
constexpr float DefaultStagesChangeDelay = 1.0f;

// The fallback is a static built on first use, so the returned reference stays valid and callers
// can hold it.
const IPlayerConfig& ConfigOr(const IPlayerConfig* config)
{
    static const DefaultPlayerConfig defaults;
    return config != nullptr ? *config : defaults;
}

/// Seconds to cover `distance` metres at `speed`; a speed that is not above 0 (bad tuning that
/// slipped through) makes the move instant rather than endless.
float TravelSeconds(float distance, float speed)
{
    // At speed 2 a distance of 5 metres takes 2.5 seconds; at speed 0 the result is 0 and nothing
    // is divided.
    return speed > 0.0f ? distance / speed : 0.0f;
}

/// What a shot aimed at `object` would strike: on the object or its nearest active ancestor,
/// a character (found by its controller, whatever order the components are listed in) or
/// another damageable item. A health part belongs to its character and is never the target.
IDamageableItem* PlayerShotTarget(const Engine::SceneObject& object)
{
    for (const Engine::SceneObject* node = &object; node != nullptr; node = node->Parent()) {
        // An inactive node is passed over but the climb goes on, as its parent may still be
        // active.
        if (!node->ActiveInHierarchy()) {
            continue;
        }
        if (auto* character = node->GetComponent<ICharacterController>()) {
            return character;
        }
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Engine::Component& component = node->GetComponentAt(i);
            if (auto* damageable = dynamic_cast<IDamageableItem*>(&component);
                damageable != nullptr && dynamic_cast<CharacterHealthController*>(&component) == nullptr) {
                return damageable;
            }
        }
    }
    return nullptr;
}

} // namespace

PlayerCharacterController::PlayerCharacterController()
    : BaseCharacterController(ECharacterType::PLAYER, ECharacterId::PLAYER_DEFAULT)
{
}

void PlayerCharacterController::Visit(Engine::Archive& archive)
{
    BaseCharacterController::Visit(archive);
    archive.Field("cameraPoint", _cameraPoint);
    archive.Field("weaponController", _weaponController);
    archive.Field("dangerDetectInteractiveZone", _dangerDetectInteractiveZone);
    archive.Field("speedParticleSystem", _speedParticleSystem);
}

void PlayerCharacterController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<IPlayerConfig>());
    Initialize(resolver.Get<IGameConfigs>());
    Initialize(resolver.Get<LevelsController>());
    Initialize(resolver.Get<IGameClickControls>());
    // Slow motion is optional: without a manager the reference stays empty, DoSlowMo and
    // ResetSlowMo do nothing and IsSlowMoActive answers false.
    if (ISlowMoManager* slowMo = resolver.TryGet<ISlowMoManager>()) {
        Initialize(*slowMo);
    }
}

void PlayerCharacterController::Initialize(IPlayerConfig& playerConfig)
{
    // Stored as a plain pointer, so the configuration has to outlive its use here; while it is
    // unset, ConfigOr supplies the defaults.
    _playerConfig = &playerConfig;
}

void PlayerCharacterController::Initialize(IGameConfigs& gameConfigs)
{
    _gameConfigs = &gameConfigs;
}

void PlayerCharacterController::Initialize(LevelsController& levelsController)
{
    // The root of the event chain: OnLevelItemSet subscribes to the level, and the level's stage
    // event leads on to the stage and its enemies.
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &PlayerCharacterController::OnLevelItemSet);
}

void PlayerCharacterController::Initialize(IGameClickControls& gameClickControls)
{
    _subscriptions.Subscribe(gameClickControls.onPointerDown, this, &PlayerCharacterController::OnClick);
}

void PlayerCharacterController::Initialize(ISlowMoManager& slowMoManager)
{
    _slowMoManager = Engine::Ref<ISlowMoManager>(&slowMoManager);
}

void PlayerCharacterController::Initialize()
{
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> Initialize");
    BaseCharacterController::Initialize();
    if (BaseInteractiveZone* zone = _dangerDetectInteractiveZone.Get()) {
        zone->Initialize();
    }
    InitializeWeapon();
}

void PlayerCharacterController::Dispose()
{
    // The subscriptions to levels, stages, enemies, clicks and the gun share one container, so
    // this single call ends them together.
    _subscriptions.Clear();
}

void PlayerCharacterController::InitializeCallbacks() {}

// Both kinds of restart return the player to the start point of the current stage; a full one
// first resets the danger zone, the gun, the speed particles and slow motion. Without a stage or
// start point the player stays where it is.
void PlayerCharacterController::Restart(bool full)
{
    BaseCharacterController::Restart(full);
    if (full) {
        if (BaseInteractiveZone* zone = _dangerDetectInteractiveZone.Get()) {
            zone->Restart(true);
        }
        RestartWeapon(true);
        if (Engine::ParticleSystem* particles = _speedParticleSystem.Get()) {
            particles->Stop(true);
            particles->Clear();
        }
        ResetSlowMo();
    }
    ILevelStageItem* stage = GetCurrentLevelStageItem();
    if (stage == nullptr) {
        return;
    }
    Engine::Transform* start = stage->GetPlayerStartPoint();
    if (start == nullptr) {
        return;
    }
    if (PlayerCharacterMoveController* move = GetPlayerCharacterMoveController()) {
        // Must precede CheckNextEnemy, because the turn made there is measured from the player's
        // actual position.
        move->SetPosition(*start);
    }
    // True turns the player to its target at once, so it does not begin with the facing it had
    // before.
    CheckNextEnemy(*stage, start->Position(), true);
}

void PlayerCharacterController::SetActive(bool value, bool force)
{
    BaseCharacterController::SetActive(value, force);
    if (BaseInteractiveZone* zone = _dangerDetectInteractiveZone.Get()) {
        zone->SetActive(value, false);
    }
    SetActiveWeapon(value, false);
}

// Brings the player back without moving it to a start point, unlike Restart. Health and animations
// are renewed before the player is switched on, and OnReborn is called last.
void PlayerCharacterController::Reborn()
{
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> Reborn");
    RestartHealth(true);
    RestartAnimations(true);
    SetActive(true, false);
    OnReborn();
}

// Lets a tap start the level while the player is off. A level that is running, complete or failed
// is left alone. The player itself is not switched on here; that happens in OnLevelItemActive,
// when the level raises onActive.
void PlayerCharacterController::OnClick(Engine::Vec2 /*viewportPosition*/)
{
    if (IsActive()) {
        return;
    }
    ILevelItem* level = GetCurrentLevelItem();
    if (level == nullptr || level->IsActive() || level->IsComplete() || level->IsFailed()) {
        return;
    }
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> OnClick -> {0}", "level SetActive");
    level->SetActive(true, false);
}

// Walks the player to the exit of the stage after the delay and then has the stage check its
// completion. Without a movement part or an exit point no walk starts, and the completion check
// that ends it is not made either.
void PlayerCharacterController::MoveToEndOfStage(ILevelItem* levelItem, ILevelStageItem& stage, float delaySeconds)
{
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> MoveToEndOfStage -> delay = {0}", delaySeconds);
    PlayerCharacterMoveController* move = GetPlayerCharacterMoveController();
    Engine::Transform* start = stage.GetPlayerStartPoint();
    Engine::Transform* exit = stage.GetPlayerExitPoint();
    if (move == nullptr || exit == nullptr) {
        return;
    }
    const Engine::Vec3 startPosition = start != nullptr ? start->Position() : PlayerPosition();
    ILevelStageItem* next = levelItem != nullptr ? levelItem->GetNextAvailableLevelStageItem(&stage) : nullptr;
    // The player already looks ahead to the next stage while leaving, and the movement part gets
    // that stage's enemies. After the last stage the current one is used again; with its enemies
    // dead, the look goes to its exit.
    CheckNextEnemy(next != nullptr ? *next : stage, startPosition, false);
    // An exit 6 metres away at walking speed 2 gives 3 seconds; the delay is passed on separately
    // and is not part of this time.
    const float duration = TravelSeconds(glm::distance(PlayerPosition(), exit->Position()),
        ConfigOr(_playerConfig).GetMoveWalkingSpeed());
    ResetSlowMo();
    // The callback runs after the walk, when the stage may be gone, so it keeps a reference to
    // test and not the bare address.
    const Engine::Ref<ILevelStageItem> leaving(&stage);
    move->MoveToPoint(exit, duration, delaySeconds, [this, leaving] {
        ResetSlowMo();
        if (ILevelStageItem* left = leaving.Get()) {
            left->CheckStageComplete();
        }
    });
}

// Takes over a new level. With a null level the stage reference becomes empty too, so the restart
// at the end resets the player but does not place it.
void PlayerCharacterController::OnLevelItemSet(int levelIndex, ILevelItem* levelItem)
{
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> OnLevelItemSet -> levelIndex = {0}", levelIndex);
    _currentLevelItem = Engine::Ref<ILevelItem>(levelItem);
    _currentLevelStageItem = Engine::Ref<ILevelStageItem>(
        levelItem != nullptr ? levelItem->GetNextAvailableLevelStageItem(nullptr) : nullptr);
    // Predictions belong to the enemies of the former level and must not count for the new one.
    _probablyKilledEnemies.clear();
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onActive, this, &PlayerCharacterController::OnLevelItemActive);
        _subscriptions.Subscribe(levelItem->onStart, this, &PlayerCharacterController::OnLevelItemStart);
        _subscriptions.Subscribe(levelItem->onRestart, this, &PlayerCharacterController::OnLevelItemRestart);
        _subscriptions.Subscribe(levelItem->onStop, this, &PlayerCharacterController::OnLevelItemStop);
        _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &PlayerCharacterController::OnLevelStageItemSet);
        _subscriptions.Subscribe(levelItem->onFailed, this, &PlayerCharacterController::OnLevelItemFailed);
        _subscriptions.Subscribe(levelItem->onComplete, this, &PlayerCharacterController::OnLevelItemComplete);
    }
    // Comes after the stage has been stored, because Restart reads the start point from it.
    Restart(true);
}

void PlayerCharacterController::OnLevelItemActive(ILevelItem& /*levelItem*/, bool value)
{
    SetActive(value, false);
}

void PlayerCharacterController::OnLevelItemStart(ILevelItem& /*levelItem*/) {}

void PlayerCharacterController::OnLevelItemRestart(ILevelItem& /*levelItem*/)
{
    Restart(true);
}

void PlayerCharacterController::OnLevelItemStop(ILevelItem& /*levelItem*/) {}

void PlayerCharacterController::OnLevelItemFailed(ILevelItem& /*levelItem*/, EGameFailedReason /*reason*/)
{
    // Ends only the moving; switching the whole player on or off is left to the level's onActive
    // event.
    SetActiveMoving(false, false);
}

void PlayerCharacterController::OnLevelItemComplete(ILevelItem& /*levelItem*/)
{
    SetActiveMoving(false, false);
}

// Brings the player into a newly set stage: listens to the stage and its enemies, picks a target
// to look at and, except for stage 0, starts the jump or walk whose arrival switches the stage on.
// Setting no stage changes nothing.
void PlayerCharacterController::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stage)
{
    if (stage == nullptr) {
        return;
    }
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> OnLevelStageItemSet -> stageId = {0}", stage->GetId());
    _currentLevelStageItem = Engine::Ref<ILevelStageItem>(stage);
    _subscriptions.Subscribe(stage->onActive, this, &PlayerCharacterController::OnLevelStageActive);
    _subscriptions.Subscribe(stage->onComplete, this, &PlayerCharacterController::OnLevelStageComplete);
    LevelStageEnemiesController* enemies = stage->GetEnemiesController();
    if (enemies != nullptr) {
        _subscriptions.Subscribe(enemies->onCharacterDied, this, &PlayerCharacterController::OnEnemyDied);
        _subscriptions.Subscribe(enemies->onAllCharactersDied, this, &PlayerCharacterController::OnAllEnemiesDied);
    }

    Engine::Transform* start = stage->GetPlayerStartPoint();
    const bool isFirstStage = stage->GetId() == 0;
    // Only on stage 0 does this turn the player at once; on later stages it just sets the looking
    // point.
    CheckNextEnemy(*stage, start != nullptr ? start->Position() : PlayerPosition(), isFirstStage);
    // The restart of the level set has already placed the player on the first stage, and the
    // level flow switches that stage on.
    if (isFirstStage) {
        return;
    }
    PlayerCharacterMoveController* move = GetPlayerCharacterMoveController();
    if (move == nullptr || start == nullptr) {
        return;
    }

    if (Engine::ParticleSystem* particles = _speedParticleSystem.Get()) {
        particles->Play();
    }
    const IPlayerConfig& config = ConfigOr(_playerConfig);
    const bool hasAlive = enemies != nullptr && enemies->HasAliveCharacters();
    // Reads the enemies through _currentLevelStageItem, so the new stage has to be stored before
    // this call.
    const bool allPredictedDead = CheckAllEnemiesProbablyKilled();
    _isSlowMoSet = false;
    // A wide gate that any one of the three conditions opens; OnJumpToStageUpdate still checks the
    // enemies before slowing time. With factor 0.3 and an empty stage the gate is open, yet no
    // slow motion starts, because nobody is alive.
    _isSlowMoAvailable = config.GetSlowMoFactor() < 1.0f || hasAlive || !allPredictedDead;

    const float distance = glm::distance(start->Position(), PlayerPosition());
    const Engine::Ref<ILevelStageItem> entered(stage);
    // Both kinds of move end with the same step; the callback is moved into whichever one of the
    // two branches below runs.
    auto arrival = [this, entered] {
        if (ILevelStageItem* reached = entered.Get()) {
            OnMoveToStageComplete(*reached);
        }
    };
    if (stage->PlayerJumpToStartPoint()) {
        float power = config.GetMoveJumpingPower();
        float duration = config.GetMoveJumpingDuration();
        // With living enemies the jump has a fixed duration, whatever the distance. Otherwise the
        // time follows from distance and speed, and the height is halved: by the default tuning, 3
        // metres take 1.5 seconds at a height of 1.25.
        if (!hasAlive) {
            duration = TravelSeconds(distance, config.GetMoveJumpingSpeed());
            power *= 0.5f;
        }
        // The duration is kept because OnJumpToStageUpdate derives the length of the slow motion
        // from it.
        _tweenDuration = move->JumpToPoint(start, duration, power, 0.0f, std::move(arrival),
            [this](float elapsed) { OnJumpToStageUpdate(elapsed); });
    } else {
        // A walk passes no update callback, so OnJumpToStageUpdate is not reached and no slow
        // motion is started from here.
        _tweenDuration = move->MoveToPoint(start, TravelSeconds(distance, config.GetMoveWalkingSpeed()), 0.0f,
            std::move(arrival));
    }
}

// Runs repeatedly during a jump and starts slow motion at most once, at the first update that has
// reached the slow-motion point and finds a living enemy not yet predicted dead. With the point at
// 0.5, an update at 0.49 seconds returns and one at 0.51 goes on to the enemy test.
void PlayerCharacterController::OnJumpToStageUpdate(float elapsedSeconds)
{
    const IPlayerConfig& config = ConfigOr(_playerConfig);
    if (!_isSlowMoAvailable || _isSlowMoSet || elapsedSeconds < config.GetSlowMoPoint()) {
        return;
    }
    const ILevelStageItem* stage = GetCurrentLevelStageItem();
    const LevelStageEnemiesController* enemies = stage != nullptr ? stage->GetEnemiesController() : nullptr;
    const bool hasAlive = enemies != nullptr && enemies->HasAliveCharacters();
    if (!hasAlive || CheckAllEnemiesProbablyKilled()) {
        return;
    }
    // Keeps later updates of the same jump from starting it again, and tells OnMoveToStageComplete
    // that there is slow motion to end.
    _isSlowMoSet = true;
    Tools::LogManager::Loggger().Debug("PlayerCharacterController -> OnJumpToStageUpdate -> {0}", "DoSlowMo");
    // A move of 2 seconds with a length factor of 4 asks for a length of 8.
    DoSlowMo(config.GetSlowMoFactor(), _tweenDuration * config.GetSlowMoLengthFactor());
}

void PlayerCharacterController::OnMoveToStageComplete(ILevelStageItem& stage)
{
    if (Engine::ParticleSystem* particles = _speedParticleSystem.Get()) {
        particles->Stop();
    }
    // When the stage raises onActive, OnLevelStageActive sends the player straight on to the exit
    // if its enemies were all shot during the jump.
    stage.SetActive(true, false);
    // Ends slow motion only if this jump started it.
    if (_isSlowMoSet) {
        ResetSlowMo();
    }
}

void PlayerCharacterController::OnLevelStageActive(ILevelStageItem& stage, bool value)
{
    if (value) {
        CheckLevelStageItemComplete(stage);
    }
}

void PlayerCharacterController::OnLevelStageComplete(ILevelStageItem& /*stage*/) {}

// Covers enemies that died before the stage was switched on: OnAllEnemiesDied starts no walk while
// the player is still moving and leaves that to this check. The walk then begins without delay. A
// stage that has no enemies controller is not left from here.
void PlayerCharacterController::CheckLevelStageItemComplete(ILevelStageItem& stage)
{
    const LevelStageEnemiesController* enemies = stage.GetEnemiesController();
    if (enemies != nullptr && !enemies->HasAliveCharacters()) {
        MoveToEndOfStage(GetCurrentLevelItem(), stage, 0.0f);
    }
}

// Chooses what the player looks at: the enemy picked for the given position or, with none left
// alive, the exit of the stage. The position is a parameter because the player may not have
// reached the stage yet.
void PlayerCharacterController::CheckNextEnemy(ILevelStageItem& stage, const Engine::Vec3& playerPosition, bool isFirstStage)
{
    LevelStageEnemiesController* enemies = stage.GetEnemiesController();
    if (PlayerCharacterMoveController* move = GetPlayerCharacterMoveController()) {
        // Passed on even when null, so the movement part does not keep the enemies of a former
        // stage.
        move->SetEnemiesController(enemies);
    }
    if (enemies != nullptr && enemies->HasAliveCharacters()) {
        if (IEnemyCharacterController* enemy = enemies->GetNextAliveCharacter(playerPosition)) {
            SetEnemiesController(*enemy, isFirstStage);
            return;
        }
    }
    SetLookingTarget(stage.GetPlayerExitPoint(), isFirstStage);
}

// Only makes the enemy the looking target; the stage's enemies controller is handed over in
// CheckNextEnemy.
void PlayerCharacterController::SetEnemiesController(IEnemyCharacterController& enemy, bool isFirstStage)
{
    SetLookingTarget(&enemy.GetMoveTransform(), isFirstStage);
}

void PlayerCharacterController::SetLookingTarget(Engine::Transform* target, bool isFirstStage)
{
    PlayerCharacterMoveController* move = GetPlayerCharacterMoveController();
    if (move == nullptr) {
        return;
    }
    move->SetLookingPoint(target);
    // The flag really means turn at once: Restart passes true for whichever stage is current. The
    // direction is target minus player, so a player at (1, 0, 1) and a target at (1, 0, 5) give
    // (0, 0, 4).
    if (isFirstStage && target != nullptr) {
        move->SetRotation(target->Position() - PlayerPosition());
    }
}

// Picks a new target after each death; when the last enemy falls, this makes the player look at
// the exit.
void PlayerCharacterController::OnEnemyDied(IEnemyCharacterController& /*enemy*/)
{
    if (ILevelStageItem* stage = GetCurrentLevelStageItem()) {
        CheckNextEnemy(*stage, PlayerPosition(), false);
    }
}

// A player still on its way only has slow motion ended, because the arrival switches the stage on
// and the walk out starts from there. A player already standing in the stage leaves after the
// configured delay, or after 1 second without game configurations.
void PlayerCharacterController::OnAllEnemiesDied()
{
    const PlayerCharacterMoveController* move = GetPlayerCharacterMoveController();
    if (move != nullptr && move->IsMoving()) {
        ResetSlowMo();
        return;
    }
    ILevelStageItem* stage = GetCurrentLevelStageItem();
    if (stage == nullptr) {
        return;
    }
    const float delay = _gameConfigs != nullptr ? _gameConfigs->StagesChangeDelay() : DefaultStagesChangeDelay;
    MoveToEndOfStage(GetCurrentLevelItem(), *stage, delay);
}

void PlayerCharacterController::OnWeaponItemSet(IGunWeaponItem& weaponItem)
{
    // Done for each weapon item that is set, so shots from a gun picked up later are heard as
    // well.
    _subscriptions.Subscribe(weaponItem.onShotBullet, this, &PlayerCharacterController::OnShotBullet);
}

// Works from the raycast hit that comes with the shot, not from a bullet's impact, so the
// prediction is already updated when the gun fires. Hits on anything but an enemy or a bomb change
// nothing.
void PlayerCharacterController::OnShotBullet(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const Engine::Collider* collider = shotInfo.GetShotRaycastHit().collider.Get();
    if (GetCurrentLevelStageItem() == nullptr || collider == nullptr) {
        return;
    }
    IDamageableItem* damageable = PlayerShotTarget(collider->Owner());
    if (auto* enemy = dynamic_cast<IEnemyCharacterController*>(damageable)) {
        OnShotToEnemyItem(bulletItem, shotInfo, *enemy);
    } else if (auto* bomb = dynamic_cast<IBombHittableItem*>(damageable)) {
        OnShotToBombItem(bulletItem, shotInfo, *bomb);
    }
}

void PlayerCharacterController::OnShotToEnemyItem(IBulletItem& bulletItem, IShotInfo& /*shotInfo*/,
    IEnemyCharacterController& enemyItem)
{
    const ILevelStageItem* stage = GetCurrentLevelStageItem();
    const LevelStageEnemiesController* enemies = stage != nullptr ? stage->GetEnemiesController() : nullptr;
    // Only living enemies of the current stage are tracked, since CheckAllEnemiesProbablyKilled
    // asks about no others.
    if (!enemyItem.IsAlive() || enemies == nullptr || !enemies->HasCharacter(enemyItem)) {
        return;
    }
    const auto found = std::find_if(_probablyKilledEnemies.begin(), _probablyKilledEnemies.end(),
        [&](const auto& entry) { return entry.first.Get() == &enemyItem; });
    // Earlier bullets may still be in flight, so a further shot subtracts from the last prediction
    // and not from the health. An enemy with health 10 hit for 4 each time goes to 6, 2 and -2,
    // and counts as killed with the third shot.
    const float remaining = found != _probablyKilledEnemies.end() ? found->second : enemyItem.GetHealth();
    const float damage = bulletItem.GetDamage();
    // Negative damage is taken as a certain kill and sets the prediction to 0.
    SetPrediction(enemyItem, damage < 0.0f ? 0.0f : remaining - damage);
    CheckSlowMoAfterShot();
}

void PlayerCharacterController::OnShotToBombItem(IBulletItem& /*bulletItem*/, IShotInfo& /*shotInfo*/,
    IBombHittableItem& bombItem)
{
    if (!bombItem.IsAlive()) {
        return;
    }
    // One list reused for every bomb shot: a shot must not allocate in play.
    static std::vector<IExplosibleItem*> reached;
    reached.clear();
    bombItem.GetExplosionItems(reached);
    for (IExplosibleItem* item : reached) {
        // A character's blast receiver sits on the object that carries its controller.
        const auto* component = dynamic_cast<const Engine::Component*>(item);
        // Items that are not components, or have no enemy controller beside them, give null here
        // and are skipped.
        IEnemyCharacterController* enemy =
            component != nullptr ? component->Owner().GetComponent<IEnemyCharacterController>() : nullptr;
        if (enemy != nullptr) {
            // An enemy within the blast is predicted dead outright, whatever its health or earlier
            // prediction.
            SetPrediction(*enemy, 0.0f);
        }
    }
    // Emptied after use so the shared list holds no pointers to items between shots; clearing a
    // vector keeps its capacity for the next bomb.
    reached.clear();
    CheckSlowMoAfterShot();
}

// Updates the entry of an enemy or adds one, which keeps at most one entry per enemy; the searches
// elsewhere rely on this when they stop at the first match.
void PlayerCharacterController::SetPrediction(IEnemyCharacterController& enemy, float remaining)
{
    const auto found = std::find_if(_probablyKilledEnemies.begin(), _probablyKilledEnemies.end(),
        [&](const auto& entry) { return entry.first.Get() == &enemy; });
    if (found != _probablyKilledEnemies.end()) {
        found->second = remaining;
    } else {
        _probablyKilledEnemies.emplace_back(Engine::Ref<IEnemyCharacterController>(&enemy), remaining);
    }
}

// Ends slow motion as soon as the shots fired are expected to finish everyone, without waiting for
// the bullets to land.
void PlayerCharacterController::CheckSlowMoAfterShot() const
{
    if (IsSlowMoActive() && CheckAllEnemiesProbablyKilled()) {
        ResetSlowMo();
    }
}

// Tells whether each living enemy of the current stage has a prediction of 0 or less. Dead and
// missing enemies do not count against it, so a stage without enemies gives true. One living enemy
// that was never shot at, or is predicted to keep 2 health, is enough for false.
bool PlayerCharacterController::CheckAllEnemiesProbablyKilled() const
{
    const ILevelStageItem* stage = GetCurrentLevelStageItem();
    const LevelStageEnemiesController* enemies = stage != nullptr ? stage->GetEnemiesController() : nullptr;
    if (enemies == nullptr) {
        return true;
    }
    for (int i = 0; i < enemies->GetCharactersCount(false); ++i) {
        const IEnemyCharacterController* enemy = enemies->GetCharacterItem(i);
        if (enemy == nullptr || !enemy->IsAlive()) {
            continue;
        }
        const auto found = std::find_if(_probablyKilledEnemies.begin(), _probablyKilledEnemies.end(),
            [&](const auto& entry) { return entry.first.Get() == enemy; });
        if (found == _probablyKilledEnemies.end() || found->second > 0.0f) {
            return false;
        }
    }
    return true;
}

// Gives nullptr when the movement part is absent or of another type, so callers test the result
// before moving the player.
PlayerCharacterMoveController* PlayerCharacterController::GetPlayerCharacterMoveController() const
{
    return dynamic_cast<PlayerCharacterMoveController*>(GetMoveController());
}

PlayerCharacterAnimatorController* PlayerCharacterController::GetPlayerCharacterAnimatorController() const
{
    return dynamic_cast<PlayerCharacterAnimatorController*>(GetAnimatorController());
}

Engine::SceneObject* PlayerCharacterController::GetCameraPoint() const
{
    return _cameraPoint.Get();
}

void PlayerCharacterController::SetWeaponItem(EWeaponId weaponId)
{
    if (PlayerGunWeaponController* weapon = _weaponController.Get()) {
        // Passing NONE names no skin here and leaves that choice to the weapon controller.
        weapon->SetWeaponItem(weaponId, EWeaponSkinId::NONE);
    }
}

PlayerGunWeaponController* PlayerCharacterController::GetPlayerGunWeaponController() const
{
    return _weaponController.Get();
}

ILevelItem* PlayerCharacterController::GetCurrentLevelItem() const
{
    return _currentLevelItem.Get();
}

// Null before a stage is stored and after the stored one is gone, so callers have to test it.
ILevelStageItem* PlayerCharacterController::GetCurrentLevelStageItem() const
{
    return _currentLevelStageItem.Get();
}

// Measured at the move transform, the same kind of point that is looked at on an enemy.
Engine::Vec3 PlayerCharacterController::PlayerPosition() const
{
    return GetMoveTransform().Position();
}

// Can be const, as it changes the manager and not the player; CheckSlowMoAfterShot, itself const,
// depends on that.
void PlayerCharacterController::ResetSlowMo() const
{
    if (ISlowMoManager* slowMo = _slowMoManager.Get()) {
        slowMo->ResetSlowMo();
    }
}

void PlayerCharacterController::DoSlowMo(float factor, float length) const
{
    if (ISlowMoManager* slowMo = _slowMoManager.Get()) {
        slowMo->DoSlowMo(factor, length);
    }
}

// A missing manager counts as not running, so CheckSlowMoAfterShot then skips the search through
// the enemies.
bool PlayerCharacterController::IsSlowMoActive() const
{
    const ISlowMoManager* slowMo = _slowMoManager.Get();
    return slowMo != nullptr && slowMo->IsActive();
}

void PlayerCharacterController::InitializeWeapon()
{
    if (PlayerGunWeaponController* weapon = _weaponController.Get()) {
        weapon->Initialize();
        // Subscribed after the gun's own Initialize, so a weapon announced during that call would
        // not reach OnWeaponItemSet.
        _subscriptions.Subscribe(weapon->onWeaponSet, this, &PlayerCharacterController::OnWeaponItemSet);
    }
}

void PlayerCharacterController::RestartWeapon(bool full)
{
    if (PlayerGunWeaponController* weapon = _weaponController.Get()) {
        weapon->Restart(full);
    }
}

// A player without a gun ignores this, so SetActive can call it without a test.
void PlayerCharacterController::SetActiveWeapon(bool value, bool force)
{
    if (PlayerGunWeaponController* weapon = _weaponController.Get()) {
        weapon->SetActive(value, force);
    }
}

} // namespace Quillmont::PulpBlitz::Game
