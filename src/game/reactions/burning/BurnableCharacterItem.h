#pragma once

#include "game/reactions/burning/BurnableBodyCharacterItem.h"
#include "game/reactions/burning/BurningCharactersController.h"
#include "game/reactions/rampedbodies/RampedCharacterItem.h"

#include <functional>

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::PulpBlitz::Game {

/// Kills a character and burns it away, never touching the character itself: its kind's
/// burning body is spawned at its pose and burnt, and the character is hidden the moment the
/// fire starts. With no body for its kind the character just dies, shown.
///
/// Content: transform, characterController. Main thread only.
class BurnableCharacterItem : public RampedCharacterItem {
public:
    virtual void Burn(Engine::Material* material, std::function<void()> callback);
    virtual void BurnCharacter(Engine::Material* material, std::function<void()> callback);
    /// The spawned body's burn; with no body the start and the finish at once.
    virtual void Burn(BurnableBodyCharacterItem* body, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback);

    /// The character's kind's burning body, placed at its pose.
    template <class T>
    void GetBody(std::function<void(T*)> callback)
    {
        GetBody<T>(GetCharacterId(), std::move(callback));
    }
    template <class T>
    void GetBody(ECharacterId characterId, std::function<void(T*)> callback)
    {
        SpawnBody<T>(BurningCharactersController::Instance(), characterId, std::move(callback));
    }
};

} // namespace Quillmont::PulpBlitz::Game
