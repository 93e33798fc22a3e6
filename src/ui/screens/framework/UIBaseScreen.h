#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/screens/framework/IScreen.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine {
class Canvas;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class UIBaseScreenAnimationItem;

/// The base of every screen and panel: the four-state cycle of `IScreen`, shown and hidden at
/// once or through one sequence built from its animation items (the first appended, the others
/// joined so they run together). The sequence runs in real time, so screens open and close
/// while game time is stopped. Before showing, the scene object is switched on and the canvas
/// enabled (each when its control flag is set); after hiding, both are switched off again.
///
/// At creation the screen hides itself at once (`hideByDefault`, the default) or shows itself.
/// Content fields: sceneObject, controlSceneObjectByVisible [true], canvas,
/// controlCanvasByVisible [false], animations [], showDuration [0.5 s], hideDuration [0.5 s],
/// hideByDefault [true]. Main thread only.
class UIBaseScreen : public Engine::Component, public IScreen {
public:
    [[nodiscard]] EScreenState ScreenState() const override { return _screenState; }
    [[nodiscard]] bool IsVisible() const override;
    [[nodiscard]] bool CanOpen() const override;
    [[nodiscard]] bool CanClose() const override;

    /// Takes the default state, unless a show or hide already began (a screen authored
    /// inactive is created by its first show, which must not be undone by the default hide).
    void Awake() override;
    /// Kills the running animation; its callbacks never run.
    void OnDestroy() override;

    void ClearScreenCallbacks() override;
    void Show(bool force) override;
    void DoShow(bool force, Action onShowCallback) override;
    void DoShow(float duration, bool force, Action onShowCallback) override;
    /// Adds the show tweens of every animation item to `sequence` with `duration`, then
    /// `callback` as a step when set, and makes the sequence run in real time.
    virtual void DoShow(Engine::Sequence sequence, float duration, Action callback);
    /// Scene object and canvas on, state `OPENING`, `onBeforeShow`.
    virtual void OnBeforeShow();
    /// Items to their shown pose, state `OPEN`, `onAfterShow`.
    virtual void OnAfterShow();
    void OnAfterShow(ScreenCallback callback) override;
    void OnBeforeShow(ScreenCallback callback) override;

    void Hide(bool force) override;
    void DoHide(bool force, Action onHideCallback) override;
    void DoHide(float duration, bool force, Action onHideCallback) override;
    /// The mirror of `DoShow(sequence, duration, callback)` with the items' hide tweens.
    virtual void DoHide(Engine::Sequence sequence, float duration, Action callback);
    /// State `CLOSING`, `onBeforeHide`.
    virtual void OnBeforeHide();
    /// Scene object and canvas off, items to their hidden pose, state `CLOSE`, `onAfterHide`.
    virtual void OnAfterHide();
    void OnBeforeHide(ScreenCallback callback) override;
    void OnAfterHide(ScreenCallback callback) override;

    /// Stores `state` and raises `onStateChange`.
    virtual void SetScreenState(EScreenState state);
    void OnStateChange(StateCallback callback) override;

    /// Developer shortcuts: forced show and hide, at once or animated, without callbacks.
    virtual void DebugShow();
    virtual void DebugHide();
    virtual void DebugDoShow();
    virtual void DebugDoHide();

    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] float GetShowDuration() const { return _showDuration; }
    [[nodiscard]] float GetHideDuration() const { return _hideDuration; }

private:
    void KillShowHideSequence();
    void SetVisibleParts(bool visible);
    /// Starts a new sequence for an animated cycle that has already passed its "before" step;
    /// `finish` runs when it completes.
    void StartShowHideSequence(bool show, float duration, Action finish);

    Engine::Ref<Engine::SceneObject> _sceneObject;
    bool _controlSceneObjectByVisible = true;
    Engine::Ref<Engine::Canvas> _canvas;
    bool _controlCanvasByVisible = false;
    std::vector<Engine::Ref<UIBaseScreenAnimationItem>> _animations;
    float _showDuration = 0.5f;
    float _hideDuration = 0.5f;
    bool _hideByDefault = true;
    EScreenState _screenState = EScreenState::NONE;
    /// A show or hide has begun. The first show of a screen authored inactive switches its
    /// object on, which creates the screen in the middle of that show.
    bool _cycleStarted = false;
    std::optional<Engine::Sequence> _showHideSequence;
};

} // namespace Quillmont::PulpBlitz::Game
