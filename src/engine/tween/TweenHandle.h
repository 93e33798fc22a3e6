#pragma once

#include "engine/time/ETimeDomain.h"
#include "engine/tween/ELoopType.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <functional>

namespace Quillmont::Engine {

class Object;

namespace Detail {
class TweenCore;
}

/// A weak handle to a tween or sequence: cheap to copy, never dangling. Once the tween is
/// dead (completed, killed, or its target destroyed) every query reads "inactive" and every
/// command is a no-op. Main thread only.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id)
        : _id(id)
    {
    }

    /// True until the tween completes, is killed or loses its target. A tween nested in a
    /// sequence is active for as long as the sequence is.
    [[nodiscard]] bool IsActive() const;
    /// Active and not paused.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds played in the current cycle, delay excluded; 0 once dead.
    [[nodiscard]] float Elapsed() const;
    /// One cycle in seconds (all cycles with `includeLoops`; endless counts one), delay excluded.
    [[nodiscard]] float Duration(bool includeLoops = false) const;
    /// Cycles finished so far.
    [[nodiscard]] int CompletedLoops() const;
    /// Ends the tween. `complete` false: it stays where it is and no callback runs.
    /// `complete` true: it jumps to its end (an endless one to the end of its current cycle),
    /// passing every sequence callback, then runs `OnComplete` and `OnKill`. Killing a
    /// sequence kills its children. Refused with a warning for a tween nested in a sequence.
    void Kill(bool complete = false) const;
    [[nodiscard]] TweenId Id() const { return _id; }

protected:
    [[nodiscard]] Detail::TweenCore* Resolve() const;
    /// The live tween, when its timing may still change (not started, not nested).
    [[nodiscard]] Detail::TweenCore* ResolveUnstarted(const char* setting) const;
    void DoPause(bool paused) const;
    void DoSetEase(EEase ease) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, ELoopType type) const;
    void DoSetUpdate(ETimeDomain domain) const;
    void DoSetRelative(bool relative) const;
    void DoSetTarget(const Object& target) const;
    void DoOnUpdate(std::function<void()> callback) const;
    void DoOnComplete(std::function<void()> callback) const;
    void DoOnKill(std::function<void()> callback) const;

    TweenId _id;
};

/// The fluent settings of a tween or sequence handle; each returns the handle itself.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// Progress curve; default `OUT_QUAD` for tweens, `LINEAR` for sequences.
    Self& SetEase(EEase ease) { DoSetEase(ease); return Me(); }
    /// Seconds to wait before starting (in the tween's clock); start values are read when it ends.
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return Me(); }
    /// Cycles in all (1: play once, -1: endless) and how each new cycle starts. Only before
    /// the tween first updates; a nested endless tween plays once.
    Self& SetLoops(int loops, ELoopType type = ELoopType::RESTART) { DoSetLoops(loops, type); return Me(); }
    /// Which clock advances it: SCALED (default), UNSCALED (goes on at time scale 0), or
    /// PHYSICS (inside each physics step). Nested tweens follow their sequence.
    Self& SetUpdate(ETimeDomain domain) { DoSetUpdate(domain); return Me(); }
    /// The end value is an offset from the start value read at the first update.
    Self& SetRelative(bool relative = true) { DoSetRelative(relative); return Me(); }
    /// Binds the tween to `target`: once it is destroyed the tween dies without touching it
    /// and without callbacks. Node tweens are bound to their node's object already.
    Self& SetTarget(const Object& target) { DoSetTarget(target); return Me(); }
    /// Runs after every update that moved the tween.
    Self& OnUpdate(std::function<void()> callback) { DoOnUpdate(std::move(callback)); return Me(); }
    /// Runs when the last cycle ends (each time a sequence replays a nested tween).
    Self& OnComplete(std::function<void()> callback) { DoOnComplete(std::move(callback)); return Me(); }
    /// Runs when the tween dies by completing (after `OnComplete`), also through `Kill(true)`;
    /// not for `Kill(false)` nor a destroyed target, which end silently.
    Self& OnKill(std::function<void()> callback) { DoOnKill(std::move(callback)); return Me(); }
    /// Stops advancing, keeping the position; nested tweens follow their sequence.
    Self& Pause() { DoPause(true); return Me(); }
    /// Resumes from where `Pause` left it.
    Self& Play() { DoPause(false); return Me(); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A handle to one value or node tween; see `Tweens` for the ways to make one.
class Tween final : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
};

} // namespace Quillmont::Engine
