#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/object/Object.h"
#include "engine/render/SpriteAtlasRecipe.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Sprites rasterised from vector recipes and packed into one RGBA picture, handed out as the
/// UI's `Sprite` values through a `SpriteSheet`, so UI images, text sprite tags and world
/// sprite renderers all draw the same pixels. A name it does not have gives the sheet's
/// magenta placeholder and one log line per name. Content files are the asset kind
/// "SpriteAtlas" (see `SpriteAtlasRecipe`). Main thread only.
class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::string name = {});
    ~SpriteAtlas() override;

    /// Builds the atlas from its recipe file; problems are reported and leave an empty atlas
    /// (every name then draws the placeholder).
    void Read(Archive& archive) override;

    /// Packs `sprites` (rasterised when the picture's pixels are first read), replacing earlier
    /// content (sprites handed out before keep the old picture). A later sprite with an earlier
    /// one's name is skipped.
    void Build(std::span<const VectorSprite> sprites, int padding = 2);

    /// An atlas built from a recipe, or the recipe's errors (file `sourceName`, JSON pointer).
    struct LoadResult {
        std::unique_ptr<SpriteAtlas> atlas;
        std::vector<ContentError> errors;
    };
    [[nodiscard]] static LoadResult FromJson(const Json& json, std::string_view sourceName);
    /// Like `FromJson`, but a broken recipe logs one line naming the asset and its first
    /// problem, and yields an empty atlas (every name then draws the placeholder).
    [[nodiscard]] static std::unique_ptr<SpriteAtlas> FromJsonOrPlaceholder(const Json& json, std::string_view sourceName);

    /// The sprite called `name`, or nothing.
    [[nodiscard]] std::optional<Sprite> Find(std::string_view name) const { return _sheet->Find(name); }
    /// The sprite called `name`, or the placeholder after logging the miss (once per name).
    [[nodiscard]] Sprite Get(std::string_view name) const { return _sheet->Get(name); }
    [[nodiscard]] std::size_t SpriteCount() const { return _sheet->Names().size(); }
    /// The sheet for the UI (sprite tags in text, image sprites by name).
    [[nodiscard]] const std::shared_ptr<SpriteSheet>& Sheet() const { return _sheet; }
    /// The packed picture (RGBA8, rows bottom to top). Its sprites are rasterised on the
    /// first read of `UiImage::Pixels()`, not when the atlas is built.
    [[nodiscard]] const UiImage& Image() const { return *_image; }

private:
    std::shared_ptr<UiImage> _image;
    std::shared_ptr<SpriteSheet> _sheet;
};

} // namespace Quillmont::Engine
