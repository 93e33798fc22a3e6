/*
 * Turns parsed rich text into positioned quads in four passes over one array. It first measures
 * each item's advance, then cuts the array into index ranges that are the lines, then derives line
 * widths and the block's top from the alignment, and last walks each line with a pen to emit
 * quads. Later passes reuse the measured advances, so wrapping, alignment and drawing agree on
 * positions. Y grows upwards, so lower lines get smaller baselines.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

namespace {

// One entry per input item, at the same index. `item` points into the caller's vector, so entries
// must not outlive the `Layout` call.
struct Measured {
    const RichTextItem* item = nullptr;
    Font* font = nullptr;
    const Font::Glyph* glyph = nullptr;
    Sprite sprite;
    float advance = 0.0f;
    bool space = false;
    bool lineBreak = false;
};

// A half-open range [begin, end) of measured items; begin equals end for an empty line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

bool IsSpace(const RichTextItem& item)
{
    return item.kind == RichTextItem::EKind::CHARACTER && (item.codepoint == U' ' || item.codepoint == U'\t' || item.codepoint == 0x3000);
}

float LineWidth(const std::vector<Measured>& measured, std::size_t begin, std::size_t end)
{
    // Spaces at the end of a line take no room, so right and centred lines stay aligned.
    while (end > begin && measured[end - 1].space) {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += measured[i].advance;
    }
    return width;
}

} // namespace

TextLayout::Result TextLayout::Layout(const std::vector<RichTextItem>& items, const Settings& settings, Font* regular,
    Font* bold, const SpriteSheet& sprites)
{
    Result result;
    // The clamp keeps every later size positive, even for a zero or negative setting.
    const int size = std::clamp(settings.pixelSize, 1, 512);
    const float px = static_cast<float>(size);
    if (bold == nullptr) {
        bold = regular;
    }
    Font::LineMetrics metrics{0.8f * px, -0.2f * px, 1.2f * px};
    if (regular != nullptr) {
        metrics = regular->Metrics(size);
    }

    std::vector<Measured> measured(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RichTextItem& item = items[i];
        Measured& m = measured[i];
        m.item = &item;
        switch (item.kind) {
        case RichTextItem::EKind::LINE_BREAK: m.lineBreak = true; break;
        case RichTextItem::EKind::SPRITE: {
            m.sprite = sprites.Get(item.spriteName);
            const Vec2 spriteSize = m.sprite.Size();
            const float height = metrics.ascender - metrics.descender;
            // Scales the sprite to the text height and keeps its aspect: 64x32 at height 36
            // advances 72. A sprite without height takes a square and avoids dividing by zero.
            m.advance = spriteSize.y > 0.0f ? height * spriteSize.x / spriteSize.y : height;
            break;
        }
        case RichTextItem::EKind::CHARACTER:
            m.space = IsSpace(item);
            m.font = item.bold ? bold : regular;
            if (m.font != nullptr) {
                m.glyph = m.font->GetGlyph(item.codepoint, size);
                m.advance = m.glyph != nullptr ? m.glyph->advance : 0.0f;
                // Kerning goes into the left character's advance, and only between neighbours of
                // the same weight, since both must come from one font.
                if (i + 1 < items.size() && items[i + 1].kind == RichTextItem::EKind::CHARACTER && items[i + 1].bold == item.bold) {
                    m.advance += m.font->Kerning(item.codepoint, items[i + 1].codepoint, size);
                }
            } else {
                m.advance = 0.6f * px;
            }
            break;
        }
    }

    std::vector<Line> lines;
    const float limit = settings.box.width;
    std::size_t lineStart = 0;
    std::size_t lastSpace = SIZE_MAX;
    float x = 0.0f;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const Measured& m = measured[i];
        if (m.lineBreak) {
            // The break item belongs to neither line, so two breaks in a row give an empty line
            // between them.
            lines.push_back({lineStart, i, 0.0f});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            continue;
        }
        // Spaces never start a new line; they may hang past the edge. `i > lineStart` leaves at
        // least one item on each wrapped line, and the 0.01 absorbs float rounding when text fits
        // exactly.
        if (settings.wordWrap && !m.space && i > lineStart && x + m.advance > limit + 0.01f) {
            if (lastSpace != SIZE_MAX) {
                // The space at the break is dropped. With a limit of 100 and advances of 20, "ab
                // cdef" overflows at "e": the line becomes [0, 2), the next starts at index 3, and
                // x restarts at 40 for "cd".
                lines.push_back({lineStart, lastSpace, 0.0f});
                lineStart = lastSpace + 1;
            } else {
                // A word wider than the box breaks where it overflows.
                lines.push_back({lineStart, i, 0.0f});
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            x = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) {
                x += measured[k].advance;
            }
        }
        if (m.space) {
            lastSpace = i;
        }
        x += m.advance;
    }
    // The last line is added even when empty, so `lines.size() - 1` below cannot wrap around and
    // empty text still counts as one line.
    lines.push_back({lineStart, measured.size(), 0.0f});
    for (Line& line : lines) {
        line.width = LineWidth(measured, line.begin, line.end);
        result.width = std::max(result.width, line.width);
    }

    const Vec2 align = AlignmentFraction(settings.alignment);
    const float lineHeight = metrics.lineHeight * settings.lineSpacing;
    const float block = metrics.ascender - metrics.descender + lineHeight * static_cast<float>(lines.size() - 1);
    // Top alignment gives the box's top edge, bottom alignment gives its lower edge plus the
    // block. For a box from 0 to 100 and a block of 40, the top is 100, 70 or 40.
    const float blockTop = settings.box.y + align.y * settings.box.height + (1.0f - align.y) * block;
    result.lineCount = static_cast<int>(lines.size());
    result.height = block;

    // Shares ownership of each atlas once, so the raw image pointers in the quads stay valid as
    // long as the result lives.
    const auto keep = [&](const std::shared_ptr<const UiImage>& image) {
        if (image && std::find(result.images.begin(), result.images.end(), image) == result.images.end()) {
            result.images.push_back(image);
        }
    };
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // Whole pixels keep glyph bitmaps sharp.
        const float baseline = std::round(blockTop - metrics.ascender - lineHeight * static_cast<float>(l));
        // Only the start of the line is rounded; the pen then keeps fractions, so rounding errors
        // don't add up along the line.
        float pen = std::round(settings.box.x + align.x * (settings.box.width - line.width));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Measured& m = measured[i];
            const Color color = m.item->color;
            if (m.item->kind == RichTextItem::EKind::SPRITE) {
                const float height = metrics.ascender - metrics.descender;
                keep(m.sprite.atlas);
                // Sprites keep their own colours and take only the alpha of the text colour.
                result.quads.push_back({{pen, baseline + metrics.descender, m.advance, height}, m.sprite.UvMin(),
                    m.sprite.UvMax(), Color{1.0f, 1.0f, 1.0f, color.a}, m.sprite.atlas.get()});
            } else if (m.font == nullptr) {
                if (!m.space) {
                    // The box is 0.5 em wide inside a 0.6 em advance, which leaves a 0.05 em gap
                    // on both sides.
                    result.quads.push_back({{pen + 0.05f * px, baseline, 0.5f * px, 0.7f * px}, Vec2(0.0f), Vec2(1.0f), color, nullptr});
                }
            } else if (m.glyph != nullptr && m.glyph->width > 0 && m.glyph->height > 0) {
                const auto& atlas = m.font->Atlas();
                const Vec2 atlasSize(static_cast<float>(atlas->width), static_cast<float>(atlas->height));
                keep(atlas);
                const Rect& r = m.glyph->atlasRect;
                // `bearingY - height` is the bitmap's bottom edge: a bearing of 20 and a height of
                // 25 reach 5 pixels below the baseline.
                result.quads.push_back({{pen + static_cast<float>(m.glyph->bearingX),
                                            baseline + static_cast<float>(m.glyph->bearingY - m.glyph->height),
                                            static_cast<float>(m.glyph->width), static_cast<float>(m.glyph->height)},
                    r.Min() / atlasSize, r.Max() / atlasSize, color, atlas.get()});
            }
            pen += m.advance;
        }
    }
    return result;
}

} // namespace Quillmont::Engine
