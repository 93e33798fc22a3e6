#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/levels/stages/BaseLevelStageCharactersController.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A stage's enemies. Content: `characterControllers` (the enemies, in order) and
/// `characterTargetPoint` (the node the enemies walk to). Main thread only.
class LevelStageEnemiesController : public BaseLevelStageCharactersController<IEnemyCharacterController> {
public:
    void Visit(Engine::Archive& archive) override;

    /// The mean position of the alive enemies' movement nodes (world metres); zero when none
    /// is alive.
    [[nodiscard]] Engine::Vec3 GetCenterOfMassCharacters() const;
    /// The node the enemies walk to, or nullptr.
    [[nodiscard]] Engine::SceneObject* GetCharacterTargetPoint() const { return _characterTargetPoint.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _characterTargetPoint;
};

} // namespace Quillmont::PulpBlitz::Game
