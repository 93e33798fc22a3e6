/*
 * Holds RGBA8 pixels with a version number that tells users of the image when it has changed.
 * `SetPixel` and `Fill` change bytes only, so a series of edits needs one `Apply` at the end to
 * take a new number. `SetFilter`, `SetWrap` and `Read` call `Apply` themselves.
 */
#include "engine/render/Texture.h"

#include "engine/asset/Archive.h"
#include "engine/mesh/RecipeReader.h"
#include "engine/render/SpriteAtlasRecipe.h"
#include "engine/render/VectorRasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Quillmont::Engine {

namespace {

// Clamps, then rounds to nearest: 0.5 becomes 127.5 and is stored as 128, and 1.7 is stored as
// 255.
std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture::Texture()
    : Texture(1, 1)
{
    // The delegated constructor leaves the pixel transparent black and has already stamped a
    // version, so no `Apply` is needed.
    Fill({1, 1, 1, 1});
}

Texture::Texture(int width, int height, std::string name)
{
    SetName(std::move(name));
    _image.width = std::max(width, 1);
    _image.height = std::max(height, 1);
    _image.rgba.assign(static_cast<std::size_t>(_image.width) * static_cast<std::size_t>(_image.height) * 4, 0);
    _image.version = NextVersion();
}

void Texture::SetPixel(int x, int y, const Color& color)
{
    // Both axes are checked because an `x` equal to the width would otherwise land on the first
    // pixel of the next row.
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) {
        return;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_image.width) + static_cast<std::size_t>(x)) * 4;
    _image.rgba[at] = ToByte(color.r);
    _image.rgba[at + 1] = ToByte(color.g);
    _image.rgba[at + 2] = ToByte(color.b);
    _image.rgba[at + 3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) {
        return {};
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_image.width) + static_cast<std::size_t>(x)) * 4;
    return {_image.rgba[at] / 255.0f, _image.rgba[at + 1] / 255.0f, _image.rgba[at + 2] / 255.0f,
        _image.rgba[at + 3] / 255.0f};
}

void Texture::Fill(const Color& color)
{
    const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < _image.rgba.size(); ++i) {
        _image.rgba[i] = bytes[i % 4];
    }
}

void Texture::Apply()
{
    _image.version = NextVersion();
}

void Texture::SetFilter(EFilterMode mode)
{
    // Setting the same mode again keeps the version, which avoids a needless upload.
    if (_filter != mode) {
        _filter = mode;
        Apply();
    }
}

void Texture::SetWrap(EWrapMode mode)
{
    if (_wrap != mode) {
        _wrap = mode;
        Apply();
    }
}

void Texture::Read(Archive& archive)
{
    if (Name().empty()) {
        SetName(Path().empty() ? archive.File() : Path());
    }
    const Json& json = *archive.Node();
    RecipeReader reader{archive.File()};
    VectorSprite picture;
    if (reader.ExpectObject(json, "")) {
        reader.RejectUnknownKeys(json, "", {"type", "size", "filter", "wrap", "shapes"});
        SpriteAtlasRecipe::ReadPicture(reader, json, "", picture);
        std::string filter = "BILINEAR";
        std::string wrap = "CLAMP";
        reader.String(json, "", "filter", filter);
        reader.String(json, "", "wrap", wrap);
        if (filter != "BILINEAR" && filter != "POINT") {
            reader.Error("/filter", "unknown filter \"" + filter + "\" (BILINEAR, POINT)");
        }
        if (wrap != "CLAMP" && wrap != "REPEAT") {
            reader.Error("/wrap", "unknown wrap \"" + wrap + "\" (CLAMP, REPEAT)");
        }
        // Set even when the recipe has errors; an unknown name falls back to BILINEAR here and to
        // CLAMP below.
        _filter = filter == "POINT" ? EFilterMode::POINT : EFilterMode::BILINEAR;
        _wrap = wrap == "REPEAT" ? EWrapMode::REPEAT : EWrapMode::CLAMP;
    }
    RecipeReader::Report(archive, reader.Errors());
    if (!reader.Errors().empty()) {
        // Size and bytes change together, since pixel offsets are computed from the width: one
        // pixel takes exactly four bytes.
        _image.width = 1;
        _image.height = 1;
        _image.rgba = {255, 0, 255, 255};
    } else {
        _image.width = picture.width;
        _image.height = picture.height;
        _image.rgba = VectorRasterizer::Rasterize(picture);
    }
    // Needed on failure too, so that the magenta pixel replaces an earlier upload.
    Apply();
}

std::uint64_t Texture::NextVersion()
{
    // One counter serves textures and sprite atlases alike. Relaxed ordering is enough because
    // only the uniqueness of the number matters, not the order of other memory writes.
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Quillmont::Engine
