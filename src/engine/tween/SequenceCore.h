#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace Quillmont::Engine::Detail {

/// A timeline of nested tweens, intervals and callbacks. Children are owned by the runner
/// and freed with the sequence; the sequence only drives them. Its contents are fixed once
/// it has been updated.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    [[nodiscard]] bool IsSequence() const override { return true; }

    /// Places `child` at `positionSeconds`; the sequence grows to hold it.
    void InsertChild(double positionSeconds, TweenCore& child);
    void InsertCallback(double positionSeconds, std::function<void()> callback);
    /// Lengthens the sequence by `seconds` of nothing.
    void AppendInterval(double seconds);
    /// Shifts everything later by `seconds`.
    void PrependInterval(double seconds);
    /// Where `Join` places things: the position of the last child, callback or interval added.
    [[nodiscard]] double LastInsertSeconds() const { return _lastInsertSeconds; }
    /// The nested tweens, in timeline order.
    [[nodiscard]] std::vector<TweenCore*> Children() const;

protected:
    void Startup() override {}
    void Render(int cycleIndex, double seconds) override;
    void OnCycleAdvance(int from, int to) override;
    void RewindChildren() override;
    void KillChildren(bool withCallbacks) override;

private:
    struct Item {
        double position = 0.0;
        TweenCore* child = nullptr; ///< null: a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void Insert(Item item);
    /// Drives every item to sequence time `t`; direction comes from the previous `t`.
    void Drive(double t);
    /// Sequence time for a position within a cycle (yoyo back cycles run from the end; the
    /// sequence's ease, linear by default, warps it).
    [[nodiscard]] double TimelineSeconds(int cycleIndex, double seconds) const;

    std::vector<Item> _items; // by position, then insertion order
    double _lastInsertSeconds = 0.0;
    double _lastDriven = 0.0;
};

} // namespace Quillmont::Engine::Detail
