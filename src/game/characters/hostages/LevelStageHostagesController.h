#pragma once

#include "engine/object/Ref.h"
#include "game/characters/base/ECharacterId.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/levels/stages/BaseLevelStageCharactersController.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A stage's hostages. Content: `characterControllers` (the hostages, in order) and
/// `characterTargetPoint`. Main thread only.
class LevelStageHostagesController : public BaseLevelStageCharactersController<IHostageCharacterController> {
public:
    void Visit(Engine::Archive& archive) override;

    /// Appends the character id of every hostage, in list order, alive or not; true.
    virtual bool GetHostagesIds(std::vector<ECharacterId>& ids) const;
    /// The stage's enemies are all dead: every hostage cheers.
    virtual void OnAllEnemiesCharactersDied();

    [[nodiscard]] Engine::SceneObject* GetCharacterTargetPoint() const { return _characterTargetPoint.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _characterTargetPoint;
};

} // namespace Quillmont::PulpBlitz::Game
