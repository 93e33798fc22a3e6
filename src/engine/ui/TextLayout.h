#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiDrawList.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {

class SpriteSheet;

/// Places parsed text in a box, in window pixels: measures glyphs and inline sprites, breaks
/// lines at spaces (or inside a word longer than the box), aligns lines and the block. With no
/// font (the file is missing) every character becomes a plain box, so the text still shows.
class TextLayout {
public:
    struct Settings {
        /// The box in window pixels.
        Rect box;
        /// The em size in pixels.
        int pixelSize = 36;
        EUiAlignment alignment = EUiAlignment::UPPER_LEFT;
        bool wordWrap = true;
        /// Multiplies the font's distance between baselines.
        float lineSpacing = 1.0f;
    };
    /// One textured rectangle of laid-out text; `image` is null for placeholder boxes.
    struct Quad {
        Rect pixels;
        Vec2 uvMin{0.0f};
        Vec2 uvMax{1.0f};
        Color color;
        const UiImage* image = nullptr;
    };
    struct Result {
        std::vector<Quad> quads;
        /// Lines laid out, and the widest line's width in pixels.
        int lineCount = 0;
        float width = 0.0f;
        float height = 0.0f;
        /// Atlases the quads point into.
        std::vector<std::shared_ptr<const UiImage>> images;
    };

    /// `regular` may be null (placeholder boxes); `bold` null falls back to `regular`.
    [[nodiscard]] static Result Layout(const std::vector<RichTextItem>& items, const Settings& settings, Font* regular,
        Font* bold, const SpriteSheet& sprites);
};

} // namespace Quillmont::Engine
