#pragma once

#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// A stage's controller of one kind of interactive item (hittable items, traps, weapon
/// pick-ups).
class ILevelStageInteractiveItemsController : public ILevelItemComponent {
public:
    /// Whether the controller has any item at all.
    [[nodiscard]] virtual bool HasItems() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
