#pragma once

#include "engine/object/Ref.h"
#include "game/characters/base/ECharacterId.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/levels/stages/BaseLevelStageCharactersController.h"
#include "services/settings/ESoundId.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// A stage's hostages. Content: `characterControllers` (the hostages, in order),
/// `characterTargetPoint` and `thanksSoundId` [CHARACTER_HOSTAGE_THANKS] (played once when the
/// stage's enemies are all dead and it holds a hostage). Main thread only.
class LevelStageHostagesController : public BaseLevelStageCharactersController<IHostageCharacterController> {
public:
    void Visit(Engine::Archive& archive) override;

    /// Appends the character id of every hostage, in list order, alive or not; true.
    virtual bool GetHostagesIds(std::vector<ECharacterId>& ids) const;
    /// The stage's enemies are all dead: every hostage cheers, then the thank-you sound plays
    /// once when there is at least one hostage.
    virtual void OnAllEnemiesCharactersDied();

    [[nodiscard]] Engine::SceneObject* GetCharacterTargetPoint() const { return _characterTargetPoint.Get(); }
    [[nodiscard]] ESoundId GetThanksSoundId() const { return _thanksSoundId; }

private:
    Engine::Ref<Engine::SceneObject> _characterTargetPoint;
    ESoundId _thanksSoundId = ESoundId::CHARACTER_HOSTAGE_THANKS;
};

} // namespace Quillmont::PulpBlitz::Game
