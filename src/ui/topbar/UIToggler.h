#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <optional>

namespace Quillmont::Engine {
class Button;
class Graphic;
class RectTransform;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A two-state switch: a knob that slides between its off and on positions while an on-graphic
/// fades in and an off-graphic fades out (or the reverse). A tap only reports `onClick`; the
/// owner decides the state. Missing parts are skipped.
///
/// Content fields: button, pointTransform, offPosiiton [0, 0], onPosiiton [0, 0], offGraphic,
/// onGraphic, state [false]. Main thread only.
class UIToggler : public Engine::Component {
public:
    using StateCallback = std::function<void(bool)>;
    using ClickCallback = std::function<void()>;

    /// How long an animated change takes, in seconds.
    static constexpr float AnimationDuration = 0.5f;

    /// Attaches the tap.
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] bool State() const { return _state; }
    /// Moves to `state`, animated over `AnimationDuration` or at once; a state equal to the
    /// current one does nothing unless `force`. Calls the state callback with the new state.
    virtual void SetState(bool state, bool anim, bool force);
    /// The knob's anchored position for `state`.
    [[nodiscard]] Engine::Vec2 GetPosition(bool state) const { return state ? _onPosiiton : _offPosiiton; }
    /// Replaces the tap callback (none when empty).
    void OnClick(ClickCallback callback) { onClick = std::move(callback); }
    /// Replaces the state callback (none when empty).
    void OnState(StateCallback callback) { onState = std::move(callback); }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnButtonClick();

private:
    void KillSequence();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _pointTransform;
    Engine::Vec2 _offPosiiton{0.0f};
    Engine::Vec2 _onPosiiton{0.0f};
    Engine::Ref<Engine::Graphic> _offGraphic;
    Engine::Ref<Engine::Graphic> _onGraphic;
    bool _state = false;
    StateCallback onState;
    ClickCallback onClick;
    std::optional<Engine::Tween> _sequence;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
