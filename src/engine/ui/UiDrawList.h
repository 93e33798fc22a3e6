#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Quillmont::Engine {

/// A picture kept in memory (glyph atlas, sprite atlas) that the renderer uploads as a
/// texture whenever `version` changes. RGBA8, rows bottom to top.
///
/// A picture may be painted late: with `painter` set, `rgba` is not filled yet and `Pixels()`
/// fills it on first read (a sprite atlas rasterises this way, so a run that draws nothing,
/// such as a headless one, never pays for it). Whoever reads the pixels of a picture it did
/// not make reads them through `Pixels()`. Main thread only.
struct UiImage {
    int width = 0;
    int height = 0;
    /// Filled by `Pixels()` while a painter is pending; mutable so that a const picture can
    /// still be painted on first read.
    mutable std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
    /// Fills `rgba` (width × height × 4 bytes); run once by `Pixels()`, then dropped.
    mutable std::function<void(std::vector<std::uint8_t>&)> painter;

    /// The pixels, painted first when they are still pending.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const
    {
        if (painter) {
            const auto paint = std::move(painter);
            painter = nullptr;
            paint(rgba);
        }
        return rgba;
    }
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
