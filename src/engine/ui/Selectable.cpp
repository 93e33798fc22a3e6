/*
 * Turns pointer presses and the interactable state into a tint on a graphic. Press and release
 * record _pressed and tint at once; LateUpdate tints again because the setters and the canvas
 * groups above can change without calling ApplyTint. Disabled wins over pressed, so a press on a
 * blocked control is recorded but does not show.
 */
#include "engine/ui/Selectable.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillmont::Engine {

// Walks from this object up to the root, and one enabled group with interaction off blocks the
// control. A group that ignores its parents is still checked itself before the walk stops;
// disabled groups are passed over.
bool Selectable::IsInteractable() const
{
    if (!_interactable) {
        return false;
    }
    for (const SceneObject* node = &Owner(); node != nullptr; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (group != nullptr && group->Enabled()) {
            if (!group->Interactable()) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                break;
            }
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const
{
    if (Graphic* graphic = _targetGraphic.Get()) {
        return graphic;
    }
    return Owner().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/)
{
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/)
{
    _pressed = false;
    ApplyTint();
}

void Selectable::LateUpdate()
{
    ApplyTint();
}

void Selectable::OnDisable()
{
    // Forgets the press and puts the normal colour back, so the graphic is not left with a pressed
    // or disabled tint.
    _pressed = false;
    if (Graphic* graphic = TargetGraphic(); graphic != nullptr && _transition == ESelectableTransition::COLOR_TINT) {
        graphic->SetTint(_normalColor);
    }
}

void Selectable::ApplyTint()
{
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr || _transition != ESelectableTransition::COLOR_TINT) {
        return;
    }
    if (!IsInteractable()) {
        graphic->SetTint(_disabledColor);
    } else {
        graphic->SetTint(_pressed ? _pressedColor : _normalColor);
    }
}

void Selectable::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("interactable", _interactable);
    archive.Field("transition", _transition);
    archive.Field("targetGraphic", _targetGraphic);
    archive.Field("normalColor", _normalColor);
    archive.Field("pressedColor", _pressedColor);
    archive.Field("disabledColor", _disabledColor);
}

} // namespace Quillmont::Engine
