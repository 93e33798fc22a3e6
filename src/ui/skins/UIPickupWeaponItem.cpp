/*
 * Shows or hides one weapon card and remembers which, with the weapon id coming from content.
 */
#include "ui/skins/UIPickupWeaponItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillmont::PulpBlitz::Game {

void UIPickupWeaponItem::SetAsSelected(bool value)
{
    _isActive = value;
    if (Engine::CanvasGroup* group = _activeCanvasGroup.Get()) {
        // Only the opacity changes; the card's object stays active, so a hidden card keeps its
        // place and can be shown again by the same call.
        group->SetAlpha(value ? 1.0f : 0.0f);
    }
    if (Engine::SceneObject* particles = _selectedParticles.Get()) {
        particles->SetActive(value);
    }
}

void UIPickupWeaponItem::ResetItem()
{
    SetAsSelected(false);
}

void UIPickupWeaponItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("weaponId", _weaponId);
    archive.Field("activeCanvasGroup", _activeCanvasGroup);
    archive.Field("selectedParticles", _selectedParticles);
}

} // namespace Quillmont::PulpBlitz::Game
