/*
 * Passes a pointer click on to onClick only while interactable.
 */
#include "engine/ui/Button.h"

namespace Quillmont::Engine {

void Button::OnPointerClick(const PointerEventData& /*eventData*/)
{
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace Quillmont::Engine
