#pragma once

#include "EngineFixture.h"

#include "engine/tween/TweenRunner.h"

#include <cmath>

namespace Quillmont::Engine::Testing {

/// The engine core plus a tween runner. The first frame (which has no elapsed time) has
/// already run, so each later frame is exactly 1/60 s.
class TweenFixture : public EngineFixture {
protected:
    TweenFixture() { RunFrames(1); }

    static constexpr float Frame = 1.0f / 60.0f;
    /// Runs the frames that make up `seconds` (rounded to whole frames).
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    TweenRunner& Runner() { return _runner; }

private:
    TweenRunner _runner;
};

} // namespace Quillmont::Engine::Testing
