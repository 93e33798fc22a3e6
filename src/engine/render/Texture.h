#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillmont::Engine {

enum class EFilterMode { POINT, BILINEAR };
enum class EWrapMode { CLAMP, REPEAT };

/// An RGBA8 picture in memory that the renderer uploads when it changes: material textures,
/// sprite atlases, the sky panorama. Rows run bottom to top (row 0 is v = 0). The pixels are
/// kept as a `UiImage`, so the UI can draw the same texture. Owned by whoever made it; holders
/// use `Ref<Texture>`. Content files are the asset kind "Texture", drawn from vector shapes:
///
///     {"type": "Texture", "size": [64, 64], "filter": "BILINEAR", "wrap": "CLAMP",
///      "shapes": [{"type": "circle", "center": [32, 32], "radius": 30, "fill": [1, 1, 1, 1]}]}
///
/// (shapes as in `SpriteAtlasRecipe`). Main thread only.
class Texture : public Asset {
public:
    /// One white pixel.
    Texture();
    /// A transparent black texture of `width` × `height` pixels (each at least 1).
    Texture(int width, int height, std::string name = {});

    /// Draws the texture from its recipe file; problems are reported and leave a magenta
    /// texture, visible where it is used.
    void Read(Archive& archive) override;

    [[nodiscard]] int Width() const { return _image.width; }
    [[nodiscard]] int Height() const { return _image.height; }
    /// The pixels as the UI and the renderer read them.
    [[nodiscard]] const UiImage& Image() const { return _image; }

    /// Writable pixels (4 bytes a pixel, rows bottom to top); call `Apply` after editing.
    [[nodiscard]] std::vector<std::uint8_t>& EditPixels() { return _image.rgba; }
    /// Sets one pixel (x right, y up); out-of-range coordinates are ignored. Call `Apply` after.
    void SetPixel(int x, int y, const Color& color);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    void Fill(const Color& color);
    /// Marks the pixels changed, so the next frame uploads them.
    void Apply();

    [[nodiscard]] EFilterMode Filter() const { return _filter; }
    void SetFilter(EFilterMode mode);
    [[nodiscard]] EWrapMode Wrap() const { return _wrap; }
    void SetWrap(EWrapMode mode);

    /// A process-wide unique version number: images stamped with it never match an older
    /// upload, even at a reused address.
    [[nodiscard]] static std::uint64_t NextVersion();

private:
    UiImage _image;
    EFilterMode _filter = EFilterMode::BILINEAR;
    EWrapMode _wrap = EWrapMode::CLAMP;
};

} // namespace Quillmont::Engine
