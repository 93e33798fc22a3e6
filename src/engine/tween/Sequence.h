#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Quillmont::Engine {

/// A handle to a timeline of tweens, intervals and callbacks (`Tweens::CreateSequence`).
/// Build it before its first update (the frame after creation at the earliest); additions
/// to a started or nested sequence, and nesting a tween that has started or is already
/// nested, are refused with a warning. Nested tweens follow the sequence's clock and pause
/// state; their start values are read when the timeline reaches them. An empty sequence
/// completes at its first update, never inside the call that built it.
class Sequence final : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    /// Places `tween` at the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    /// Places `tween` at the same position as the last thing appended, inserted or joined.
    Sequence& Join(const TweenHandle& tween);
    /// Places `tween` at `atSeconds` from the sequence start.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Shifts everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// Runs `callback` when the timeline reaches its current end (on forward passes).
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs `callback` when the timeline reaches `atSeconds` (on forward passes).
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    /// The same sequence as a plain tween handle.
    [[nodiscard]] Tween AsTween() const { return Tween(_id); }
    operator Tween() const { return AsTween(); }
};

} // namespace Quillmont::Engine
