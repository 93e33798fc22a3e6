/*
 * Carries out queries and settings on a tween known only by its id. Every call looks the tween up
 * again through the runner instead of keeping a pointer, so a stale handle yields zero or false,
 * or does nothing. Delay, loops and the relative flag are fixed once the tween has started or is
 * nested; pause, clock and kill are refused only while nested; ease, target and callbacks can
 * change as long as it lives.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/object/Object.h"
#include "engine/tween/TweenRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Quillmont::Engine {

// A core already marked dead counts as gone even if the runner can still find it.
Detail::TweenCore* TweenHandle::Resolve() const
{
    const TweenRunner* runner = TweenRunner::TryCurrent();
    if (runner == nullptr) {
        return nullptr;
    }
    Detail::TweenCore* tween = runner->Find(_id);
    return tween != nullptr && !tween->dead ? tween : nullptr;
}

Detail::TweenCore* TweenHandle::ResolveUnstarted(const char* setting) const
{
    Detail::TweenCore* tween = Resolve();
    if (tween == nullptr) {
        return nullptr;
    }
    if (tween->started || tween->parent != nullptr) {
        spdlog::warn("Tween {} ignored: the tween has already started or is nested in a sequence", setting);
        return nullptr;
    }
    return tween;
}

bool TweenHandle::IsActive() const
{
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    const Detail::TweenCore* tween = Resolve();
    return tween != nullptr && !tween->paused;
}

float TweenHandle::Elapsed() const
{
    const Detail::TweenCore* tween = Resolve();
    return tween != nullptr ? static_cast<float>(tween->cycleSeconds) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const
{
    const Detail::TweenCore* tween = Resolve();
    if (tween == nullptr) {
        return 0.0f;
    }
    // A 0.5 second cycle with 4 loops gives 2.0; with loops at -1 it gives 0.5, not a negative
    // length.
    const int cycles = includeLoops && tween->loops > 0 ? tween->loops : 1;
    return static_cast<float>(tween->durationSeconds * cycles);
}

int TweenHandle::CompletedLoops() const
{
    const Detail::TweenCore* tween = Resolve();
    if (tween == nullptr) {
        return 0;
    }
    // `cycle` counts from 0, so during the third of three cycles it reads 2; the completed flag is
    // what brings the answer to 3.
    return tween->completed ? std::max(tween->loops, 1) : tween->cycle;
}

void TweenHandle::Kill(bool complete) const
{
    Detail::TweenCore* tween = Resolve();
    if (tween == nullptr) {
        return;
    }
    // The sequence keeps a plain pointer to each child and drives it, so a child is not ended on
    // its own.
    if (tween->parent != nullptr) {
        spdlog::warn("Tween Kill ignored: the tween is nested in a sequence; kill the sequence instead");
        return;
    }
    TweenRunner::Current().Kill(*tween, complete);
}

void TweenHandle::DoPause(bool paused) const
{
    if (Detail::TweenCore* tween = Resolve()) {
        if (tween->parent != nullptr) {
            spdlog::warn("Tween {} ignored: the tween is nested in a sequence", paused ? "Pause" : "Play");
            return;
        }
        tween->paused = paused;
    }
}

void TweenHandle::DoSetEase(EEase ease) const
{
    // Allowed midway: CustomTween, for one, reads the ease at each render, so the value can jump
    // to the new curve.
    if (Detail::TweenCore* tween = Resolve()) {
        tween->ease = ease;
    }
}

void TweenHandle::DoSetDelay(float seconds) const
{
    if (Detail::TweenCore* tween = ResolveUnstarted("SetDelay")) {
        tween->delaySeconds = std::max(0.0f, seconds);
    }
}

void TweenHandle::DoSetLoops(int loops, ELoopType type) const
{
    // A count of -5 is stored as -1, 0 as 1, and 3 as 3.
    if (Detail::TweenCore* tween = ResolveUnstarted("SetLoops")) {
        // 0 cycles means nothing to play; treat it as one, like any other "no loops" value.
        tween->loops = loops < 0 ? -1 : std::max(loops, 1);
        tween->loopType = type;
    }
}

void TweenHandle::DoSetUpdate(ETimeDomain domain) const
{
    if (Detail::TweenCore* tween = Resolve()) {
        if (tween->parent != nullptr) {
            spdlog::warn("Tween SetUpdate ignored: a nested tween follows its sequence's clock");
            return;
        }
        tween->domain = domain;
    }
}

void TweenHandle::DoSetRelative(bool relative) const
{
    // The flag is read at start-up, where CustomTween passes it to its closure, so a later change
    // would have no effect there.
    if (Detail::TweenCore* tween = ResolveUnstarted("SetRelative")) {
        tween->relative = relative;
    }
}

void TweenHandle::DoSetTarget(const Object& target) const
{
    if (Detail::TweenCore* tween = Resolve()) {
        // Stores the id, not a pointer to the object.
        tween->target = target.Id();
    }
}

void TweenHandle::DoOnUpdate(std::function<void()> callback) const
{
    // Replaces any earlier callback rather than adding to it.
    if (Detail::TweenCore* tween = Resolve()) {
        tween->onUpdate = std::move(callback);
    }
}

void TweenHandle::DoOnComplete(std::function<void()> callback) const
{
    if (Detail::TweenCore* tween = Resolve()) {
        tween->onComplete = std::move(callback);
    }
}

void TweenHandle::DoOnKill(std::function<void()> callback) const
{
    if (Detail::TweenCore* tween = Resolve()) {
        tween->onKill = std::move(callback);
    }
}

} // namespace Quillmont::Engine
