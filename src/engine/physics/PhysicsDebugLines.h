#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace Quillmont::Engine {

/// Collider wireframes as line segments, filled by `PhysicsWorld::CollectDebugLines` for the
/// renderer to draw when its debug flag is on.
struct PhysicsDebugLines {
    struct Line {
        Vec3 from{0.0f};
        Vec3 to{0.0f};
        Color color;
    };
    /// World-space segments, metres. Kept between frames so the capacity is reused.
    std::vector<Line> lines;

    void Clear() { lines.clear(); }
};

} // namespace Quillmont::Engine
