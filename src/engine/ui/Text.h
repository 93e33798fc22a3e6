#pragma once

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiAlignment.h"

#include <memory>
#include <string>

namespace Quillmont::Engine {

/// A label: UTF-8 text in a font at `fontSize` canvas units, aligned in its rect and wrapped
/// at its width. With rich text on (the default) it shows `<sprite name="x">` tags as sprites
/// of its sprite sheet (the engine's default sheet unless set), and understands colour and
/// bold tags (see `ParseRichText`). Glyphs come from FreeType at the on-screen pixel size;
/// when the font file is missing, characters draw as plain boxes (the error is logged once).
/// Main thread only.
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Em size in canvas units (default 36).
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    [[nodiscard]] EUiAlignment Alignment() const { return _alignment; }
    void SetAlignment(EUiAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] EFontStyle FontStyle() const { return _fontStyle; }
    void SetFontStyle(EFontStyle style) { _fontStyle = style; }
    [[nodiscard]] bool RichText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    [[nodiscard]] bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value) { _wordWrap = value; }
    [[nodiscard]] float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    /// The regular-weight font; null uses DejaVu Sans. Bold text uses DejaVu Sans Bold unless a
    /// bold font is set.
    void SetFont(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold = nullptr);
    /// Where `<sprite name=...>` tags look; null uses the default sheet.
    void SetSpriteSheet(std::shared_ptr<const SpriteSheet> sheet) { _sprites = std::move(sheet); }

    /// Lays the text out for the node at `geometry` (what `Populate` draws).
    [[nodiscard]] TextLayout::Result Layout(const UiGeometry& geometry);
    /// Size in canvas units the text needs on one line per paragraph (no wrapping).
    [[nodiscard]] Vec2 PreferredSize();

    void Populate(UiQuadSink& sink) override;
    void Visit(Archive& archive) override;

private:
    std::string _text;
    float _fontSize = 36.0f;
    EUiAlignment _alignment = EUiAlignment::UPPER_LEFT;
    EFontStyle _fontStyle = EFontStyle::NORMAL;
    bool _richText = true;
    bool _wordWrap = true;
    float _lineSpacing = 1.0f;
    std::shared_ptr<Font> _regular;
    std::shared_ptr<Font> _bold;
    bool _customFont = false;
    std::shared_ptr<const SpriteSheet> _sprites;
};

} // namespace Quillmont::Engine
