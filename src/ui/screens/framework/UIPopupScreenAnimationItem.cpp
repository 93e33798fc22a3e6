/*
 * Slides a panel by shifting its two anchor corners by one common offset, measured in parent
 * sizes. Show and Hide set the corners at once, while the tween methods pass a target offset to
 * AddSlide, which animates both corners side by side. Equal offsets and durations keep the panel's
 * size unchanged at the end of the slide.
 */
#include "ui/screens/framework/UIPopupScreenAnimationItem.h"

#include "engine/asset/Archive.h"
#include "engine/ui/RectTransform.h"
#include "ui/helpers/ComponentTweenExtensions.h"

namespace Quillmont::PulpBlitz::Game {

namespace {

// The corners of a panel that fills its parent; each pose is these two plus an offset. With offset
// (0, -1) they become (0, -1) and (1, 0), one parent height lower.
const Engine::Vec2 FillMin{0.0f, 0.0f};
const Engine::Vec2 FillMax{1.0f, 1.0f};

} // namespace

void UIPopupScreenAnimationItem::Show()
{
    SetAnchors(Engine::Vec2(0.0f));
}

void UIPopupScreenAnimationItem::Hide()
{
    // Rests the panel at the show position, not where the hide slide ends. This is the one place
    // that applies `_fromShowPosition`: the show tweens are given only their target.
    SetAnchors(_fromShowPosition);
}

void UIPopupScreenAnimationItem::SetShowTweens(Engine::Sequence sequence, float duration, Engine::EEase /*ease*/,
    bool append)
{
    AddSlide(sequence, Engine::Vec2(0.0f), duration, append);
}

void UIPopupScreenAnimationItem::SetHideTweens(Engine::Sequence sequence, float duration, Engine::EEase /*ease*/,
    bool append)
{
    AddSlide(sequence, _toHidePosition, duration, append);
}

void UIPopupScreenAnimationItem::Visit(Engine::Archive& archive)
{
    UIBaseScreenAnimationItem::Visit(archive);
    archive.Field("rectTransform", _rectTransform);
    archive.Field("fromShowPosition", _fromShowPosition);
    archive.Field("toHidePosition", _toHidePosition);
}

void UIPopupScreenAnimationItem::SetAnchors(Engine::Vec2 offset)
{
    if (Engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchors(FillMin + offset, FillMax + offset);
    }
}

void UIPopupScreenAnimationItem::AddSlide(Engine::Sequence& sequence, Engine::Vec2 offset, float duration, bool append)
{
    Engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        PlaceEmpty(sequence, duration, append);
        return;
    }
    using Tools::ComponentTweenExtensions;
    Engine::Tween toMin = ComponentTweenExtensions::DOValue(*rect, &Engine::RectTransform::AnchorMin,
        &Engine::RectTransform::SetAnchorMin, FillMin, FillMin + offset, duration);
    Engine::Tween toMax = ComponentTweenExtensions::DOValue(*rect, &Engine::RectTransform::AnchorMax,
        &Engine::RectTransform::SetAnchorMax, FillMax, FillMax + offset, duration);
    Place(sequence, toMin, append);
    // The second corner joins whatever `append` says, so both move together. Appended, it would
    // wait for the first corner to finish and the panel would stretch meanwhile.
    sequence.Join(toMax);
}

} // namespace Quillmont::PulpBlitz::Game
