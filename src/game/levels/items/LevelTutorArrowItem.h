#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// An arrow a stage shows while it is switched on (hidden at a restart).
///
/// Content: `sceneObject` (the arrow). Main thread only.
class LevelTutorArrowItem : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// Switched off and the arrow hidden.
    void Restart(bool full) override;
    /// The arrow shown or hidden with the switch.
    void SetActive(bool value, bool force) override;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
