/*
 * Lays out vector sprites in one picture and publishes it as a shared image and sheet. `Read`,
 * `FromJson` and `FromJsonOrPlaceholder` differ in how they report a bad recipe, but all end in
 * `Build`, which does the packing. `Build` fixes positions and picture size at once and leaves the
 * pixels to a painter stored in the image. Each build makes a new image and sheet instead of
 * editing the old ones.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/asset/Archive.h"

#include "engine/mesh/RecipeReader.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorRasterizer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace Quillmont::Engine {

namespace {

// Gives 512 for 300 and 256 for 256; zero and negative values give 1.
int NextPowerOfTwo(int value)
{
    int p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

} // namespace

SpriteAtlas::SpriteAtlas(std::string name)
{
    SetName(std::move(name));
    // Builds an empty atlas right away, so `_sheet` and `_image` are set before the accessors,
    // which dereference them unchecked, can be called.
    Build({});
}

void SpriteAtlas::Read(Archive& archive)
{
    // The name has to be settled before `Build`, which hands it to the new sheet.
    if (Name().empty()) {
        SetName(Path().empty() ? archive.File() : Path());
    }
    std::vector<ContentError> errors;
    const SpriteAtlasRecipe recipe = SpriteAtlasRecipe::Parse(*archive.Node(), archive.File(), errors);
    RecipeReader::Report(archive, errors);
    // A recipe with errors may be half filled, so none of its sprites are used.
    Build(errors.empty() ? std::span<const VectorSprite>(recipe.sprites) : std::span<const VectorSprite>(), recipe.padding);
}

SpriteAtlas::~SpriteAtlas() = default;

void SpriteAtlas::Build(std::span<const VectorSprite> sprites, int padding)
{
    std::vector<const VectorSprite*> unique;
    // Keeps pointers into the caller's span, which is enough for the layout; the sprites are
    // copied further down for the painter.
    for (const VectorSprite& sprite : sprites) {
        const bool duplicate = std::any_of(unique.begin(), unique.end(), [&](const VectorSprite* s) { return s->name == sprite.name; });
        if (!duplicate) {
            unique.push_back(&sprite);
        }
    }
    padding = std::max(padding, 0);

    // Shelf packing, tallest first: simple, and tight enough for icon sets.
    std::vector<std::size_t> order(unique.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Being stable, the sort keeps sprites of equal height in recipe order, so the same recipe
    // gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return unique[a]->height > unique[b]->height; });
    long long area = 0;
    int widest = 1;
    for (const VectorSprite* s : unique) {
        area += static_cast<long long>(s->width + 2 * padding) * (s->height + 2 * padding);
        widest = std::max(widest, s->width + 2 * padding);
    }
    // Aims for a roughly square picture with 20% spare area. Ten 32 x 32 sprites with padding 2
    // take 36 x 36 each, 12960 in all; times 1.2 the root rounds up to 125, so the width is 128.
    // Three fit on a shelf, four shelves reach 144, and the height becomes 256.
    const int atlasWidth = NextPowerOfTwo(std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.2)))));
    std::vector<glm::ivec2> positions(unique.size());
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (std::size_t i : order) {
        const int w = unique[i]->width + 2 * padding;
        const int h = unique[i]->height + 2 * padding;
        // The atlas is at least as wide as the widest padded sprite, so after a wrap to x = 0 the
        // sprite fits.
        if (x + w > atlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // The padding lies on all four sides of a sprite, so neighbours on a shelf are twice the
        // padding apart.
        positions[i] = {x + padding, y + padding};
        x += w;
        shelf = std::max(shelf, h);
    }
    const int atlasHeight = NextPowerOfTwo(std::max(y + shelf, 1));

    auto image = std::make_shared<UiImage>();
    image->width = atlasWidth;
    image->height = atlasHeight;
    // Unique across the run, so a GPU copy of an older picture at the same address never matches.
    image->version = Texture::NextVersion();
    auto sheet = std::make_shared<SpriteSheet>(Name(), image);
    struct Placed {
        VectorSprite sprite;
        glm::ivec2 position;
    };
    std::vector<Placed> placed;
    placed.reserve(unique.size());
    for (std::size_t i = 0; i < unique.size(); ++i) {
        const VectorSprite& s = *unique[i];
        sheet->Add(s.name, Rect{static_cast<float>(positions[i].x), static_cast<float>(positions[i].y),
                               static_cast<float>(s.width), static_cast<float>(s.height)});
        // Copies the sprite, because the painter can run long after the caller's span is gone.
        placed.push_back({s, positions[i]});
    }
    // The layout is known now; the pixels are rasterised only when someone first reads them
    // (the renderer's upload), which a run without a window never does.
    image->painter = [placed = std::move(placed), atlasWidth, atlasHeight](std::vector<std::uint8_t>& rgba) {
        // Clearing to zero makes the padding and unused space transparent black.
        rgba.assign(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4, 0);
        for (const Placed& p : placed) {
            const std::vector<std::uint8_t> pixels = VectorRasterizer::Rasterize(p.sprite);
            const auto rowBytes = static_cast<std::size_t>(p.sprite.width) * 4;
            for (int row = 0; row < p.sprite.height; ++row) {
                const std::size_t to = (static_cast<std::size_t>(p.position.y + row) * static_cast<std::size_t>(atlasWidth)
                                           + static_cast<std::size_t>(p.position.x)) * 4;
                std::memcpy(&rgba[to], &pixels[static_cast<std::size_t>(row) * rowBytes], rowBytes);
            }
        }
    };
    _image = std::move(image);
    _sheet = std::move(sheet);
}

SpriteAtlas::LoadResult SpriteAtlas::FromJson(const Json& json, std::string_view sourceName)
{
    LoadResult result;
    const SpriteAtlasRecipe recipe = SpriteAtlasRecipe::Parse(json, sourceName, result.errors);
    // Exactly one of the two results is filled: an atlas, or at least one error.
    if (result.errors.empty()) {
        result.atlas = std::make_unique<SpriteAtlas>(std::string(sourceName));
        result.atlas->Build(recipe.sprites, recipe.padding);
    }
    return result;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJsonOrPlaceholder(const Json& json, std::string_view sourceName)
{
    LoadResult result = FromJson(json, sourceName);
    if (result.atlas) {
        return std::move(result.atlas);
    }
    // Without an atlas there is at least one error, so the subtraction can't wrap around and
    // `front()` is valid. Three errors log the first "and 2 more problems".
    const std::size_t more = result.errors.size() - 1;
    spdlog::error("{}{}; its sprites draw as placeholders", RecipeReader::Format(result.errors.front()),
        more > 0 ? " (and " + std::to_string(more) + " more problems)" : std::string());
    return std::make_unique<SpriteAtlas>(std::string(sourceName));
}

} // namespace Quillmont::Engine
