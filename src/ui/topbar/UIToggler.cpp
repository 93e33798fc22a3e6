/*
 * Drives a two-state switch whose owner makes the decisions. A tap only calls the click callback;
 * the owner answers with SetState, which stores the state, reports it and then places or animates
 * the parts. At most one animation is kept, and it is killed before a new change and on
 * destruction.
 */
#include "ui/topbar/UIToggler.h"

#include "engine/asset/Archive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/helpers/ComponentTweenExtensions.h"
#include "ui/helpers/MaskableGraphicExtenstions.h"
#include "ui/helpers/TweenExtensions.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

// Together with TogglerSetFade, gives the tween a getter and setter for a graphic's opacity.
float TogglerFade(const Engine::Graphic& graphic)
{
    return graphic.GetColor().a;
}

void TogglerSetFade(Engine::Graphic& graphic, float fade)
{
    Tools::MaskableGraphicExtenstions::SetFade(graphic, fade);
}

} // namespace

void UIToggler::Awake()
{
    if (Engine::Button* button = _button.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIToggler::OnButtonClick);
    }
}

void UIToggler::OnDestroy()
{
    // Stops the tween from writing to the parts after the switch is gone.
    KillSequence();
}

void UIToggler::SetState(bool state, bool anim, bool force)
{
    // Loading fills the state field without moving any part. If true was loaded, SetState(true,
    // false, false) returns here, so placing the parts for a loaded state takes force.
    if (!force && state == _state) {
        return;
    }
    // A running animation would otherwise keep writing to the same parts and fight the new target.
    KillSequence();
    // Stored before the callback so that State() already gives the new value inside it. The parts
    // have not moved yet at that point.
    _state = state;
    if (onState) {
        onState(state);
    }
    // The two opacities always add up to 1: true gives 1 for the on-graphic and 0 for the
    // off-graphic.
    const float onFade = state ? 1.0f : 0.0f;
    const float offFade = 1.0f - onFade;
    Engine::RectTransform* point = _pointTransform.Get();
    Engine::Graphic* on = _onGraphic.Get();
    Engine::Graphic* off = _offGraphic.Get();
    if (!anim) {
        if (point != nullptr) {
            point->SetAnchoredPosition(GetPosition(state));
        }
        if (on != nullptr) {
            Tools::MaskableGraphicExtenstions::SetFade(*on, onFade);
        }
        if (off != nullptr) {
            Tools::MaskableGraphicExtenstions::SetFade(*off, offFade);
        }
        return;
    }
    // Joined tweens run side by side, so the knob and both fades finish together after
    // AnimationDuration.
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (point != nullptr) {
        sequence.Join(Tools::ComponentTweenExtensions::DOValue<Engine::Vec2>(*point, &Engine::RectTransform::AnchoredPosition,
            &Engine::RectTransform::SetAnchoredPosition, GetPosition(state), GetPosition(state), AnimationDuration));
    }
    if (on != nullptr) {
        sequence.Join(Tools::ComponentTweenExtensions::DOValue<float>(*on, &TogglerFade, &TogglerSetFade, onFade, onFade,
            AnimationDuration));
    }
    if (off != nullptr) {
        sequence.Join(Tools::ComponentTweenExtensions::DOValue<float>(*off, &TogglerFade, &TogglerSetFade, offFade, offFade,
            AnimationDuration));
    }
    // Unscaled time keeps the switch moving at normal speed while game time is slowed or paused.
    sequence.SetUpdate(Engine::ETimeDomain::UNSCALED);
    _sequence = sequence;
}

void UIToggler::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("button", _button);
    archive.Field("pointTransform", _pointTransform);
    archive.Field("offPosiiton", _offPosiiton);
    archive.Field("onPosiiton", _onPosiiton);
    archive.Field("offGraphic", _offGraphic);
    archive.Field("onGraphic", _onGraphic);
    archive.Field("state", _state);
}

void UIToggler::OnButtonClick()
{
    if (onClick) {
        onClick();
    }
}

void UIToggler::KillSequence()
{
    Tools::TweenExtensions::SafeKill(_sequence, false);
    _sequence.reset();
}

} // namespace Quillmont::PulpBlitz::Game
