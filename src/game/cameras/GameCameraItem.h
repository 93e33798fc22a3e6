#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"

namespace Quillmont::PulpBlitz::Game {

class ICharacterController;
class IDamageableItem;
class ILevelItem;
class IPlayerCharacterController;
class LevelsController;

/// The game camera rig: follows the player character's camera point every frame and tilts its
/// died point while the player is dead. The tilt runs 0.5 s in game time, so it stands still
/// while the game is stopped and finishes once time runs again. Content fields: camera,
/// diedPoint (a child node), diedRotation (local Euler degrees while dead, default 0, 0, 0),
/// targetTransform.
class GameCameraItem : public Engine::Component {
public:
    /// Seconds the tilt takes either way.
    static constexpr float DiedRotationDuration = 0.5f;

    [[nodiscard]] Engine::Camera* GetCamera() const { return _camera.Get(); }
    [[nodiscard]] Engine::SceneObject* GetTargetTransform() const { return _targetTransform.Get(); }
    /// The node followed (the player character's camera point).
    void SetTargetTransform(Engine::SceneObject* target) { _targetTransform = target; }
    void SetDiedPoint(Engine::SceneObject* diedPoint) { _diedPoint = diedPoint; }
    void SetDiedRotation(const Engine::Vec3& degrees) { _diedRotation = degrees; }

    /// Injection: the player character and the levels controller, each when the scene has one.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the player's camera point, and tilts on its death and back on its rebirth.
    void Initialize(IPlayerCharacterController& playerCharacterController);
    /// Straightens the tilt whenever a new level instance is set.
    void Initialize(LevelsController& levelsController);

    /// A new level instance: the tilt stops and the died point is straight at once.
    void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    /// Tilts the died point to `diedRotation`.
    void OnPlayerDied(IDamageableItem* item);
    /// Tilts the died point back to straight.
    void OnPlayerReborn(ICharacterController* item);

    void LateUpdate() override;
    void OnDestroy() override;
    void Visit(Engine::Archive& archive) override;

private:
    void KillDiedSequence();
    void RotateDiedPoint(const Engine::Vec3& degrees);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _diedPoint;
    Engine::Vec3 _diedRotation{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::SceneObject> _targetTransform;
    Engine::Sequence _diedSequence;
    Engine::EventConnection _playerDead;
    Engine::EventConnection _playerReborn;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
