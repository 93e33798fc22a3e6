#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Quillmont::Engine {

/// A TrueType font read with FreeType, rasterising glyphs on demand into one shared atlas
/// picture (white, coverage in alpha). Glyphs are cached per code point and pixel size. The
/// atlas keeps its width and grows in height when it fills (up to `MaxAtlasHeight`); sprites
/// of the atlas keep their pixel rects, so texture coordinates must be taken from the current
/// size (`AtlasGrowthCount` tells the UI to rebuild a list made before a growth). Main thread
/// only.
class Font {
public:
    /// One rasterised glyph, in pixels: the bitmap's size, its offset from the pen on the
    /// baseline (x right, y up to the bitmap's top) and the pen advance.
    struct Glyph {
        int width = 0;
        int height = 0;
        int bearingX = 0;
        int bearingY = 0;
        float advance = 0.0f;
        /// Where the bitmap is in the atlas (pixels, origin bottom-left); empty for blanks.
        Rect atlasRect;
    };
    /// Vertical metrics at one pixel size: ascender above the baseline, descender below it
    /// (negative), and the distance between baselines.
    struct LineMetrics {
        float ascender = 0.0f;
        float descender = 0.0f;
        float lineHeight = 0.0f;
    };

    static constexpr int AtlasWidth = 1024;
    static constexpr int MaxAtlasHeight = 4096;

    /// Opens the font file at `path`; nullptr with `error` set (naming the file) on failure.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const std::string& Path() const { return _path; }
    /// The glyph of `codepoint` at `pixelSize` (1..512), rasterised into the atlas on first use;
    /// a code point the font lacks gives its missing-glyph box. Nullptr only when the atlas is
    /// full (logged once).
    [[nodiscard]] const Glyph* GetGlyph(char32_t codepoint, int pixelSize);
    [[nodiscard]] LineMetrics Metrics(int pixelSize);
    /// Extra pen advance between two code points, in pixels (usually 0 or negative).
    [[nodiscard]] float Kerning(char32_t left, char32_t right, int pixelSize);

    [[nodiscard]] const std::shared_ptr<UiImage>& Atlas() const { return _atlas; }
    /// Grows each time any font's atlas grows.
    [[nodiscard]] static std::uint64_t AtlasGrowthCount();

private:
    struct FreeType;
    Font() = default;
    void SelectSize(int pixelSize);
    [[nodiscard]] bool Reserve(int width, int height, int& x, int& y);

    std::string _path;
    std::unique_ptr<FreeType> _freeType;
    std::shared_ptr<UiImage> _atlas;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _selectedSize = 0;
    int _cursorX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    bool _reportedFull = false;
};

} // namespace Quillmont::Engine
