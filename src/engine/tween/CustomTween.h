#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <utility>

namespace Quillmont::Engine::Detail {

/// A tween whose start-up and rendering are closures: node tweens that need more than one
/// value (jump arcs, looking at a point, adding rotations about local axes).
class CustomTween final : public TweenCore {
public:
    /// What a render gets: eased progress, linear progress (both reversed on yoyo back
    /// cycles) and the cycle index (for incremental loops).
    using Apply = std::function<void(float eased, float linear, int cycleIndex)>;

    CustomTween(std::function<void(bool relative)> startup, Apply apply)
        : _startup(std::move(startup))
        , _apply(std::move(apply))
    {
    }

protected:
    void Startup() override
    {
        if (_startup) {
            _startup(relative);
        }
    }
    void Render(int cycleIndex, double seconds) override
    {
        const auto linear = static_cast<float>(CycleProgress(cycleIndex, seconds));
        if (_apply) {
            _apply(EvaluateEase(ease, linear), linear, loopType == ELoopType::INCREMENTAL ? cycleIndex : 0);
        }
    }

private:
    std::function<void(bool)> _startup;
    Apply _apply;
};

} // namespace Quillmont::Engine::Detail
