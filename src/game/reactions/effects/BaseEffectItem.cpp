/*
 * Holds the state and placement shared by played effects. Initialize readies an item for a new
 * use, and SetActive reports each call through onActive, which is how an owner learns that the
 * effect has ended.
 */
#include "game/reactions/effects/BaseEffectItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void BaseEffectItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("effectId", _effectId);
}

void BaseEffectItem::Initialize()
{
    // Drops listeners from an earlier use, so subscribe after Initialize, not before.
    onActive.Clear();
    Restart(false);
}

void BaseEffectItem::Initialize(const Engine::Vec3& position, const Engine::Quat& rotation)
{
    Initialize();
    SetPosition(position);
    SetRotation(rotation);
}

void BaseEffectItem::Restart(bool /*full*/) {}

void BaseEffectItem::SetActive(bool value, bool /*force*/)
{
    // Stored before the event, so subscribers that ask IsActive see the new value.
    _isActive = value;
    onActive.Invoke(*this, value);
}

void BaseEffectItem::SetVisible(bool value)
{
    Engine::SceneObject* object = _sceneObject.Get();
    (object != nullptr ? *object : Owner()).SetActive(value);
}

void BaseEffectItem::SetPosition(const Engine::Vec3& position)
{
    GetTransform().SetPosition(position);
}

void BaseEffectItem::SetRotation(const Engine::Quat& rotation)
{
    GetTransform().SetRotation(rotation);
}

} // namespace Quillmont::PulpBlitz::Game
