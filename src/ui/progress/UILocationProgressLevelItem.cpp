/*
 * Drives one level marker: which of its state images is on, and a looping pulse of scale and
 * opacity. State and pulse are independent, so setting a state neither starts nor stops the pulse;
 * the caller does that. The kept sequence handle is what stopping and destruction use to end a
 * running pulse.
 */
#include "ui/progress/UILocationProgressLevelItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quillmont::PulpBlitz::Game {

void UILocationProgressLevelItem::Visit(Engine::Archive& archive)
{
    archive.Field("containerRectTransform", _containerRectTransform);
    archive.Field("canvasGroup", _canvasGroup);
    archive.Field("iconImage", _iconImage);
    archive.Field("completedImage", _completedImage);
    archive.Field("currentImage", _currentImage);
    archive.Field("inactiveImage", _inactiveImage);
}

void UILocationProgressLevelItem::OnDestroy()
{
    if (_animSequence) {
        _animSequence->Kill();
        _animSequence.reset();
    }
}

void UILocationProgressLevelItem::SetLevelConfig(ILocationConfig* /*location*/, ILevelConfig* level)
{
    _levelConfig = level;
    // A reused marker still carries its previous level's state and perhaps a running pulse, so
    // both are reset.
    SetLevelState(false, false);
    StopAnim();
}

void UILocationProgressLevelItem::SetLevelState(bool isCompleted, bool isCurrent)
{
    _isCompleted = isCompleted;
    _isCurrent = isCurrent;
    // Current outranks completed: (true, true) lights only the current image, though IsCompleted
    // still returns true.
    SetImageShown(_currentImage, isCurrent);
    SetImageShown(_completedImage, !isCurrent && isCompleted);
    SetImageShown(_inactiveImage, !isCurrent && !isCompleted);
}

void UILocationProgressLevelItem::PlayAnim()
{
    // Back to scale and alpha 1 first, so that a restart halfway does not take a half-shrunk pose
    // as its starting point.
    StopAnim();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (Engine::SceneObject* container = _containerRectTransform.Get()) {
        sequence.Join(Engine::Tweens::Scale(container->GetTransform(), PulseValue, PulseDuration));
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // The lambdas hold a Ref, not the raw pointer: if the group is destroyed during the pulse,
        // the getter answers 1 and the setter does nothing.
        const Engine::Ref<Engine::CanvasGroup> target(group);
        Engine::Tween fade = Engine::Tweens::To<float>(
            [target] { return target.Get() != nullptr ? target.Get()->Alpha() : 1.0f; },
            [target](float value) {
                if (Engine::CanvasGroup* alive = target.Get()) {
                    alive->SetAlpha(value);
                }
            },
            PulseValue, PulseDuration);
        fade.SetTarget(*group);
        sequence.Join(fade);
    }
    // Yoyo plays every second loop backwards: 1 to 0.9 in 0.25 s, then back to 1 in another 0.25
    // s, until the sequence is killed.
    sequence.SetLoops(-1, Engine::ELoopType::YOYO);
    _animSequence = sequence;
}

void UILocationProgressLevelItem::StopAnim()
{
    if (_animSequence) {
        _animSequence->Kill();
        _animSequence.reset();
    }
    // Killing the sequence leaves the values wherever the pulse had got to, so the rest pose is
    // restored by hand.
    if (Engine::SceneObject* container = _containerRectTransform.Get()) {
        container->GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    }
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
}

bool UILocationProgressLevelItem::IsPulsing() const
{
    return _animSequence && _animSequence->IsActive();
}

void UILocationProgressLevelItem::SetImageShown(const Engine::Ref<Engine::Image>& image, bool value) const
{
    if (Engine::Image* shown = image.Get()) {
        shown->SetEnabled(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
