/*
 * Runs the open and close cycle of a screen. A show or hide first kills the running sequence, then
 * takes a "before" step and finally an "after" step, either directly or when a tween sequence
 * completes. These steps switch the visible parts, pose the animation items and store the new
 * state, raising the state event ahead of the step's own event. Subscribers run inside the steps
 * and may start another cycle, so the animated paths test the state again before they build a
 * sequence.
 */
#include "ui/screens/framework/UIBaseScreen.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ETimeDomain.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/screens/framework/UIBaseScreenAnimationItem.h"

namespace Quillmont::PulpBlitz::Game {

bool UIBaseScreen::IsVisible() const
{
    return _screenState == EScreenState::OPENING || _screenState == EScreenState::OPEN;
}

bool UIBaseScreen::CanOpen() const
{
    return _screenState != EScreenState::OPENING && _screenState != EScreenState::OPEN;
}

bool UIBaseScreen::CanClose() const
{
    return _screenState != EScreenState::CLOSING && _screenState != EScreenState::CLOSE;
}

void UIBaseScreen::Awake()
{
    if (_screenState != EScreenState::NONE || _cycleStarted) {
        return;
    }
    if (_hideByDefault) {
        Hide(true);
    } else {
        Show(true);
    }
}

void UIBaseScreen::OnDestroy()
{
    // The completion handler captures `this`, so the sequence must not outlive the screen.
    KillShowHideSequence();
}

void UIBaseScreen::ClearScreenCallbacks()
{
    onStateChange.Clear();
    onBeforeShow.Clear();
    onAfterShow.Clear();
    onBeforeHide.Clear();
    onAfterHide.Clear();
}

void UIBaseScreen::Show(bool force)
{
    if (!force && !CanOpen()) {
        return;
    }
    // The old cycle is killed without completing, so its "after" step does not run. Subscribers
    // then get `OPENING`, `onBeforeShow`, `OPEN` and `onAfterShow`, in that order.
    KillShowHideSequence();
    OnBeforeShow();
    OnAfterShow();
}

void UIBaseScreen::DoShow(bool force, Action onShowCallback)
{
    if (force || CanOpen()) {
        DoShow(_showDuration, force, std::move(onShowCallback));
    }
}

void UIBaseScreen::DoShow(float duration, bool force, Action onShowCallback)
{
    if (!force && !CanOpen()) {
        return;
    }
    KillShowHideSequence();
    OnBeforeShow();
    // A subscriber of onBeforeShow may already have moved the screen on (shown it at once,
    // or started hiding it); this show is then interrupted like any other.
    if (_screenState != EScreenState::OPENING) {
        return;
    }
    StartShowHideSequence(true, duration, [this, callback = std::move(onShowCallback)] {
        // The state is `OPEN` before the callback runs, so the callback can start a hide without
        // `force`.
        OnAfterShow();
        if (callback) {
            callback();
        }
    });
}

void UIBaseScreen::DoShow(Engine::Sequence sequence, float duration, Action callback)
{
    // The flag drops only after an item that exists, so an empty reference does not use up the
    // first place. For [empty, A, B], A is called with true and B with false.
    bool first = true;
    for (const Engine::Ref<UIBaseScreenAnimationItem>& reference : _animations) {
        if (UIBaseScreenAnimationItem* item = reference.Get()) {
            item->DOShow(sequence, duration, first);
            first = false;
        }
    }
    // The screen's own cycle passes no callback here and finishes through `OnComplete` instead.
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
}

void UIBaseScreen::OnBeforeShow()
{
    // Must be set before the object is switched on. Activation can run `Awake` while the state is
    // still `NONE`, and without the flag the default hide would undo this show.
    _cycleStarted = true;
    SetVisibleParts(true);
    SetScreenState(EScreenState::OPENING);
    onBeforeShow.Invoke(*this);
}

void UIBaseScreen::OnAfterShow()
{
    // A direct show plays no tweens, so this call is what brings the items to their shown pose.
    for (const Engine::Ref<UIBaseScreenAnimationItem>& reference : _animations) {
        if (UIBaseScreenAnimationItem* item = reference.Get()) {
            item->Show();
        }
    }
    SetScreenState(EScreenState::OPEN);
    onAfterShow.Invoke(*this);
}

// Shares its name with the step above but only sets the subscriber; it changes no state and raises
// no event.
void UIBaseScreen::OnAfterShow(ScreenCallback callback)
{
    onAfterShow.Clear();
    if (callback) {
        onAfterShow.Add(std::move(callback));
    }
}

void UIBaseScreen::OnBeforeShow(ScreenCallback callback)
{
    onBeforeShow.Clear();
    if (callback) {
        onBeforeShow.Add(std::move(callback));
    }
}

void UIBaseScreen::Hide(bool force)
{
    if (!force && !CanClose()) {
        return;
    }
    KillShowHideSequence();
    OnBeforeHide();
    OnAfterHide();
}

void UIBaseScreen::DoHide(bool force, Action onHideCallback)
{
    if (force || CanClose()) {
        DoHide(_hideDuration, force, std::move(onHideCallback));
    }
}

void UIBaseScreen::DoHide(float duration, bool force, Action onHideCallback)
{
    if (!force && !CanClose()) {
        return;
    }
    KillShowHideSequence();
    OnBeforeHide();
    // A subscriber of `onBeforeHide` may have shown the screen again or finished the hide. No
    // sequence is started then, and the callback is dropped.
    if (_screenState != EScreenState::CLOSING) {
        return;
    }
    StartShowHideSequence(false, duration, [this, callback = std::move(onHideCallback)] {
        OnAfterHide();
        if (callback) {
            callback();
        }
    });
}

void UIBaseScreen::DoHide(Engine::Sequence sequence, float duration, Action callback)
{
    bool first = true;
    for (const Engine::Ref<UIBaseScreenAnimationItem>& reference : _animations) {
        if (UIBaseScreenAnimationItem* item = reference.Get()) {
            item->DOHide(sequence, duration, first);
            first = false;
        }
    }
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
}

void UIBaseScreen::OnBeforeHide()
{
    // The visible parts stay on during this step, because the hide animation still has to be seen.
    // `OnAfterHide` switches them off.
    _cycleStarted = true;
    SetScreenState(EScreenState::CLOSING);
    onBeforeHide.Invoke(*this);
}

void UIBaseScreen::OnAfterHide()
{
    // Parts and items are dealt with before any event is raised. A subscriber that shows the
    // screen again is therefore not switched off by the rest of this step.
    SetVisibleParts(false);
    for (const Engine::Ref<UIBaseScreenAnimationItem>& reference : _animations) {
        if (UIBaseScreenAnimationItem* item = reference.Get()) {
            item->Hide();
        }
    }
    SetScreenState(EScreenState::CLOSE);
    onAfterHide.Invoke(*this);
}

void UIBaseScreen::OnBeforeHide(ScreenCallback callback)
{
    onBeforeHide.Clear();
    if (callback) {
        onBeforeHide.Add(std::move(callback));
    }
}

void UIBaseScreen::OnAfterHide(ScreenCallback callback)
{
    onAfterHide.Clear();
    if (callback) {
        onAfterHide.Add(std::move(callback));
    }
}

void UIBaseScreen::SetScreenState(EScreenState state)
{
    // Stored before the event, so a subscriber that reads the state or starts a cycle acts on the
    // new value.
    _screenState = state;
    onStateChange.Invoke(*this, state);
}

void UIBaseScreen::OnStateChange(StateCallback callback)
{
    onStateChange.Clear();
    if (callback) {
        onStateChange.Add(std::move(callback));
    }
}

void UIBaseScreen::DebugShow()
{
    Show(true);
}

void UIBaseScreen::DebugHide()
{
    Hide(true);
}

void UIBaseScreen::DebugDoShow()
{
    // Being forced, this replays the animation even when the screen is already open.
    DoShow(true, nullptr);
}

void UIBaseScreen::DebugDoHide()
{
    DoHide(true, nullptr);
}

void UIBaseScreen::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("controlSceneObjectByVisible", _controlSceneObjectByVisible);
    archive.Field("canvas", _canvas);
    archive.Field("controlCanvasByVisible", _controlCanvasByVisible);
    archive.Field("animations", _animations);
    archive.Field("showDuration", _showDuration);
    archive.Field("hideDuration", _hideDuration);
    archive.Field("hideByDefault", _hideByDefault);
}

