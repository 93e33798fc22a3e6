#pragma once

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/ICharacterController.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/LevelItemParts.h"

#include <limits>
#include <type_traits>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// The generic list of a stage's characters of one kind `T` (enemies, hostages): drives their
/// life cycle in list order and reports each death and the moment none is alive any more.
/// Characters destroyed while listed are skipped. Main thread only.
template <class T>
class BaseLevelStageCharactersController : public Engine::Component, public ILevelItemComponent {
    static_assert(std::is_base_of_v<ICharacterController, T>, "a stage lists characters");
    static_assert(!std::is_same_v<ICharacterController, T>, "list a kind of character, so HasCharacter can tell them apart");

public:
    /// One of the characters died.
    Engine::Event<T&> onCharacterDied;
    /// No character of the list is alive any more.
    Engine::Event<> onAllCharactersDied;

    void Visit(Engine::Archive& archive) override { archive.Field("characterControllers", _characterControllers); }

    [[nodiscard]] bool IsActive() const override { return _isActive; }

    /// Drops the subscribers of both events; initialises every character and listens to its
    /// death (once, however often this runs); then `Restart(false)`.
    void Initialize() override
    {
        onAllCharactersDied.Clear();
        onCharacterDied.Clear();
        for (const Engine::Ref<T>& ref : _characterControllers) {
            if (T* character = ref.Get()) {
                character->Initialize();
                _subscriptions.Subscribe(character->onDead, this, DamageableDied());
            }
        }
        Restart(false);
    }

    /// `full` restarts every character fully; a partial restart leaves them as they are.
    void Restart(bool full) override
    {
        if (full) {
            RestartParts(_characterControllers, true);
        }
    }

    /// Switches the characters with the list; dead characters are switched off but never on
    /// again.
    void SetActive(bool value, bool force) override
    {
        _isActive = value;
        for (const Engine::Ref<T>& ref : _characterControllers) {
            T* character = ref.Get();
            if (character != nullptr && (!value || character->IsAlive())) {
                character->SetActive(value, force);
            }
        }
    }

    /// Raises `onAllCharactersDied` when no character is alive.
    virtual void CheckAllDied()
    {
        if (HasAliveCharacters()) {
            return;
        }
        Tools::LogManager::Loggger().Debug("BaseLevelStageCharactersController -> CheckAllDied -> {0}", "onAllCharactersDied");
        onAllCharactersDied.Invoke();
    }

    /// All listed characters, or only the alive ones.
    [[nodiscard]] virtual int GetCharactersCount(bool onlyAlive) const
    {
        if (!onlyAlive) {
            return CharactersCount();
        }
        int count = 0;
        for (const Engine::Ref<T>& ref : _characterControllers) {
            if (const T* character = ref.Get(); character != nullptr && character->IsAlive()) {
                ++count;
            }
        }
        return count;
    }

    [[nodiscard]] virtual bool HasAliveCharacters() const { return GetCharactersCount(true) > 0; }

    /// Whether `character` is a `T` of this list.
    [[nodiscard]] virtual bool HasCharacter(const ICharacterController& character) const
    {
        const T* typed = dynamic_cast<const T*>(&character);
        return typed != nullptr && HasCharacter(*typed);
    }
    [[nodiscard]] virtual bool HasCharacter(const T& character) const
    {
        for (const Engine::Ref<T>& ref : _characterControllers) {
            if (ref.Get() == &character) {
                return true;
            }
        }
        return false;
    }

    /// The character at `index`, or nullptr out of range (or destroyed).
    [[nodiscard]] virtual T* GetCharacterItem(int index) const
    {
        if (index < 0 || index >= CharactersCount()) {
            return nullptr;
        }
        return _characterControllers[static_cast<std::size_t>(index)].Get();
    }

    /// The alive character whose movement node is nearest to `position` (world metres); on
    /// equal distances the later one in the list. nullptr when none is alive.
    [[nodiscard]] virtual T* GetNextAliveCharacter(const Engine::Vec3& position) const
    {
        T* result = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Engine::Ref<T>& ref : _characterControllers) {
            T* character = ref.Get();
            if (character == nullptr || !character->IsAlive()) {
                continue;
            }
            const float distance = glm::distance(position, character->GetMoveTransform().Position());
            if (best >= distance) {
                best = distance;
                result = character;
            }
        }
        return result;
    }

    /// Brings every character back to life.
    virtual void RebornAll()
    {
        ForEachPart(_characterControllers, [](T& character) { character.Reborn(); });
    }

    /// Deals every character, alive or not, damage equal to its current health.
    virtual void KillAll()
    {
        ForEachPart(_characterControllers, [](T& character) { character.AddDamage(character.GetHealth()); });
    }

    /// Authoring: the list becomes every `T` among the controller's active descendants, in
    /// hierarchy order.
    virtual void ParseInstances()
    {
        std::vector<T*> found;
        Owner().template GetComponentsInChildren<T>(found, false);
        _characterControllers.assign(found.begin(), found.end());
    }

    /// Listed characters, destroyed ones included.
    [[nodiscard]] int CharactersCount() const { return static_cast<int>(_characterControllers.size()); }
    [[nodiscard]] bool HasCharacters() const { return !_characterControllers.empty(); }

protected:
    /// Subscribed to every character's `onDead`.
    virtual void OnCharacterDied(IDamageableItem& item)
    {
        if (T* character = dynamic_cast<T*>(&item)) {
            OnCharacterDied(*character);
        }
    }
    virtual void OnCharacterDied(T& character)
    {
        Tools::LogManager::Loggger().Debug("BaseLevelStageCharactersController -> OnCharacterDied");
        onCharacterDied.Invoke(character);
        CheckAllDied();
    }

    std::vector<Engine::Ref<T>> _characterControllers;
    bool _isActive = false;

private:
    using DamageableHandler = void (BaseLevelStageCharactersController::*)(IDamageableItem&);
    static constexpr DamageableHandler DamageableDied() { return &BaseLevelStageCharactersController::OnCharacterDied; }
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
