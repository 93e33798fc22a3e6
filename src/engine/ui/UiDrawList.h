#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace Quillmont::Engine {

/// A picture kept in memory (glyph atlas, sprite atlas) that the renderer uploads as a
/// texture whenever `version` changes. RGBA8, rows bottom to top.
struct UiImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
};

/// One textured, tinted rectangle in window pixels (origin bottom-left).
struct UiQuad {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvMin{0.0f};
    Vec2 uvMax{1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// nullptr draws plain `color`. Owned by the UI; valid until the next frame's list.
    const UiImage* image = nullptr;
    /// Optional clip rectangle in window pixels (masks, scroll views); empty when max <= min.
    Vec2 clipMin{0.0f};
    Vec2 clipMax{0.0f};
};

/// What the UI draws this frame, back to front. Built by the UI system after `LateUpdate`,
/// drawn by the renderer over the 3D scene.
struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

} // namespace Quillmont::Engine
