/*
 * Shows or hides a stage's arrow; `Initialize` runs through `Restart` into `SetActive`, so set-up
 * and restart both leave it hidden.
 */
#include "game/levels/items/LevelTutorArrowItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void LevelTutorArrowItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
}

void LevelTutorArrowItem::Initialize()
{
    Restart(false);
}

void LevelTutorArrowItem::Restart(bool /*full*/)
{
    SetActive(false, false);
}

void LevelTutorArrowItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
    // Without a live arrow object only the flag changes, so `IsActive` still follows the switch.
    if (Engine::SceneObject* arrow = _sceneObject.Get()) {
        arrow->SetActive(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
