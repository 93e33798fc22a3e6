#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// One star of the rating screen: a button showing its lit or its dark image. Content fields:
/// itemButton, inactiveImage, activeImage. Main thread only.
class UIAppRatingStarItem : public Engine::Component {
public:
    Engine::Event<UIAppRatingStarItem&> onButtonClick;

    void Awake() override;
    void OnDestroy() override;
    void Visit(Engine::Archive& archive) override;

    /// Lit (`true`) or dark.
    void SetActive(bool state);
    [[nodiscard]] bool IsLit() const { return _isLit; }
    void SetInteractable(bool value);
    [[nodiscard]] Engine::Button* GetButton() const { return _itemButton.Get(); }

private:
    void OnItemButtonClick();

    Engine::Ref<Engine::Button> _itemButton;
    Engine::Ref<Engine::SceneObject> _inactiveImage;
    Engine::Ref<Engine::SceneObject> _activeImage;
    bool _isLit = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
