/*
 * Runs the endless scale pulse of the caption. The tween handle is kept from TitlePlayDrag until
 * StopTitleDrag or OnDestroy kills it, as a tween that loops forever has no end of its own.
 */
#include "ui/tutorial/UITutorHandPanel.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quillmont::PulpBlitz::Game {

void UITutorHandPanel::Visit(Engine::Archive& archive)
{
    archive.Field("titlePanel", _titlePanel);
}

void UITutorHandPanel::OnDestroy()
{
    if (_titleSequence) {
        _titleSequence->Kill();
        _titleSequence.reset();
    }
}

void UITutorHandPanel::TitlePlayDrag()
{
    // Resets the scale to 1 as well, so a restart in mid-pulse does not begin from, say, 1.2.
    StopTitleDrag();
    Engine::SceneObject* title = _titlePanel.Get();
    if (title == nullptr) {
        return;
    }
    Engine::Tween pulse = Engine::Tweens::Scale(title->GetTransform(), Engine::Vec3(PulseScale, PulseScale, 1.0f), PulseDuration);
    // -1 loops without end, and YOYO reverses each second loop: 1 to 1.3, then 1.3 to 1.
    pulse.SetLoops(-1, Engine::ELoopType::YOYO);
    _titleSequence = pulse;
}

void UITutorHandPanel::StopTitleDrag()
{
    if (_titleSequence) {
        _titleSequence->Kill();
        _titleSequence.reset();
    }
    if (Engine::SceneObject* title = _titlePanel.Get()) {
        title->GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    }
}

bool UITutorHandPanel::IsPulsing() const
{
    return _titleSequence && _titleSequence->IsActive();
}

} // namespace Quillmont::PulpBlitz::Game
