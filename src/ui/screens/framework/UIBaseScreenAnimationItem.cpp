/*
 * Turns a request to show or hide one screen part into tweens on a sequence the caller supplies.
 * The shorter DOShow and DOHide forms fill in the stored duration, the stored ease or both, then
 * call the form that takes all four arguments. That form hands over to SetShowTweens or
 * SetHideTweens, which the derived item implements, so overriding it also affects the shorter
 * forms. Derived items use Place and PlaceEmpty to honour the append flag.
 */
#include "ui/screens/framework/UIBaseScreenAnimationItem.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void UIBaseScreenAnimationItem::DOShow(Engine::Sequence sequence, bool append)
{
    DOShow(sequence, _showDuration, _showEase, append);
}

void UIBaseScreenAnimationItem::DOShow(Engine::Sequence sequence, float duration, bool append)
{
    DOShow(sequence, duration, _showEase, append);
}

void UIBaseScreenAnimationItem::DOShow(Engine::Sequence sequence, Engine::EEase ease, bool append)
{
    DOShow(sequence, _showDuration, ease, append);
}

void UIBaseScreenAnimationItem::DOShow(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append)
{
    // The sequence travels by value down to the derived item, yet the added tweens must reach the
    // caller's sequence, so copies have to refer to one shared sequence.
    SetShowTweens(sequence, duration, ease, append);
}

void UIBaseScreenAnimationItem::DOHide(Engine::Sequence sequence, bool append)
{
    DOHide(sequence, _hideDuration, _hideEase, append);
}

void UIBaseScreenAnimationItem::DOHide(Engine::Sequence sequence, float duration, bool append)
{
    DOHide(sequence, duration, _hideEase, append);
}

void UIBaseScreenAnimationItem::DOHide(Engine::Sequence sequence, Engine::EEase ease, bool append)
{
    DOHide(sequence, _hideDuration, ease, append);
}

void UIBaseScreenAnimationItem::DOHide(Engine::Sequence sequence, float duration, Engine::EEase ease, bool append)
{
    SetHideTweens(sequence, duration, ease, append);
}

void UIBaseScreenAnimationItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("showDuration", _showDuration);
    archive.Field("showEase", _showEase);
    archive.Field("hideDuration", _hideDuration);
    archive.Field("hideEase", _hideEase);
}

void UIBaseScreenAnimationItem::Place(Engine::Sequence& sequence, const Engine::TweenHandle& tween, bool append)
{
    if (append) {
        sequence.Append(tween);
    } else {
        sequence.Join(tween);
    }
}

void UIBaseScreenAnimationItem::PlaceEmpty(Engine::Sequence& sequence, float duration, bool append)
{
    if (append) {
        sequence.AppendInterval(duration);
    }
}

} // namespace Quillmont::PulpBlitz::Game
