/*
 * Hides what enters the trigger: finds the nearest ILevelZoneItem at or above the collider's
 * object and calls SetVisible(false), leaving the way of hiding to that item.
 */
#include "game/levels/items/zones/LevelItemLimitZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/items/ILevelZoneItem.h"

namespace Quillmont::PulpBlitz::Game {

void LevelItemLimitZone::OnTriggerEnter(Engine::Collider& other)
{
    Engine::SceneObject& object = other.Owner();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (ILevelZoneItem* item = object.GetComponentInParent<ILevelZoneItem>()) {
        item->SetVisible(false);
    }
}

} // namespace Quillmont::PulpBlitz::Game
