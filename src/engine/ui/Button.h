#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace Quillmont::Engine {

/// A control that raises `onClick` when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on each click, after the release.
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

} // namespace Quillmont::Engine
