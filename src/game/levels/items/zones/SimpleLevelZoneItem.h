#pragma once

#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/ILevelZoneItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A plain part of a level (scenery, a prop) that a limit zone may hide: its own object is
/// shown and hidden. Main thread only.
class SimpleLevelZoneItem : public Engine::Component, public ILevelItemComponent, public ILevelZoneItem {
public:
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Nothing to wire.
    void Initialize() override;
    /// Nothing to reset.
    void Restart(bool full) override;
    /// Stores the value only.
    void SetActive(bool value, bool force) override;
    void SetVisible(bool value) override;

private:
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
