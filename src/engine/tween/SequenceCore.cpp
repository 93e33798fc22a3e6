/*
 * Plays child tweens and callbacks from a list kept sorted by position. Render converts cycle time
 * to a timeline time, and Drive compares that with the last driven time to choose a forward or
 * backward pass, sending children to their local times. OnCycleAdvance must finish each cycle
 * being left and reset the items before the next one is rendered. Callbacks and children may kill
 * the sequence, so Drive checks `dead` after each item it runs.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Quillmont::Engine::Detail {

SequenceCore::SequenceCore()
{
    // A timeline runs at its own pace unless told otherwise.
    ease = EEase::LINEAR;
}

void SequenceCore::Insert(Item item)
{
    // The upper bound puts a new item behind those at the same position, so equal positions keep
    // their insertion order.
    const auto at = std::upper_bound(_items.begin(), _items.end(), item.position,
        [](double position, const Item& other) { return position < other.position; });
    _items.insert(at, std::move(item));
}

void SequenceCore::InsertChild(double positionSeconds, TweenCore& child)
{
    child.parent = this;
    // The span is read once here; a later change to the child does not move the sequence's end.
    const double end = positionSeconds + child.SpanSeconds();
    durationSeconds = std::max(durationSeconds, end);
    _lastInsertSeconds = positionSeconds;
    Insert(Item{positionSeconds, &child, {}, false});
}

void SequenceCore::InsertCallback(double positionSeconds, std::function<void()> callback)
{
    durationSeconds = std::max(durationSeconds, positionSeconds);
    _lastInsertSeconds = positionSeconds;
    Insert(Item{positionSeconds, nullptr, std::move(callback), false});
}

void SequenceCore::AppendInterval(double seconds)
{
    _lastInsertSeconds = durationSeconds;
    durationSeconds += std::max(seconds, 0.0);
}

// Moving all items by the same amount keeps them sorted. A following Join lands at 0, where the
// new gap starts.
void SequenceCore::PrependInterval(double seconds)
{
    const double shift = std::max(seconds, 0.0);
    for (Item& item : _items) {
        item.position += shift;
    }
    durationSeconds += shift;
    _lastInsertSeconds = 0.0;
}

std::vector<TweenCore*> SequenceCore::Children() const
{
    std::vector<TweenCore*> children;
    for (const Item& item : _items) {
        if (item.child != nullptr) {
            children.push_back(item.child);
        }
    }
    return children;
}

double SequenceCore::TimelineSeconds(int cycleIndex, double seconds) const
{
    const double length = durationSeconds;
    if (length <= 0.0) {
        return 0.0;
    }
    const double progress = CycleProgress(cycleIndex, seconds);
    // LINEAR skips the float conversion and keeps double precision. A 4 s timeline at progress
    // 0.25 gives 1 s.
    return length * (ease == EEase::LINEAR ? progress : EvaluateEase(ease, static_cast<float>(progress)));
}

void SequenceCore::Render(int cycleIndex, double seconds)
{
    Drive(TimelineSeconds(cycleIndex, seconds));
}

void SequenceCore::Drive(double t)
{
    // Equal times count as forward, so items at position 0 are reached when the timeline is driven
    // to 0 after a rewind.
    const bool forward = t >= _lastDriven;
    _lastDriven = t;
    if (forward) {
        // Items are in time order, so children complete and callbacks fire in the order
        // their positions are passed.
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (t < item.position) {
                break;
            }
            if (item.child == nullptr) {
                if (!item.fired) {
                    // Set before the call, so a callback that causes another pass cannot fire
                    // itself again.
                    item.fired = true;
                    InvokeTweenCallback(item.callback, "sequence");
                }
            } else if (!item.child->completed) {
                // Clamped to the span: if t jumps to 5, a 1 s child placed at 2 is sent to 1, not
                // 3.
                item.child->Goto(std::min(t - item.position, item.child->SpanSeconds()));
            }
            if (dead) {
                return;
            }
        }
        return;
    }
    // Backwards (a yoyo cycle): children unwind in reverse order; callbacks only fire on the
    // way forward.
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        TweenCore* child = item.child;
        if (child == nullptr || !child->started) {
            continue;
        }
        const double local = t - item.position;
        // The timeline is still at or past this child's end, so it keeps its end state.
        if (local >= child->SpanSeconds()) {
            continue;
        }
        // A child already at its start is not rendered again once the timeline is before it. One
        // still partway is sent to 0: placed at 2 with t = 1.5, its local time of -0.5 becomes 0.
        const bool atStart = child->cycle == 0 && child->cycleSeconds == 0.0 && !child->completed;
        if (local > 0.0 || !atStart) {
            child->Goto(std::max(local, 0.0));
        }
        if (dead) {
            return;
        }
    }
}

void SequenceCore::OnCycleAdvance(int from, int to)
{
    for (int c = from; c < to; ++c) {
        // Finish the cycle being left, so every callback and child end is passed once per
        // cycle even when one update spans several cycles.
        const bool backward = loopType == ELoopType::YOYO && (c % 2) == 1;
        // For a YOYO going from cycle 0 to 2, this drives to the full duration and then back to 0.
        Drive(backward ? 0.0 : durationSeconds);
        if (dead) {
            return;
        }
        for (Item& item : _items) {
            item.fired = false;
            if (item.child != nullptr) {
                item.child->completed = false;
            }
        }
        // A YOYO cycle begins where the last one ended, so its children stay in place; the other
        // loop types begin again at 0.
        if (loopType != ELoopType::YOYO) {
            RewindChildren();
        }
    }
}

void SequenceCore::RewindChildren()
{
    // Reverse order, so that of several children writing one value the earliest wins.
    for (std::size_t i = _items.size(); i-- > 0;) {
        _items[i].fired = false;
        if (_items[i].child != nullptr) {
            _items[i].child->Rewind();
        }
    }
    // Without this, a 3 s cycle left at 3 would make the next cycle's 0.5 look like a backward
    // pass.
    _lastDriven = 0.0;
}

// Callback items have no child and are passed over, so ending the sequence does not run them.
void SequenceCore::KillChildren(bool withCallbacks)
{
    for (Item& item : _items) {
        if (item.child != nullptr) {
            item.child->Die(withCallbacks);
        }
    }
}

} // namespace Quillmont::Engine::Detail
