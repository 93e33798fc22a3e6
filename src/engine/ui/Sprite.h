#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

#include <memory>
#include <string>

namespace Quillmont::Engine {

/// A named region of an atlas picture. Cheap to copy; keeps its atlas alive. An empty sprite
/// (no atlas) draws as plain colour.
struct Sprite {
    std::shared_ptr<const UiImage> atlas;
    std::string name;
    /// The region in atlas pixels, origin bottom-left.
    Rect pixelRect;

    [[nodiscard]] bool IsValid() const { return atlas != nullptr; }
    /// Native size in pixels.
    [[nodiscard]] Vec2 Size() const { return pixelRect.Size(); }
    [[nodiscard]] Vec2 UvMin() const
    {
        return atlas ? pixelRect.Min() / Vec2(static_cast<float>(atlas->width), static_cast<float>(atlas->height)) : Vec2(0.0f);
    }
    [[nodiscard]] Vec2 UvMax() const
    {
        return atlas ? pixelRect.Max() / Vec2(static_cast<float>(atlas->width), static_cast<float>(atlas->height)) : Vec2(1.0f);
    }
};

} // namespace Quillmont::Engine
