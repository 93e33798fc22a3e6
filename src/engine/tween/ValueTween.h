/*
 * Drives one value from a start to an end. Startup fixes both ends once from the getter; Render
 * then eases the cycle's progress, blends between those ends and hands the result to the setter.
 */
#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

#include <functional>
#include <utility>

namespace Quillmont::Engine::Detail {

/// A tween of one value read through a getter (once, at the first update) and written
/// through a setter (every update).
template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : _getter(std::move(getter))
        , _setter(std::move(setter))
        , _endSetting(endValue)
        , _start(endValue)
        , _end(endValue)
    {
    }

protected:
    void Startup() override
    {
        _start = _getter ? _getter() : _endSetting;
        // The setting stays apart from the computed end: with relative on, a start of 3 and a
        // setting of 5 end at 8.
        _end = relative ? TweenMath<T>::Add(_start, _endSetting) : _endSetting;
    }

    void Render(int cycleIndex, double seconds) override
    {
        const float eased = EvaluateEase(ease, static_cast<float>(CycleProgress(cycleIndex, seconds)));
        T value = TweenMath<T>::Lerp(_start, _end, eased);
        // The first cycle, index 0, needs no shift; later ones are offset by their index.
        if (loopType == ELoopType::INCREMENTAL && cycleIndex > 0) {
            value = TweenMath<T>::Offset(value, _start, _end, cycleIndex);
        }
        if (_setter) {
            _setter(value);
        }
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endSetting;
    T _start;
    T _end;
};

} // namespace Quillmont::Engine::Detail
