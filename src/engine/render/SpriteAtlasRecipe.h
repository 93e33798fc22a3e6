#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/render/VectorShape.h"

#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class RecipeReader;

/// The description of a sprite atlas: sprites drawn from vector shapes. JSON form:
///
///     {"type": "SpriteAtlas", "padding": 2,
///      "sprites": [{"name": "Star", "size": [64, 64],
///                   "shapes": [{"type": "polygon", "points": [[32, 60], ...], "fill": "#ffd030",
///                               "stroke": [0, 0, 0, 1], "strokeWidth": 2}, ...]}, ...]}
///
/// Shape types: "circle" (center, radius), "ellipse" (center, radii), "rect" (min, max,
/// cornerRadius), "polygon" (points), "line" (points, closed; stroke only). Coordinates are
/// sprite pixels from the bottom-left corner.
struct SpriteAtlasRecipe {
    /// Transparent pixels kept around each sprite so filtering never bleeds between them.
    int padding = 2;
    std::vector<VectorSprite> sprites;

    /// Reads a recipe, appending every problem (file `sourceName`, JSON pointer) to `errors`.
    [[nodiscard]] static SpriteAtlasRecipe Parse(const Json& json, std::string_view sourceName,
        std::vector<ContentError>& errors);
    /// Reads the "size" and "shapes" of one picture at `at` (atlas sprites, texture recipes).
    static void ReadPicture(RecipeReader& reader, const Json& node, const std::string& at, VectorSprite& sprite);
};

} // namespace Quillmont::Engine
