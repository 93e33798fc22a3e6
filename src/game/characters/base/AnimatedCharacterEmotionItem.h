#pragma once

#include "engine/tween/Sequence.h"
#include "game/characters/base/CharacterEmotionItem.h"

namespace Quillmont::PulpBlitz::Game {

/// An emotion badge that changes its picture with a pop: it shrinks to nothing, swaps the
/// picture half-way, and grows back (0.5 s each way, in game time). `Emotion` changes only
/// at the half-way point. Main thread only.
class AnimatedCharacterEmotionItem : public CharacterEmotionItem {
public:
    /// Seconds of each half of the change.
    static constexpr float ChangeHalfDuration = 0.5f;

    /// Kills a running change without finishing it and starts a new one towards `emotion`.
    void SetEmotion(ECharacterEmotion emotion) override;
    /// Starts the change to `DEFAULT`, then sets the badge's scale to one at once (the change
    /// reads its start scale at its first update).
    void Restart(bool full) override;
    void OnDestroy() override;

    /// The running change, or a dead handle.
    [[nodiscard]] const Engine::Sequence& GetChangeSequence() const { return _changeSequence; }

private:
    Engine::Sequence _changeSequence;
};

} // namespace Quillmont::PulpBlitz::Game
