/*
 * Plays an emotion change as a tween sequence on the badge's scale, with the picture swap as a
 * callback between the halves. SetEmotion and OnDestroy share one sequence handle, so at most one
 * change runs per badge.
 */
#include "game/characters/base/AnimatedCharacterEmotionItem.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quillmont::PulpBlitz::Game {

void AnimatedCharacterEmotionItem::SetEmotion(ECharacterEmotion emotion)
{
    _changeSequence.Kill(false);
    Engine::Transform& badge = GetTransform();
    _changeSequence = Engine::Tweens::CreateSequence();
    _changeSequence.SetTarget(*this)
        .Append(Engine::Tweens::Scale(badge, 0.0f, ChangeHalfDuration))
        .AppendCallback([this, emotion] { ApplyEmotion(emotion); })
        .Append(Engine::Tweens::Scale(badge, 1.0f, ChangeHalfDuration));
}

void AnimatedCharacterEmotionItem::Restart(bool full)
{
    // The base restart calls the virtual SetEmotion, so it lands in the override above and starts
    // a full change.
    CharacterEmotionItem::Restart(full);
    GetTransform().SetLocalScale(Engine::Vec3(1.0f));
}

void AnimatedCharacterEmotionItem::OnDestroy()
{
    // The callback captures this, so the sequence must not outlive the component.
    _changeSequence.Kill(false);
}

} // namespace Quillmont::PulpBlitz::Game
