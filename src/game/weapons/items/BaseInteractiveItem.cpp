/*
 * Keeps an item's on/off flag apart from its visibility, its body and its colliders: each has its
 * own setter and none changes the others. A hidden item can therefore still count as active until
 * `SetActive(false, ...)` is called.
 */
#include "game/weapons/items/BaseInteractiveItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ERigidbodyConstraints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void BaseInteractiveItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rigidbody", _rigidbody);
    archive.Field("colliders", _colliders);
}

void BaseInteractiveItem::Initialize()
{
    onActive.Clear();
    // Virtual, so a subclass's `Restart` runs from here; whatever it needs must be set before this
    // base `Initialize` is called.
    Restart(false);
}

void BaseInteractiveItem::Restart(bool /*full*/)
{
    SetVisible(true);
}

void BaseInteractiveItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
    // Raised even when the value has not changed. The flag is stored first, so a subscriber asking
    // `IsActive` gets the new state.
    onActive.Invoke(*this, value);
}

void BaseInteractiveItem::SetVisible(bool value)
{
    GetHostObject().SetActive(value);
}

void BaseInteractiveItem::SetInteractive(bool value)
{
    Engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    body->SetIsKinematic(!value);
    body->SetUseGravity(value);
    body->SetConstraints(value ? Engine::ERigidbodyConstraints::NONE : Engine::ERigidbodyConstraints::FREEZE_ALL);
}

void BaseInteractiveItem::SetCollidersState(bool value)
{
    for (const Engine::Ref<Engine::Collider>& ref : _colliders) {
        if (Engine::Collider* collider = ref.Get()) {
            collider->SetEnabled(value);
        }
    }
}

Engine::SceneObject& BaseInteractiveItem::GetHostObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

} // namespace Quillmont::PulpBlitz::Game
