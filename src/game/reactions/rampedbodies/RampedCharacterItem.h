#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/bodies/CharacterBodySpawner.h"

#include <functional>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// What the freezable and the burnable character items share: the character they stand for,
/// its killing, its body spawned in its place and its hiding once the body's ramp starts.
///
/// Content: transform (its own node when left out), characterController. Main thread only.
class RampedCharacterItem : public Engine::Component {
public:
    [[nodiscard]] Engine::Transform& GetTransform() const;
    /// The character's move node; the item's own without a character.
    [[nodiscard]] Engine::Transform& GetTargetTransform() const;

    [[nodiscard]] BaseCharacterController* GetCharacterController() const { return _characterController.Get(); }
    void SetCharacterController(BaseCharacterController* character) { _characterController = Engine::Ref<BaseCharacterController>(character); }

    void Visit(Engine::Archive& archive) override;

protected:
    [[nodiscard]] ECharacterId GetCharacterId() const;
    /// Damages a living character by its whole health.
    void KillCharacter();
    /// The start step of a body's ramp: the character hidden (nothing once it is gone).
    [[nodiscard]] std::function<void()> HideCharacterStep() const;

    /// `characterId`'s body from `controller`, placed at the character's pose; nullptr without
    /// a character, a body or its component `T`.
    template <class T, class TController>
    void SpawnBody(TController* controller, ECharacterId characterId, std::function<void(T*)> callback)
    {
        BaseCharacterController* character = _characterController.Get();
        if (character == nullptr) {
            if (callback) {
                callback(nullptr);
            }
            return;
        }
        CharacterBodySpawner::GetBody<T>(controller, *this, *character, characterId, std::move(callback));
    }

    /// `action(self, body)` once `self`'s body `TBody` has been spawned, while `self` is still
    /// there; nothing without a body.
    template <class TBody, class TSelf, class TAction>
    static void WithBody(TSelf& self, TAction action)
    {
        self.template GetBody<TBody>([ref = Engine::Ref<TSelf>(&self), action = std::move(action)](TBody* body) mutable {
            TSelf* live = ref.Get();
            if (live != nullptr && body != nullptr) {
                action(*live, *body);
            }
        });
    }

private:
    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<BaseCharacterController> _characterController;
};

} // namespace Quillmont::PulpBlitz::Game
