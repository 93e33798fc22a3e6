#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/skins/EWeaponSkinType.h"

namespace Quillmont::Engine {
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The button of one store tab: a tap vibrates and raises `onItemClick`; its active and
/// inactive looks are two groups shown by opacity.
///
/// Content fields: sceneObject, rectTransform, skinType [NONE], activeGroup, inactiveGroup,
/// button. Main thread only.
class UIWeaponSkinsStoreTabButton : public Engine::Component {
public:
    Engine::Event<UIWeaponSkinsStoreTabButton&> onItemClick;

    [[nodiscard]] EWeaponSkinType SkinType() const { return _skinType; }
    /// The active look (active group opaque, inactive one clear) or the inactive one.
    virtual void SetActive(bool value);
    [[nodiscard]] bool IsActive() const { return _isActive; }

    /// Attaches the button.
    void Awake() override;
    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnButtonClick();

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    EWeaponSkinType _skinType = EWeaponSkinType::NONE;
    Engine::Ref<Engine::CanvasGroup> _activeGroup;
    Engine::Ref<Engine::CanvasGroup> _inactiveGroup;
    Engine::Ref<Engine::Button> _button;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
