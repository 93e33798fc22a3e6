/*
 * Advances tweens by clock domain and manages their lifetime through reusable slots. `Add` puts a
 * tween into a slot, which owns it, and into the active list, which only points at it and fixes
 * the update order; `Find` resolves a handle through slot and serial. The loop hooks call `Step`,
 * which moves the matching tweens forward and ends the finished ones. Ending or killing a tween
 * does not free it: its memory stays until a pass meets it and compacts, so callbacks may kill
 * tweens while the list is being walked.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/object/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

TweenRunner* TweenRunner::_current = nullptr;

namespace {
// Serials are unique over the whole process, so handles never alias across runners.
std::uint64_t g_lastSerial = 0;
} // namespace

TweenRunner::TweenRunner()
    : TweenRunner(Runtime::Current().GetLoop())
{
}

TweenRunner::TweenRunner(PlayerLoop& loop)
    : _loop(&loop)
{
    assert(_current == nullptr && "Only one tween runner at a time");
    _current = this;
    _loop->AddSystem(*this);
}

TweenRunner::~TweenRunner()
{
    _loop->RemoveSystem(*this);
    // Without asserts a later runner can replace this one as current, and its registration must
    // survive this destructor.
    if (_current == this) {
        _current = nullptr;
    }
}

TweenRunner& TweenRunner::Current()
{
    assert(_current != nullptr && "No tween runner is running");
    return *_current;
}

void TweenRunner::PhysicsStepTweens(float stepSeconds)
{
    const ProfileScope profile(EProfileSection::TWEENS);
    Step(ETimeDomain::PHYSICS, stepSeconds);
}

void TweenRunner::FrameTweens()
{
    const ProfileScope profile(EProfileSection::TWEENS);
    const Time& time = Time::Current();
    // Each call takes its own count, so an unscaled tween created by a scaled callback can already
    // update in this frame.
    Step(ETimeDomain::SCALED, time.DeltaTime());
    Step(ETimeDomain::UNSCALED, time.UnscaledDeltaTime());
}

void TweenRunner::Step(ETimeDomain domain, float seconds)
{
    assert(!_stepping && "TweenRunner::Step called from a tween callback");
    _stepping = true;
    // Tweens created by callbacks during this pass land past `count` and wait for the next.
    // The list is only compacted when this pass met a dead or nested tween; one killed after
    // its turn is met by the next pass.
    bool compact = false;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Stays valid when a callback adds tweens and the vectors reallocate, because each core
        // sits on the heap behind its slot.
        Detail::TweenCore* tween = _active[i];
        // Tested before the clock, so a pass of one domain also clears out dead tweens of the
        // others.
        if (tween->dead || tween->parent != nullptr) {
            compact = true;
            continue;
        }
        if (tween->paused || tween->domain != domain) {
            continue;
        }
        tween->totalSeconds += seconds;
        tween->Goto(tween->totalSeconds);
        // A callback may have killed the tween during `Goto`; it must not end a second time.
        if (!tween->dead && tween->completed) {
            tween->Die(true);
        }
        compact = compact || tween->dead;
    }
    _stepping = false;
    // Must follow the loop: compacting inside it would shift the indices and could free a tween
    // whose callback is still running.
    if (compact) {
        Compact();
    }
}

std::size_t TweenRunner::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(_active.begin(), _active.end(),
        [](const Detail::TweenCore* t) { return !t->dead && t->parent == nullptr; }));
}

int TweenRunner::KillAll(bool complete)
{
    int killed = 0;
    // Completion callbacks may create tweens; those are not part of "all" and live on.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TweenCore* tween = _active[i];
        // Completing one tween can kill a later one through a callback; that one is skipped here
        // and not counted.
        if (!tween->dead && tween->parent == nullptr) {
            Kill(*tween, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenRunner::KillTweensOf(const Object& target, bool complete)
{
    int killed = 0;
    // Copied up front, so `target` is not touched again once callbacks start to run.
    const ObjectId id = target.Id();
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TweenCore* tween = _active[i];
        if (!tween->dead && tween->parent == nullptr && tween->target == id) {
            Kill(*tween, complete);
            ++killed;
        }
    }
    return killed;
}

TweenId TweenRunner::Add(std::unique_ptr<Detail::TweenCore> tween)
{
    std::uint32_t slot = 0;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    tween->slot = slot;
    tween->serial = ++g_lastSerial;
    Detail::TweenCore& ref = *tween;
    _slots[slot] = std::move(tween);
    _active.push_back(&ref);
    return TweenId{slot, ref.serial};
}

Detail::TweenCore* TweenRunner::Find(TweenId id) const
{
    if (id.IsNull() || id.slot >= _slots.size()) {
        return nullptr;
    }
    Detail::TweenCore* tween = _slots[id.slot].get();
    // The serial exposes a stale handle to a reused slot: if slot 3 held serial 7 and now holds
    // 12, the id {3, 7} gives nullptr.
    return tween != nullptr && tween->serial == id.serial ? tween : nullptr;
}

void TweenRunner::Kill(Detail::TweenCore& tween, bool complete)
{
    if (tween.dead || tween.parent != nullptr) {
        return;
    }
    if (complete) {
        tween.Complete();
        if (!tween.dead && tween.completed) {
            tween.Die(true);
            return;
        }
    }
    // Not completing, or a dead target made completion impossible: end without callbacks.
    tween.Die(false);
}

void TweenRunner::Compact()
{
    // Dead tweens are gathered first and freed after the sweep, since freeing a sequence also
    // frees its children, which may still be waiting in `_active` to be examined.
    std::vector<Detail::TweenCore*> dead;
    std::erase_if(_active, [&](Detail::TweenCore* tween) {
        if (tween->parent != nullptr) {
            return true; // now driven by its sequence
        }
        if (tween->dead) {
            dead.push_back(tween);
            return true;
        }
        return false;
    });
    for (Detail::TweenCore* tween : dead) {
        Free(*tween);
    }
}

void TweenRunner::Free(Detail::TweenCore& tween)
{
    // Children left the active list when they were nested, so their slots are released only
    // through their sequence, and before it, while its child list still exists.
    if (tween.IsSequence()) {
        for (Detail::TweenCore* child : static_cast<Detail::SequenceCore&>(tween).Children()) {
            Free(*child);
        }
    }
    // Copied because the reset destroys `tween`, and the number is still needed for the free list.
    const std::uint32_t slot = tween.slot;
    _slots[slot].reset();
    _freeSlots.push_back(slot);
}

} // namespace Quillmont::Engine
