#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::Engine {
class RectTransform;
}

namespace Quillmont::PulpBlitz::Game {

/// A screen whose panel pops in and out. It only carries the panel and its slide settings for
/// the screens built on it; the slide itself is a `UIPopupScreenAnimationItem`.
/// Content fields: the screen's, screenPanelRectTransform, fromShowPosition [0, 1],
/// toHidePosition [0, -1], disableFade [false].
class UIBasePopupScreen : public UIBaseScreen {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] Engine::RectTransform* GetScreenPanelRectTransform() const;
    [[nodiscard]] Engine::Vec2 GetFromShowPosition() const { return _fromShowPosition; }
    [[nodiscard]] Engine::Vec2 GetToHidePosition() const { return _toHidePosition; }
    [[nodiscard]] bool IsFadeDisabled() const { return _disableFade; }

private:
    Engine::Ref<Engine::RectTransform> _screenPanelRectTransform;
    Engine::Vec2 _fromShowPosition{0.0f, 1.0f};
    Engine::Vec2 _toHidePosition{0.0f, -1.0f};
    bool _disableFade = false;
};

} // namespace Quillmont::PulpBlitz::Game
