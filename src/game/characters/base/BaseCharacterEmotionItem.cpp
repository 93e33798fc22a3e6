/*
 * Stores a character's emotion and active flag and finds the object that hosts the badge.
 * Initialize leads to Restart, which sets the DEFAULT emotion through SetEmotion, the method
 * derived badges override to show it.
 */
#include "game/characters/base/BaseCharacterEmotionItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void BaseCharacterEmotionItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
}

void BaseCharacterEmotionItem::Initialize()
{
    Restart(false);
}

void BaseCharacterEmotionItem::Restart(bool /*full*/)
{
    // The call is virtual, so a derived badge also updates its picture on restart; before the
    // first restart the emotion is NONE.
    SetEmotion(ECharacterEmotion::DEFAULT);
}

void BaseCharacterEmotionItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void BaseCharacterEmotionItem::SetEmotion(ECharacterEmotion emotion)
{
    _emotion = emotion;
}

Engine::SceneObject& BaseCharacterEmotionItem::GetHostObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

} // namespace Quillmont::PulpBlitz::Game
