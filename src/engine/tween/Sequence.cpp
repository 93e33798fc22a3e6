/*
 * Edits a sequence's timeline through its handle. Each call resolves the handle's id to a core
 * that may still change, checks the tween if one is being added, and only then inserts at a
 * position in seconds. A refused call leaves the timeline as it was and still returns the handle,
 * so a chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Quillmont::Engine {

namespace {

// Returns null silently when there is no runner or the id names no live sequence, and with a
// warning when the sequence is past editing.
Detail::SequenceCore* Editable(const TweenId& id, const char* what)
{
    const TweenRunner* runner = TweenRunner::TryCurrent();
    if (runner == nullptr) {
        return nullptr;
    }
    Detail::TweenCore* core = runner->Find(id);
    if (core == nullptr || core->dead || !core->IsSequence()) {
        return nullptr;
    }
    if (core->started || core->parent != nullptr) {
        spdlog::warn("Sequence {} ignored: the sequence has already started or is nested", what);
        return nullptr;
    }
    // The IsSequence check above makes this downcast valid; a value tween's id would otherwise
    // reach it.
    return static_cast<Detail::SequenceCore*>(core);
}

Detail::TweenCore* Nestable(const Detail::SequenceCore& sequence, const TweenHandle& handle, const char* what)
{
    // Current is enough here because the callers run Editable first, which has already found a
    // runner.
    Detail::TweenCore* child = TweenRunner::Current().Find(handle.Id());
    if (child == nullptr || child->dead) {
        spdlog::warn("Sequence {} ignored: the tween is not active", what);
        return nullptr;
    }
    if (child == &sequence || child->started || child->parent != nullptr) {
        spdlog::warn("Sequence {} ignored: the tween has already started, is nested, or is the sequence itself", what);
        return nullptr;
    }
    // Comes after the refusals, so a rejected tween keeps its loop count. The change is made on
    // the child itself.
    if (child->loops < 0) {
        spdlog::warn("Sequence {}: an endless tween plays once inside a sequence", what);
        child->loops = 1;
    }
    return child;
}

} // namespace

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "Append")) {
        if (Detail::TweenCore* child = Nestable(*sequence, tween, "Append")) {
            sequence->InsertChild(sequence->durationSeconds, *child);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "Join")) {
        if (Detail::TweenCore* child = Nestable(*sequence, tween, "Join")) {
            // After an Append at 2.0 seconds this is still 2.0, even if the sequence has grown
            // since, so both tweens share that position.
            sequence->InsertChild(sequence->LastInsertSeconds(), *child);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "Insert")) {
        if (Detail::TweenCore* child = Nestable(*sequence, tween, "Insert")) {
            // A negative time is clamped to the start: -0.5 inserts at 0.
            sequence->InsertChild(std::max(0.0f, atSeconds), *child);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "AppendInterval")) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "PrependInterval")) {
        sequence->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (Detail::SequenceCore* sequence = Editable(_id, "AppendCallback")) {
        sequence->InsertCallback(sequence->durationSeconds, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    // When the edit is refused, the callback is destroyed without being run.
    if (Detail::SequenceCore* sequence = Editable(_id, "InsertCallback")) {
        sequence->InsertCallback(std::max(0.0f, atSeconds), std::move(callback));
    }
    return *this;
}

} // namespace Quillmont::Engine
