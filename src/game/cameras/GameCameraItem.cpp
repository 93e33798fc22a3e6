/*
 * Keeps the camera rig on the player's camera point and turns a child node when the player dies or
 * comes back. Injection supplies the followed node and connects the events; after that
 * `LateUpdate` moves the rig, while the event handlers only touch the died point. All tilts share
 * one sequence handle, which is killed before a new tilt starts or the rotation is reset.
 */
#include "game/cameras/GameCameraItem.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace Quillmont::PulpBlitz::Game {

void GameCameraItem::Inject(Engine::Di::Resolver& resolver)
{
    if (auto* player = resolver.TryGet<IPlayerCharacterController>()) {
        Initialize(*player);
    }
    if (auto* levels = resolver.TryGet<LevelsController>()) {
        Initialize(*levels);
    }
}

void GameCameraItem::Initialize(IPlayerCharacterController& playerCharacterController)
{
    // Overwrites any target held before, so the player's camera point wins over one set earlier.
    _targetTransform = playerCharacterController.GetCameraPoint();
    // The events pass references and the handlers take pointers, so they are joined by lambdas;
    // each new connection ends the one it replaces, so a second injection does not double them.
    _playerDead = playerCharacterController.onDead.Connect(
        this, [this](IDamageableItem& item) { OnPlayerDied(&item); });
    _playerReborn = playerCharacterController.onReborn.Connect(
        this, [this](ICharacterController& item) { OnPlayerReborn(&item); });
}

void GameCameraItem::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &GameCameraItem::OnLevelItemSet);
}

void GameCameraItem::LateUpdate()
{
    if (Engine::SceneObject* target = _targetTransform.Get()) {
        const Engine::Transform& from = target->GetTransform();
        // The node's whole rotation is replaced each frame, so a tilt applied here would be lost;
        // that is why it sits on the died point. Without a target the rig stays where it is.
        GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
    }
}

void GameCameraItem::OnLevelItemSet(int /*levelIndex*/, ILevelItem* /*levelItem*/)
{
    // Killed first, since a tween still running would turn the node away from straight again at
    // its next step.
    KillDiedSequence();
    if (Engine::SceneObject* diedPoint = _diedPoint.Get()) {
        diedPoint->GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void GameCameraItem::OnPlayerDied(IDamageableItem* /*item*/)
{
    RotateDiedPoint(_diedRotation);
}

void GameCameraItem::OnPlayerReborn(ICharacterController* /*item*/)
{
    RotateDiedPoint(Engine::Vec3(0.0f));
}

void GameCameraItem::RotateDiedPoint(const Engine::Vec3& degrees)
{
    // A rebirth 0.2 s into the death tilt drops the remaining 0.3 s and starts a fresh 0.5 s turn
    // back. Without a tween runner the old tilt still stops, but the node keeps its angle.
    KillDiedSequence();
    Engine::SceneObject* diedPoint = _diedPoint.Get();
    if (diedPoint == nullptr || !Engine::TweenRunner::HasCurrent()) {
        return;
    }
    _diedSequence = Engine::Tweens::CreateSequence();
    _diedSequence.Append(Engine::Tweens::LocalRotate(diedPoint->GetTransform(), degrees, DiedRotationDuration));
}

void GameCameraItem::KillDiedSequence()
{
    if (_diedSequence.IsActive()) {
        _diedSequence.Kill();
    }
    // The handle is reset even when the sequence had already ended, so no old one is kept.
    _diedSequence = {};
}

void GameCameraItem::OnDestroy()
{
    KillDiedSequence();
}

void GameCameraItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("camera", _camera);
    archive.Field("diedPoint", _diedPoint);
    archive.Field("diedRotation", _diedRotation);
    archive.Field("targetTransform", _targetTransform);
}

} // namespace Quillmont::PulpBlitz::Game
