/*
 * Keeps one usable flag that decides whether a shot counts as a click, and mirrors it in two
 * optional look objects. Switching the button on sets the flag again, which is how a used button
 * is rearmed.
 */
#include "game/weapons/traps/BaseTrapButtonItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void BaseTrapButtonItem::Visit(Engine::Archive& archive)
{
    BaseHittableItem::Visit(archive);
    archive.Field("usableLook", _usableLook);
    archive.Field("usedLook", _usedLook);
}

void BaseTrapButtonItem::SetActive(bool value, bool force)
{
    BaseHittableItem::SetActive(value, force);
    SetInteractable(value, false);
}

void BaseTrapButtonItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (_isInteractable) {
        // Marked used before the event, so a listener that rearms the button during the click is
        // not overruled afterwards.
        SetInteractable(false, false);
        onClick.Invoke();
    }
    BaseHittableItem::SetHit(bulletItem, shotInfo);
}

void BaseTrapButtonItem::SetInteractable(bool value, bool /*force*/)
{
    _isInteractable = value;
    if (Engine::SceneObject* usable = _usableLook.Get()) {
        usable->SetActive(value);
    }
    if (Engine::SceneObject* used = _usedLook.Get()) {
        used->SetActive(!value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
