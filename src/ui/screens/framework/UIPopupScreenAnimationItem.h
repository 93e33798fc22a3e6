#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "ui/screens/framework/UIBaseScreenAnimationItem.h"

namespace Quillmont::Engine {
class RectTransform;
}

namespace Quillmont::PulpBlitz::Game {

/// Slides a panel in and out by its anchors. Shown, the panel fills its parent (anchors
/// (0, 0) to (1, 1)); hidden, it waits one parent size away at `_fromShowPosition` (above by
/// default), and hiding slides it to `_toHidePosition` (below by default). Positions are in
/// units of the parent's size. The slide uses the tween library's default ease, whatever ease
/// is passed. Without a rectangle it behaves as an empty fade item.
class UIPopupScreenAnimationItem : public UIBaseScreenAnimationItem {
public:
    void Show() override;
    void Hide() override;
    void SetShowTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) override;
    void SetHideTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) override;

    /// Content fields: the base ones, rectTransform (optional), fromShowPosition [0, 1],
    /// toHidePosition [0, -1].
    void Visit(Engine::Archive& archive) override;

private:
    void SetAnchors(Engine::Vec2 offset);
    void AddSlide(Engine::Sequence& sequence, Engine::Vec2 offset, float duration, bool append);

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Vec2 _fromShowPosition{0.0f, 1.0f};
    Engine::Vec2 _toHidePosition{0.0f, -1.0f};
};

} // namespace Quillmont::PulpBlitz::Game
