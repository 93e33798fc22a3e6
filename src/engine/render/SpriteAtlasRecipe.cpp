/*
 * Reads an atlas recipe from JSON into sprites with sizes and shapes, collecting errors with their
 * JSON pointers instead of stopping at the first. `Parse` walks the sprites, `ReadPicture` reads
 * one sprite's size and shapes, and `ReadShape` with `ReadPaint` handles a single shape. They
 * share one `RecipeReader`, which gathers the errors until `Parse` hands them over. Besides the
 * form of the data, limits on side length, drawing cost and atlas area keep a recipe from asking
 * for too much memory or time.
 */
#include "engine/render/SpriteAtlasRecipe.h"

#include "engine/mesh/RecipeReader.h"
#include "engine/render/VectorRasterizer.h"

namespace Quillmont::Engine {

namespace {

// The two limits below follow from this one: a full picture has 4,194,304 pixels, so the drawing
// cost may reach 67,108,864 and the atlas area 8,388,608.
constexpr int MaxSpriteSide = 2048;
// Drawing cost of one picture (see VectorRasterizer::DrawCost): sixteen shapes over the
// largest picture. The game's own icons cost a few thousand.
constexpr double MaxDrawCost = 16.0 * MaxSpriteSide * MaxSpriteSide;
// Pixels of one atlas, padding included: two pictures of the largest size.
constexpr long long MaxAtlasArea = 2LL * MaxSpriteSide * MaxSpriteSide;

// A colour that doesn't parse leaves `fill` or `stroke` unset. `ReadShape` therefore also looks at
// whether the key is present, so as not to report a bad colour as a missing one.
void ReadPaint(RecipeReader& reader, const Json& node, const std::string& at, VectorShape& shape)
{
    if (node.contains("fill")) {
        Color color;
        if (reader.ParseColor(node["fill"], RecipeReader::Pointer(at, "fill"), color)) {
            shape.fill = color;
        }
    }
    if (node.contains("stroke")) {
        Color color;
        if (reader.ParseColor(node["stroke"], RecipeReader::Pointer(at, "stroke"), color)) {
            shape.stroke = color;
        }
    }
    reader.Float(node, at, "strokeWidth", shape.strokeWidth, 0.0f, 1024.0f);
}

// Returns what it could read, even after an error. The caller adds the result either way, so a
// shape is only meaningful if the whole recipe came through without errors.
VectorShape ReadShape(RecipeReader& reader, const Json& node, const std::string& at)
{
    VectorShape shape;
    // The object check comes first and short-circuits, so "type" is only looked up in an object.
    if (!reader.ExpectObject(node, at) || !reader.Require(node, at, "type")) {
        return shape;
    }
    std::string type;
    reader.String(node, at, "type", type);
    const auto parsed = EnumFromName<EVectorShape>(type);
    if (!parsed) {
        // Only a string gets this message; for a value of another kind there is no shape name to
        // quote.
        if (node["type"].is_string()) {
            reader.Error(RecipeReader::Pointer(at, "type"),
                "unknown shape \"" + type + "\" (circle, ellipse, rect, polygon, line)");
        }
        return shape;
    }
    shape.type = *parsed;
    // Must run before the switch, because the line case tests `shape.stroke`.
    ReadPaint(reader, node, at, shape);
    switch (shape.type) {
    case EVectorShape::CIRCLE:
        reader.RejectUnknownKeys(node, at, {"type", "center", "radius", "fill", "stroke", "strokeWidth"});
        reader.Require(node, at, "radius");
        reader.Vector2(node, at, "center", shape.center);
        reader.Float(node, at, "radius", shape.radius, 0.0f);
        break;
    case EVectorShape::ELLIPSE:
        reader.RejectUnknownKeys(node, at, {"type", "center", "radii", "fill", "stroke", "strokeWidth"});
        reader.Require(node, at, "radii");
        reader.Vector2(node, at, "center", shape.center);
        reader.Vector2(node, at, "radii", shape.radii);
        break;
    case EVectorShape::RECT:
        reader.RejectUnknownKeys(node, at, {"type", "min", "max", "cornerRadius", "fill", "stroke", "strokeWidth"});
        reader.Require(node, at, "min");
        reader.Require(node, at, "max");
        reader.Vector2(node, at, "min", shape.min);
        reader.Vector2(node, at, "max", shape.max);
        reader.Float(node, at, "cornerRadius", shape.cornerRadius, 0.0f);
        break;
    case EVectorShape::POLYGON:
    case EVectorShape::LINE: {
        // The two kinds share their points but not their keys: only a line takes "closed", and
        // only a polygon takes "fill".
        if (shape.type == EVectorShape::POLYGON) {
            reader.RejectUnknownKeys(node, at, {"type", "points", "fill", "stroke", "strokeWidth"});
        } else {
            reader.RejectUnknownKeys(node, at, {"type", "points", "closed", "stroke", "strokeWidth"});
            reader.Bool(node, at, "closed", shape.closed);
        }
        if (reader.Require(node, at, "points")) {
            reader.Vector2List(node, at, "points", shape.points);
            const std::size_t needed = shape.type == EVectorShape::POLYGON ? 3 : 2;
            // Counts the entries in the JSON, not the points that were parsed, so a malformed
            // point isn't reported as one too few.
            if (node["points"].is_array() && node["points"].size() < needed) {
                reader.Error(RecipeReader::Pointer(at, "points"), "needs at least " + std::to_string(needed) + " points");
            }
        }
        if (shape.type == EVectorShape::LINE && !shape.stroke && !node.contains("stroke")) {
            reader.Error(RecipeReader::Pointer(at, "stroke"), "a line needs a stroke colour");
        }
        break;
    }
    }
    // With all four tests, this fires only when both keys are absent. A shape whose only colour is
    // malformed doesn't get this second, misleading message.
    if (!shape.fill && !shape.stroke && !node.contains("fill") && !node.contains("stroke")) {
        reader.Error(at, "the shape has neither fill nor stroke, so it draws nothing");
    }
    return shape;
}

} // namespace

// New errors are added behind those already in `errors`, and the recipe is returned even when
// there are some. Callers must check the list before using it; one that passes a list with earlier
// entries can't tell from emptiness alone whether this recipe failed.
SpriteAtlasRecipe SpriteAtlasRecipe::Parse(const Json& json, std::string_view sourceName, std::vector<ContentError>& errors)
{
    RecipeReader reader{std::string(sourceName)};
    SpriteAtlasRecipe recipe;
    if (reader.ExpectObject(json, "")) {
        reader.RejectUnknownKeys(json, "", {"type", "padding", "sprites"});
        // Padding is read before the sprites because each sprite's share of the area depends on
        // it.
        reader.Int(json, "", "padding", recipe.padding, 0, 64);
        if (reader.Require(json, "", "sprites") && reader.ExpectArray(json["sprites"], "/sprites")) {
            const Json& sprites = json["sprites"];
            long long area = 0;
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                const std::string at = RecipeReader::Pointer("/sprites", i);
                const Json& node = sprites[i];
                if (!reader.ExpectObject(node, at)) {
                    // An entry that isn't an object is left out of the recipe, but the loop index
                    // still counts it, so later error pointers match the file.
                    continue;
                }
                reader.RejectUnknownKeys(node, at, {"name", "size", "shapes"});
                VectorSprite sprite;
                if (reader.Require(node, at, "name")) {
                    reader.String(node, at, "name", sprite.name);
                }
                for (const VectorSprite& other : recipe.sprites) {
                    // Sprites whose name is missing or empty are not compared, so two of them
                    // don't count as duplicates of each other.
                    if (!sprite.name.empty() && other.name == sprite.name) {
                        reader.Error(RecipeReader::Pointer(at, "name"), "sprite \"" + sprite.name + "\" is defined twice");
                    }
                }
                ReadPicture(reader, node, at, sprite);
                const long long before = area;
                // The sum is 64-bit and counts padding on both sides. Two sprites of 2048 x 2048
                // exactly fill the limit with padding 0; with padding 2 each takes 2052 x 2052,
                // together 8,421,408, which is too much.
                area += static_cast<long long>(sprite.width + 2 * recipe.padding) * (sprite.height + 2 * recipe.padding);
                // Only the sprite that takes the total over the limit is reported; for those after
                // it `before` is already too large.
                if (before <= MaxAtlasArea && area > MaxAtlasArea) {
                    reader.Error(at, "with this sprite the atlas would cover more than " + std::to_string(MaxAtlasArea)
                            + " pixels (two of " + std::to_string(MaxSpriteSide) + " x " + std::to_string(MaxSpriteSide)
                            + "); split the sprites over more atlases");
                }
                recipe.sprites.push_back(std::move(sprite));
            }
        }
    }
    std::vector<ContentError> found = reader.TakeErrors();
    errors.insert(errors.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return recipe;
}

void SpriteAtlasRecipe::ReadPicture(RecipeReader& reader, const Json& node, const std::string& at, VectorSprite& sprite)
{
    if (reader.Require(node, at, "size")) {
        Vec2 size(sprite.width, sprite.height);
        reader.Vector2(node, at, "size", size);
        // The range and whole-number tests run on the floats, before the casts, so an out-of-range
        // value is never converted to int. A size of 16.5 fails because its floor is 16.
        if (size.x < 1 || size.y < 1 || size.x > MaxSpriteSide || size.y > MaxSpriteSide
            || size.x != std::floor(size.x) || size.y != std::floor(size.y)) {
            // After a bad size the sprite keeps the width and height it came with, so the area and
            // cost sums never use the rejected numbers.
            reader.Error(RecipeReader::Pointer(at, "size"),
                "width and height are whole pixels from 1 to " + std::to_string(MaxSpriteSide));
        } else {
            sprite.width = static_cast<int>(size.x);
            sprite.height = static_cast<int>(size.y);
        }
    }
    if (reader.Require(node, at, "shapes") && reader.ExpectArray(node["shapes"], RecipeReader::Pointer(at, "shapes"))) {
        const Json& shapes = node["shapes"];
        for (std::size_t s = 0; s < shapes.size(); ++s) {
            sprite.shapes.push_back(
                ReadShape(reader, shapes[s], RecipeReader::Pointer(RecipeReader::Pointer(at, "shapes"), s)));
        }
        // Has to wait until size and shapes are both read, since the cost is worked out from the
        // whole sprite. The side limit alone isn't enough: a small sprite can still hold a great
        // many shapes or points.
        if (const double cost = VectorRasterizer::DrawCost(sprite); cost > MaxDrawCost) {
            reader.Error(RecipeReader::Pointer(at, "shapes"),
                "these shapes would take too long to draw: they cover " + std::to_string(static_cast<long long>(cost))
                    + " pixels in all (each polygon or line once per point), at most "
                    + std::to_string(static_cast<long long>(MaxDrawCost)) + "; use fewer or smaller shapes");
        }
    }
}

} // namespace Quillmont::Engine
