#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/base/ECharacterEmotion.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The badge over a character that shows its mood. This base only remembers the emotion;
/// the badge node is its own node. Content: `sceneObject` (the badge's host object; its own
/// when left out). Main thread only.
class BaseCharacterEmotionItem : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    /// The last value given to `SetActive`.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// `SetEmotion(DEFAULT)`, whatever `full` is.
    void Restart(bool full) override;
    /// Stores `value` only.
    void SetActive(bool value, bool force) override;

    /// Shows `emotion`; here it is only stored.
    virtual void SetEmotion(ECharacterEmotion emotion);
    /// The last emotion set.
    [[nodiscard]] ECharacterEmotion Emotion() const { return _emotion; }
    /// The badge's host object.
    [[nodiscard]] Engine::SceneObject& GetHostObject() const;

protected:
    void StoreEmotion(ECharacterEmotion emotion) { _emotion = emotion; }

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    ECharacterEmotion _emotion = ECharacterEmotion::NONE;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
