/*
 * Turns a string into textured quads. Layout picks the fonts, parses the text and runs TextLayout;
 * Populate sends the outcome to the sink, and PreferredSize takes the same path without wrapping
 * to measure. Only the fonts are kept between calls, so changed settings show at the next layout.
 */
#include "engine/ui/Text.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuadSink.h"

#include <cmath>
#include <limits>

namespace Quillmont::Engine {

void Text::SetFont(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold)
{
    _customFont = regular != nullptr;
    _regular = std::move(regular);
    _bold = std::move(bold);
}

TextLayout::Result Text::Layout(const UiGeometry& geometry)
{
    if (!_customFont) {
        _regular = FontLibrary::Default(EFontStyle::NORMAL);
    }
    // A custom regular font set without a bold one does not load the default bold unless the whole
    // label is bold.
    if (_bold == nullptr && (!_customFont || _fontStyle == EFontStyle::BOLD)) {
        _bold = FontLibrary::Default(EFontStyle::BOLD);
    }
    TextLayout::Settings settings;
    settings.box = geometry.PixelRect();
    const float pixelSize = _fontSize * std::abs(geometry.scale.y);
    // Sizes under 0.5 would round to 0 pixels, and the negated test also catches NaN. A font size
    // of 36 at scale 0.5 gives 18.
    if (!(pixelSize >= 0.5f)) {
        return {};
    }
    settings.pixelSize = static_cast<int>(std::lround(pixelSize));
    settings.alignment = _alignment;
    settings.wordWrap = _wordWrap;
    settings.lineSpacing = _lineSpacing;
    const std::vector<RichTextItem> items = ParseRichText(_text, _richText, GetColor(), _fontStyle == EFontStyle::BOLD);
    const SpriteSheet& sheet = _sprites ? *_sprites : *DefaultSpriteSheet::Get();
    return TextLayout::Layout(items, settings, _regular.get(), _bold.get(), sheet);
}

Vec2 Text::PreferredSize()
{
    UiGeometry geometry = RectTransform::GeometryOf(Owner());
    const bool wrap = _wordWrap;
    // Layout reads _wordWrap from the member, so it is switched off for the measurement and then
    // put back.
    _wordWrap = false;
    const TextLayout::Result result = Layout(geometry);
    _wordWrap = wrap;
    const Vec2 scale = glm::abs(geometry.scale);
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return Vec2(0.0f);
    }
    // The layout is measured in pixels: a width of 180 at scale 2 is 90 canvas units.
    return Vec2(result.width, result.height) / scale;
}

void Text::Populate(UiQuadSink& sink)
{
    TextLayout::Result result = Layout(sink.Geometry());
    for (auto& image : result.images) {
        sink.Retain(std::move(image));
    }
    const Color tint = Tint();
    for (const TextLayout::Quad& quad : result.quads) {
        // The label's own colour already went in as the base colour during parsing, so only the
        // tint is multiplied on here.
        const Color color{quad.color.r * tint.r, quad.color.g * tint.g, quad.color.b * tint.b, quad.color.a * tint.a};
        sink.AddPixels(quad.pixels, quad.uvMin, quad.uvMax, color, quad.image);
    }
}

void Text::Visit(Archive& archive)
{
    Graphic::Visit(archive);
    archive.Field("text", _text);
    archive.Field("fontSize", _fontSize);
    archive.Field("alignment", _alignment);
    archive.Field("fontStyle", _fontStyle);
    archive.Field("richText", _richText);
    archive.Field("wordWrap", _wordWrap);
    archive.Field("lineSpacing", _lineSpacing);
}

} // namespace Quillmont::Engine
