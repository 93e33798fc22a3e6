#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// Marks the point of a stage the tutorial hand points at (its own node). Main thread only.
class LevelTutorTargetItem : public Engine::Component, public ILevelItemComponent {
public:
    /// Raised with the new state on every `SetActive`.
    Engine::Event<bool> onActive;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override;
    /// Nothing to reset.
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;

private:
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
