#pragma once

#include "engine/object/Ref.h"
#include "ui/screens/framework/UIBaseScreenAnimationItem.h"

namespace Quillmont::Engine {
class CanvasGroup;
}

namespace Quillmont::PulpBlitz::Game {

/// Fades a whole screen through the alpha of a canvas group: 1 shown, 0 hidden. Without a
/// group it animates nothing but still lasts its duration when appended.
class UIFadeScreenAnimationItem : public UIBaseScreenAnimationItem {
public:
    void Show() override;
    void Hide() override;
    void SetShowTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) override;
    void SetHideTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) override;

    /// Content fields: the base ones and canvasGroup (optional).
    void Visit(Engine::Archive& archive) override;

private:
    void SetAlpha(float alpha);
    void AddFade(Engine::Sequence& sequence, float alpha, float duration, Engine::EEase ease, bool append);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Quillmont::PulpBlitz::Game
