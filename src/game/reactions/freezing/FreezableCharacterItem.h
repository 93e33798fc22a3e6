#pragma once

#include "engine/math/Math.h"
#include "game/reactions/freezing/FreezableBodyCharacterItem.h"
#include "game/reactions/freezing/FreezingCharactersController.h"
#include "game/reactions/rampedbodies/RampedCharacterItem.h"

#include <functional>

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::PulpBlitz::Game {

/// Kills a character and turns it to ice, never touching the character itself: its kind's
/// freezing body is spawned at its pose and frozen, and the character is hidden the moment the
/// ice starts. With no body for its kind the character just dies, shown.
///
/// Content: transform, characterController. Main thread only.
class FreezableCharacterItem : public RampedCharacterItem {
public:
    virtual void Freeze(Engine::Material* material, std::function<void()> callback);
    /// The freezeball's push is handed on to the body, which does not apply it.
    virtual void Freeze(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback);
    virtual void FreezeCharacter(Engine::Material* material, std::function<void()> callback);
    virtual void FreezeCharacter(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback);
    /// The spawned body's freeze.
    virtual void Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback);
    virtual void Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, float eForce, const Engine::Vec3& ePosition,
        float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback);

    /// The character's kind's freezing body, placed at its pose.
    template <class T>
    void GetBody(std::function<void(T*)> callback)
    {
        GetBody<T>(GetCharacterId(), std::move(callback));
    }
    template <class T>
    void GetBody(ECharacterId characterId, std::function<void(T*)> callback)
    {
        SpawnBody<T>(FreezingCharactersController::Instance(), characterId, std::move(callback));
    }
};

} // namespace Quillmont::PulpBlitz::Game
