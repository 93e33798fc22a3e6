/*
 * Looks up the template of a hostage id and puts a copy of it under the given parent. An id that
 * is not listed and an id listed with an empty reference count as the same thing, both when
 * creating and when only asking.
 */
#include "game/characters/hostages/HostagesEscapeController.h"

#include "engine/asset/Archive.h"
#include "engine/asset/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/hostages/HostageEscapeCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

void HostagesEscapeController::Visit(Engine::Archive& archive)
{
    archive.Field("charactersDictionary", _charactersDictionary);
}

HostageEscapeCharacterController* HostagesEscapeController::CreateCharacterItem(ECharacterId id,
    Engine::SceneObject* rootItem) const
{
    const auto found = _charactersDictionary.find(id);
    if (found == _charactersDictionary.end() || !found->second) {
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*found->second, rootItem);
    if (copy == nullptr) {
        return nullptr;
    }
    auto* figure = copy->GetComponent<HostageEscapeCharacterController>();
    if (figure == nullptr) {
        // The copy already exists in the scene here, so returning without destroying it would
        // leave an object behind that no caller knows of.
        copy->GetWorld().Destroy(*copy);
    }
    return figure;
}

bool HostagesEscapeController::HasCharacterItem(ECharacterId id) const
{
    const auto found = _charactersDictionary.find(id);
    return found != _charactersDictionary.end() && static_cast<bool>(found->second);
}

} // namespace Quillmont::PulpBlitz::Game
