#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/levels/stages/BaseLevelStageCharactersController.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A stage's enemies. At initialisation every enemy that can walk is sent towards the
/// list's target point (the enemies start walking once the stage is switched on).
///
/// Content: `characterControllers` (the enemies, in order) and `characterTargetPoint` (the
/// node the enemies walk to; without it they stand). Main thread only.
class LevelStageEnemiesController : public BaseLevelStageCharactersController<IEnemyCharacterController> {
public:
    void Visit(Engine::Archive& archive) override;

    /// The list's initialisation (every enemy initialised, deaths listened to), then every
    /// puppet enemy gets the target point, then `Restart(false)`.
    void Initialize() override;

    /// The mean position of the alive enemies' movement nodes (world metres); zero when none
    /// is alive.
    [[nodiscard]] virtual Engine::Vec3 GetCenterOfMassCharacters() const;
    /// The node the enemies walk to, or nullptr.
    [[nodiscard]] Engine::SceneObject* GetCharacterTargetPoint() const { return _characterTargetPoint.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _characterTargetPoint;
};

} // namespace Quillmont::PulpBlitz::Game