void UIBaseScreen::KillShowHideSequence()
{
    // An empty optional means there is no sequence to stop. Passing false stops the tween where it
    // is instead of jumping to its end.
    if (_showHideSequence.has_value()) {
        Tools::TweenExtensions::SafeKill(_showHideSequence->AsTween(), false);
        _showHideSequence.reset();
    }
}

void UIBaseScreen::SetVisibleParts(bool visible)
{
    // A part is switched only when its flag is on and its reference is set. With the default flags
    // that is the scene object alone, and the canvas is left as it is.
    if (_controlSceneObjectByVisible) {
        if (Engine::SceneObject* object = _sceneObject.Get()) {
            object->SetActive(visible);
        }
    }
    if (_controlCanvasByVisible) {
        if (Engine::Canvas* canvas = _canvas.Get()) {
            canvas->SetEnabled(visible);
        }
    }
}

void UIBaseScreen::StartShowHideSequence(bool show, float duration, Action finish)
{
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // `KillShowHideSequence` reaches the animation through this member, while the tweens are added
    // through the local handle, so both must refer to the same sequence.
    _showHideSequence = sequence;
    if (show) {
        // Calls the virtual overload that fills a given sequence, so a derived screen can add its
        // own tweens here.
        DoShow(sequence, duration, nullptr);
    } else {
        DoHide(sequence, duration, nullptr);
    }
    // Bound to the screen: a destroyed screen ends its animation without calling back.
    sequence.SetTarget(*this);
    sequence.OnComplete([this, finish = std::move(finish)] {
        // Forget the finished sequence first: whatever the final step starts (another show or
        // hide from a subscriber) must not kill it while it completes.
        _showHideSequence.reset();
        finish();
    });
}

} // namespace Quillmont::PulpBlitz::Game
