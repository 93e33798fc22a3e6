#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/base/ECharacterId.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// Spawning a reaction body in the dead character's place, the same for every reaction: the
/// body controller makes the body under the parent of the asking component's node, which then
/// stands where the character's move node stands, turned as it is, scaled by it.
class CharacterBodySpawner {
public:
    /// Asks `controller` (a `CharacterBodiesController`) for the body of `characterId` and
    /// calls back with the new body's component `T` (nullptr without a body, or when the body
    /// lacks one). Nothing is called back once `host` or `character` is gone.
    template <class T, class TController>
    static void GetBody(TController* controller, Engine::Component& host, BaseCharacterController& character,
        ECharacterId characterId, std::function<void(T*)> callback)
    {
        if (controller == nullptr) {
            if (callback) {
                callback(nullptr);
            }
            return;
        }
        controller->CreateItem(characterId, host.Owner().Parent(),
            [hostRef = Engine::Ref<Engine::Component>(&host), characterRef = Engine::Ref<BaseCharacterController>(&character),
                callback = std::move(callback)](Engine::SceneObject* body) {
                BaseCharacterController* live = characterRef.Get();
                if (!hostRef || live == nullptr) {
                    if (body != nullptr) {
                        body->GetWorld().Destroy(*body);
                    }
                    return;
                }
                T* item = nullptr;
                if (body != nullptr) {
                    PlaceAt(*body, live->GetMoveTransform());
                    item = body->GetComponent<T>();
                }
                if (callback) {
                    callback(item);
                }
            });
    }

    /// Puts `body` at `moveNode`'s world position and rotation, its local scale the product of
    /// the node's world scale and the body's own.
    static void PlaceAt(Engine::SceneObject& body, const Engine::Transform& moveNode);
};

} // namespace Quillmont::PulpBlitz::Game
