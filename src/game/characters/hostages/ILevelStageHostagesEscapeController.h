#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "game/characters/base/ECharacterId.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The escape of the rescued hostages at the end of a level: figures that run from start
/// points to the rescue car one after another. The last stage of a level starts it when it
/// completes. Main thread only.
class ILevelStageHostagesEscapeController : public ILevelItemComponent {
public:
    /// One figure reached its destination.
    Engine::Event<> onHostageComplete;
    /// Every figure reached its destination (at once when there are none).
    Engine::Event<> onHostagesComplete;

    /// Creates one figure per id (in order), each placed at one of `startPoints` and sent to
    /// one of `finishPoints`.
    virtual void CreateHostages(const std::vector<ECharacterId>& ids,
        const std::vector<Engine::Ref<Engine::SceneObject>>& startPoints,
        const std::vector<Engine::Ref<Engine::SceneObject>>& finishPoints) = 0;
    /// Sends the created figures off.
    virtual void PlayHostages() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
