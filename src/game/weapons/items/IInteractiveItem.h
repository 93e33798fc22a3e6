#pragma once

#include "engine/object/Event.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/ILevelZoneItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A stage object that takes part in play: switched on and off by its stage, shown and hidden
/// by level zones, and able to become a free physical body. Main thread only.
class IInteractiveItem : public virtual ILevelItemComponent, public virtual ILevelZoneItem {
public:
    /// Raised by `SetActive` with the item and the new value.
    Engine::Event<IInteractiveItem&, bool> onActive;

    /// True: a free physical body; false: held in place.
    virtual void SetInteractive(bool value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
