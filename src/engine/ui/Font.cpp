/*
 * Loads a font face with FreeType and turns characters into bitmaps in a growing atlas picture.
 * GetGlyph looks in the cache and, on a miss, selects the size, renders, asks Reserve for room and
 * copies the coverage in. The size is state of the face that the methods share, so SelectSize has
 * to run before metrics, kerning or glyphs are read. A glyph's place never changes once given, so
 * cached rects stay valid while the atlas gets taller.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace Quillmont::Engine {

namespace {
std::atomic<std::uint64_t> g_atlasGrowths{0};
constexpr int Padding = 1;
} // namespace

// The face belongs to the library, so it is released first. Either pointer can still be null when
// Load gave up halfway.
struct Font::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeType()
    {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path, std::string& error)
{
    std::shared_ptr<Font> font(new Font());
    font->_path = path;
    font->_freeType = std::make_unique<FreeType>();
    if (FT_Init_FreeType(&font->_freeType->library) != 0) {
        error = "FreeType could not start, so font " + path + " cannot be read";
        return nullptr;
    }
    if (FT_New_Face(font->_freeType->library, path.c_str(), 0, &font->_freeType->face) != 0) {
        error = "Font file missing or unreadable: " + path;
        return nullptr;
    }
    font->_atlas = std::make_shared<UiImage>();
    font->_atlas->width = AtlasWidth;
    font->_atlas->height = 256;
    font->_atlas->rgba.assign(static_cast<std::size_t>(AtlasWidth * font->_atlas->height) * 4, 0);
    font->_atlas->version = 1;
    return font;
}

// Defined here because the unique_ptr needs the complete FreeType struct to delete it.
Font::~Font() = default;

std::uint64_t Font::AtlasGrowthCount()
{
    return g_atlasGrowths.load();
}

void Font::SelectSize(int pixelSize)
{
    if (_selectedSize != pixelSize) {
        FT_Set_Pixel_Sizes(_freeType->face, 0, static_cast<FT_UInt>(pixelSize));
        _selectedSize = pixelSize;
    }
}

Font::LineMetrics Font::Metrics(int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    SelectSize(pixelSize);
    const FT_Size_Metrics& m = _freeType->face->size->metrics;
    // FreeType gives these in 1/64 pixel, so 640 means 10 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
        static_cast<float>(m.height) / 64.0f};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize)
{
    FT_Face face = _freeType->face;
    if (!FT_HAS_KERNING(face)) {
        return 0.0f;
    }
    SelectSize(std::clamp(pixelSize, 1, 512));
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

// Fills shelves from left to right and opens a new one above when the width runs out. Padding
// leaves one empty pixel between neighbours: a glyph 10 wide at cursor 0 takes columns 1 to 10,
// the cursor goes to 11 and the next glyph starts at column 12. The atlas doubles from 256 rows up
// to 4096 as needed; false means the glyph has no room.
bool Font::Reserve(int width, int height, int& x, int& y)
{
    if (_cursorX + width + Padding > AtlasWidth) {
        _shelfY += _shelfHeight;
        _cursorX = 0;
        _shelfHeight = 0;
    }
    if (width + Padding > AtlasWidth) {
        return false;
    }
    while (_shelfY + height + Padding > _atlas->height) {
        if (_atlas->height >= MaxAtlasHeight) {
            return false;
        }
        // Rows run bottom to top, so new rows go at the end and no glyph moves.
        _atlas->height *= 2;
        _atlas->rgba.resize(static_cast<std::size_t>(AtlasWidth * _atlas->height) * 4, 0);
        ++g_atlasGrowths;
    }
    x = _cursorX + Padding;
    y = _shelfY + Padding;
    _cursorX += width + Padding;
    _shelfHeight = std::max(_shelfHeight, height + Padding);
    return true;
}

const Font::Glyph* Font::GetGlyph(char32_t codepoint, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The clamp keeps the size at 512 or less, so it fits in the low 16 bits and can't run into
    // the code point.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return &found->second;
    }
    SelectSize(pixelSize);
    FT_Face face = _freeType->face;
    // If neither the character nor glyph 0, the missing-glyph box, can be rendered, an empty glyph
    // is cached so the load isn't tried again on each call.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0 && FT_Load_Glyph(face, 0, FT_LOAD_RENDER) != 0) {
        return &_glyphs.emplace(key, Glyph{}).first->second;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.bearingX = slot->bitmap_left;
    glyph.bearingY = slot->bitmap_top;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    // A blank such as a space has an advance but no bitmap, so it takes no atlas room.
    if (glyph.width > 0 && glyph.height > 0) {
        int x = 0;
        int y = 0;
        if (!Reserve(glyph.width, glyph.height, x, y)) {
            if (!_reportedFull) {
                _reportedFull = true;
                spdlog::error("Font {}: glyph atlas full; further glyphs are not drawn", _path);
            }
            return nullptr;
        }
        for (int row = 0; row < glyph.height; ++row) {
            // FreeType rows run top to bottom, the atlas's bottom to top.
            const int atlasRow = y + glyph.height - 1 - row;
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::uint8_t* target = _atlas->rgba.data() + (static_cast<std::size_t>(atlasRow) * AtlasWidth + static_cast<std::size_t>(x)) * 4;
            for (int column = 0; column < glyph.width; ++column) {
                target[column * 4 + 0] = 255;
                target[column * 4 + 1] = 255;
                target[column * 4 + 2] = 255;
                target[column * 4 + 3] = source[column];
            }
        }
        glyph.atlasRect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(glyph.width),
            static_cast<float>(glyph.height)};
        ++_atlas->version;
    }
    return &_glyphs.emplace(key, glyph).first->second;
}

} // namespace Quillmont::Engine
