#pragma once

#include "engine/ui/SpriteSheet.h"

#include <memory>
#include <string_view>

namespace Quillmont::Engine {

/// The engine's own small sprite sheet, drawn from vector shapes (through `SpriteAtlas`) at
/// first use, so that images and `<sprite name=...>` tags have something to show without any
/// art files. Shapes are white (tint them with the image or text colour), 128 pixels square:
/// "white", "circle",
/// "soft_circle", "ring", "rounded_rect", "star", "heart", "coin", "check", "cross", "plus",
/// "minus", "arrow_right", "arrow_left", "arrow_up", "play", "pause", "lock", "crosshair",
/// "triangle", "missing" (the placeholder checker).
class DefaultSpriteSheet {
public:
    DefaultSpriteSheet() = delete;

    static constexpr std::string_view MissingName = "missing";
    /// Edge length of each sprite in atlas pixels.
    static constexpr int SpriteSize = 128;

    /// The shared sheet, built on first use. Main thread only.
    [[nodiscard]] static const std::shared_ptr<const SpriteSheet>& Get();
    /// Draws a fresh sheet.
    [[nodiscard]] static std::shared_ptr<SpriteSheet> Build();
};

} // namespace Quillmont::Engine
