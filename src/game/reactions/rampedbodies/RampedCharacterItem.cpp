/*
 * Looks up the item's character on each call and supplies the killing and hiding that go with its
 * body's ramp. A missing character leads to a fallback or to no action.
 */
#include "game/reactions/rampedbodies/RampedCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Transform& RampedCharacterItem::GetTransform() const
{
    if (Engine::SceneObject* node = _transform.Get()) {
        return node->GetTransform();
    }
    // The qualified name matters: a plain GetTransform() would call this same function without
    // end.
    return Component::GetTransform();
}

Engine::Transform& RampedCharacterItem::GetTargetTransform() const
{
    if (BaseCharacterController* character = _characterController.Get()) {
        return character->GetMoveTransform();
    }
    return GetTransform();
}

ECharacterId RampedCharacterItem::GetCharacterId() const
{
    const BaseCharacterController* character = _characterController.Get();
    return character != nullptr ? character->CharacterId() : ECharacterId::NONE;
}

void RampedCharacterItem::KillCharacter()
{
    BaseCharacterController* character = _characterController.Get();
    // A character with 30 health left takes 30 damage; one already dead is not damaged again.
    if (character != nullptr && character->IsAlive()) {
        character->AddDamage(character->GetHealth());
    }
}

std::function<void()> RampedCharacterItem::HideCharacterStep() const
{
    // Copying the Ref instead of `this` lets the step outlive the item and keeps it on the
    // character set now, even if SetCharacterController changes it later.
    return [characterRef = _characterController] {
        if (BaseCharacterController* live = characterRef.Get()) {
            live->SetVisible(false);
        }
    };
}

void RampedCharacterItem::Visit(Engine::Archive& archive)
{
    archive.Field("transform", _transform);
    archive.Field("characterController", _characterController);
}

} // namespace Quillmont::PulpBlitz::Game
