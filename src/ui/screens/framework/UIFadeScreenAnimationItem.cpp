#include "ui/screens/framework/UIFadeScreenAnimationItem.h"

#include "engine/asset/Archive.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/helpers/ComponentTweenExtensions.h"

namespace Quillmont::PulpBlitz::Game {

void UIFadeScreenAnimationItem::Show()
{
    SetAlpha(1.0f);
}

void UIFadeScreenAnimationItem::Hide()
{
    SetAlpha(0.0f);
}

void UIFadeScreenAnimationItem::SetShowTweens(Engine::Sequence sequence, float duration, Engine::EEase ease,
    bool append)
{
    AddFade(sequence, 1.0f, duration, ease, append);
}

void UIFadeScreenAnimationItem::SetHideTweens(Engine::Sequence sequence, float duration, Engine::EEase ease,
    bool append)
{
    AddFade(sequence, 0.0f, duration, ease, append);
}

void UIFadeScreenAnimationItem::Visit(Engine::Archive& archive)
{
    UIBaseScreenAnimationItem::Visit(archive);
    archive.Field("canvasGroup", _canvasGroup);
}

void UIFadeScreenAnimationItem::SetAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void UIFadeScreenAnimationItem::AddFade(Engine::Sequence& sequence, float alpha, float duration, Engine::EEase ease,
    bool append)
{
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        PlaceEmpty(sequence, duration, append);
        return;
    }
    // The tween resolves the group on every step and is bound to it, so a group destroyed
    // mid-fade ends the fade instead of being written after it is gone.
    Engine::Tween fade = Tools::ComponentTweenExtensions::DOValue(*group, &Engine::CanvasGroup::Alpha,
        &Engine::CanvasGroup::SetAlpha, 0.0f, alpha, duration);
    fade.SetEase(ease);
    Place(sequence, fade, append);
}

} // namespace Quillmont::PulpBlitz::Game
