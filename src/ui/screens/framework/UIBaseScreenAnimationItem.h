#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Quillmont::PulpBlitz::Game {

/// One part of a screen's show and hide animation: it adds its tweens to the screen's
/// sequence, and can jump to its final shown or hidden pose at once. `append` true places the
/// item's first tween at the end of the sequence, false runs it together with what was placed
/// last. The forms without a duration or ease take the item's own; a screen always passes its
/// own duration, so the item's durations only matter to other callers.
class UIBaseScreenAnimationItem : public Engine::Component {
public:
    /// The final shown pose, at once.
    virtual void Show() {}
    virtual void DOShow(Engine::Sequence sequence, bool append);
    virtual void DOShow(Engine::Sequence sequence, float duration, bool append);
    virtual void DOShow(Engine::Sequence sequence, Engine::EEase ease, bool append);
    virtual void DOShow(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append);
    /// Adds the show tweens: `duration` in seconds of the sequence's clock.
    virtual void SetShowTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) = 0;

    /// The final hidden pose, at once.
    virtual void Hide() {}
    virtual void DOHide(Engine::Sequence sequence, bool append);
    virtual void DOHide(Engine::Sequence sequence, float duration, bool append);
    virtual void DOHide(Engine::Sequence sequence, Engine::EEase ease, bool append);
    virtual void DOHide(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append);
    virtual void SetHideTweens(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append) = 0;

    /// Content fields: showDuration [0.5], showEase, hideDuration [0.5], hideEase.
    void Visit(Engine::Archive& archive) override;

protected:
    /// Places `tween` at the end of `sequence` when `append`, otherwise with the last placed.
    static void Place(Engine::Sequence& sequence, const Engine::TweenHandle& tween, bool append);
    /// What an item with nothing to animate adds: when appended, `duration` of nothing, so the
    /// sequence still lasts that long; when joined, nothing.
    static void PlaceEmpty(Engine::Sequence& sequence, float duration, bool append);

private:
    float _showDuration = 0.5f;
    Engine::EEase _showEase = Engine::DefaultEase;
    float _hideDuration = 0.5f;
    Engine::EEase _hideEase = Engine::DefaultEase;
};

} // namespace Quillmont::PulpBlitz::Game
