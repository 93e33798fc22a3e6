#pragma once

#include "engine/time/ETimeDomain.h"
#include "engine/time/IPlayerLoopSystem.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

class Object;
class PlayerLoop;

/// Owns and advances every tween. Frame tweens (scaled and unscaled) advance after `Update`
/// and routines; physics tweens advance inside each physics step, after `FixedUpdate`, and
/// call back there. Tweens advance in creation order; a tween created during a pass waits
/// for the next pass of its clock. Dead tweens are freed at the end of a pass; handles read
/// inactive as soon as a tween dies. Main thread only.
///
/// Created by the app shell (or a test) after the `Runtime`, destroyed before it.
class TweenRunner final : public IPlayerLoopSystem {
public:
    /// Joins the running engine's player loop and becomes current.
    TweenRunner();
    /// Joins `loop` and becomes current.
    explicit TweenRunner(PlayerLoop& loop);
    /// Frees every tween without callbacks and leaves the loop.
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The runner of the running engine.
    static TweenRunner& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static TweenRunner* TryCurrent() { return _current; }

    void PhysicsStepTweens(float stepSeconds) override;
    void FrameTweens() override;

    /// Advances every playing top-level tween that follows `domain` by `seconds`; the frame
    /// hooks call it, tests and benchmarks may too. Not from inside a tween callback.
    void Step(ETimeDomain domain, float seconds);

    /// Live top-level tweens and sequences (nested ones are counted by their sequence).
    [[nodiscard]] std::size_t ActiveCount() const;
    /// Kills every live top-level tween; `complete` jumps each to its end first. Returns how many.
    int KillAll(bool complete = false);
    /// Kills the live top-level tweens whose target is `target`. Returns how many.
    int KillTweensOf(const Object& target, bool complete = false);

    // Used by the tween handles and factories.
    /// Takes ownership of a new tween; it first updates at the next pass of its clock.
    TweenId Add(std::unique_ptr<Detail::TweenCore> tween);
    /// The tween named `id`, dead or alive, while its memory is held; nullptr once freed.
    [[nodiscard]] Detail::TweenCore* Find(TweenId id) const;
    /// Kills a top-level tween (nested ones belong to their sequence).
    void Kill(Detail::TweenCore& tween, bool complete);

private:
    void Compact();
    void Free(Detail::TweenCore& tween);

    static TweenRunner* _current;

    PlayerLoop* _loop = nullptr;
    std::vector<std::unique_ptr<Detail::TweenCore>> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Detail::TweenCore*> _active; // top-level, creation order
    bool _stepping = false;
};

} // namespace Quillmont::Engine
