/*
 * Checks the path from vector shapes to pixels, from JSON recipes to a packed atlas, and from an
 * atlas sprite to drawn vertices. The rasteriser tests build shapes in code and read single
 * pixels, while the atlas tests start from JSON text and look at the packed picture or at the JSON
 * pointers of the errors. The last test sends a sprite through SpriteRenderer, a camera and the
 * recording device and measures the vertices that arrive. Packing fixes the rectangles first and
 * the pixels are drawn when first read, so the order of the checks in the packing test matters.
 */
#include "LogCapture.h"
#include "RenderFixture.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasRecipe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorRasterizer.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::RenderFixture;

// Alpha of pixel (x, y) (bottom-left origin) of an RGBA8 buffer `width` wide.
int AlphaAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    // Rows are stored from the bottom up with four bytes a pixel, alpha last: pixel (16, 6) of a
    // 32-wide buffer has its alpha at (6 * 32 + 16) * 4 + 3 = 835.
    return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3];
}

// Wraps one shape in a square sprite, so shape coordinates and pixel coordinates are the same and
// pixel (x, y) has its centre at (x + 0.5, y + 0.5).
VectorSprite OneShape(const VectorShape& shape, int size = 32)
{
    VectorSprite sprite;
    sprite.name = "s";
    sprite.width = size;
    sprite.height = size;
    sprite.shapes = {shape};
    return sprite;
}

TEST(VectorRasterizerTest, ShapesCoverWhatTheySayWithSoftEdges)
{
    VectorShape circle;
    circle.type = EVectorShape::CIRCLE;
    circle.center = {16, 16};
    circle.radius = 10;
    circle.fill = Color{1, 0, 0, 1};
    auto px = VectorRasterizer::Rasterize(OneShape(circle));
    EXPECT_EQ(AlphaAt(px, 32, 16, 16), 255);
    EXPECT_EQ(AlphaAt(px, 32, 2, 2), 0);
    const int edge = AlphaAt(px, 32, 25, 16); // centre 25.5 is 9.5 from the centre: half covered
    // The bounds take any partial coverage above about a quarter (64 of 255), so the test does not
    // hang on the exact smoothing.
    EXPECT_GT(edge, 64);
    EXPECT_LT(edge, 255);
    // The first byte of the centre pixel is its red, which shows that the fill colour arrives as
    // well as the coverage.
    EXPECT_EQ(px[(16 * 32 + 16) * 4], 255);

    // The copy keeps the circle's centre and radius. Pixel (16, 6) has its centre about 9.51 from
    // the circle's, well within a 2-wide outline at radius 10, so it must be fully opaque.
    VectorShape ring = circle;
    ring.fill.reset();
    ring.stroke = Color{0, 0, 0, 1};
    ring.strokeWidth = 2;
    px = VectorRasterizer::Rasterize(OneShape(ring));
    EXPECT_EQ(AlphaAt(px, 32, 16, 16), 0) << "an outline leaves the inside empty";
    EXPECT_EQ(AlphaAt(px, 32, 16, 6), 255);

    // The corner's arc is centred on (10, 10). Pixel (0, 0) lies about 13.4 from there, outside
    // the radius of 10, while pixel (16, 0) is on the straight stretch between x = 10 and x = 22.
    VectorShape rounded;
    rounded.type = EVectorShape::RECT;
    rounded.min = {0, 0};
    rounded.max = {32, 32};
    rounded.cornerRadius = 10;
    rounded.fill = Color{1, 1, 1, 1};
    px = VectorRasterizer::Rasterize(OneShape(rounded));
    EXPECT_EQ(AlphaAt(px, 32, 0, 0), 0) << "rounded corner";
    EXPECT_EQ(AlphaAt(px, 32, 16, 0), 255) << "straight edge";

    // A "U": concave polygons fill by the even-odd rule, so the notch stays empty.
    VectorShape u;
    // Counting outline crossings to the right of each probe: from (16, 20) the edges at x = 22 and
    // 30 make two, so it is outside; from (5, 20) those at 10, 22 and 30 make three, so it is
    // inside; from (16, 5) there is just the one at 30.
    u.type = EVectorShape::POLYGON;
    u.points = {{2, 2}, {30, 2}, {30, 30}, {22, 30}, {22, 10}, {10, 10}, {10, 30}, {2, 30}};
    u.fill = Color{1, 1, 1, 1};
    px = VectorRasterizer::Rasterize(OneShape(u));
    EXPECT_EQ(AlphaAt(px, 32, 16, 20), 0);
    EXPECT_EQ(AlphaAt(px, 32, 5, 20), 255);
    EXPECT_EQ(AlphaAt(px, 32, 16, 5), 255);

    // A width of 4 about y = 16 covers y from 14 to 18. Row 15 is inside, and row 20 has its
    // centre 4.5 away, beyond the half width of 2.
    VectorShape line;
    line.type = EVectorShape::LINE;
    line.points = {{0, 16}, {32, 16}};
    line.stroke = Color{1, 1, 1, 1};
    line.strokeWidth = 4;
    px = VectorRasterizer::Rasterize(OneShape(line));
    EXPECT_EQ(AlphaAt(px, 32, 8, 15), 255);
    EXPECT_EQ(AlphaAt(px, 32, 8, 20), 0);
}

TEST(VectorRasterizerTest, LaterShapesPaintOver)
{
    VectorShape back;
    back.type = EVectorShape::RECT;
    back.min = {0, 0};
    back.max = {8, 8};
    back.fill = Color{1, 0, 0, 1};
    // Copying the rectangle makes both shapes cover the same pixels, so the fill is all that
    // differs.
    VectorShape front = back;
    front.fill = Color{0, 0, 1, 0.5f};
    VectorSprite sprite = OneShape(back, 8);
    sprite.shapes.push_back(front);
    const auto px = VectorRasterizer::Rasterize(sprite);
    // Half-transparent blue over opaque red leaves 1 * (1 - 0.5) = 0.5 red and 0.5 blue, or 127.5
    // as a byte; the tolerance of 1 allows either rounding. Alpha is 0.5 + 1 * (1 - 0.5) = 1, so
    // the result stays opaque.
    EXPECT_NEAR(px[0], 128, 1);
    EXPECT_NEAR(px[2], 128, 1);
    EXPECT_EQ(px[3], 255);
}

// Three sprites of different proportions, so that packing has to place a wide strip beside squarer
// pictures. Bar fills its whole 64 x 8 area, which makes any pixel in its rectangle a valid probe.
// Colours come both as hex text and as number arrays, so both notations are parsed.
const char* const AtlasJson = R"({"type": "SpriteAtlas", "padding": 2, "sprites": [
    {"name": "Dot", "size": [16, 16], "shapes": [{"type": "circle", "center": [8, 8], "radius": 8, "fill": "#ff0000"}]},
    {"name": "Bar", "size": [64, 8], "shapes": [{"type": "rect", "min": [0, 0], "max": [64, 8], "fill": [0, 1, 0]}]},
    {"name": "Star", "size": [24, 24], "shapes": [{"type": "polygon",
     "points": [[12, 23], [15, 15], [23, 15], [17, 9], [19, 1], [12, 6], [5, 1], [7, 9], [1, 15], [9, 15]], "fill": [1, 1, 0]}]}]})";

// Reads through Pixels(), which is what causes the picture to be rasterised. The point is cut down
// to whole pixels, and a byte of 255 becomes exactly 1.0, so callers can compare colours with
// EXPECT_EQ.
Color PixelOf(const UiImage& image, Vec2 p)
{
    const auto at = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(p.x)) * 4;
    const std::vector<std::uint8_t>& rgba = image.Pixels();
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

TEST(SpriteAtlasTest, PacksNamedSpritesWithoutOverlap)
{
    auto result = SpriteAtlas::FromJson(Json::parse(AtlasJson), "content/Sprites/Test.json");
    ASSERT_NE(result.atlas, nullptr);
    const SpriteAtlas& atlas = *result.atlas;
    ASSERT_EQ(atlas.SpriteCount(), 3u);
    std::vector<Sprite> sprites;
    for (const char* name : {"Dot", "Bar", "Star"}) {
        const auto sprite = atlas.Find(name);
        ASSERT_TRUE(sprite.has_value()) << name;
        EXPECT_EQ(sprite->atlas.get(), &atlas.Image()) << "sprites share the packed picture";
        EXPECT_LE(sprite->pixelRect.Max().x, static_cast<float>(atlas.Image().width));
        EXPECT_LE(sprite->pixelRect.Max().y, static_cast<float>(atlas.Image().height));
        sprites.push_back(*sprite);
    }
    // Takes each pair once, three pairs for three sprites. An intersection without width or height
    // means the rectangles are apart or merely touch, and both are allowed.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const Rect overlap = sprites[i].pixelRect.Intersect(sprites[j].pixelRect);
            EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << sprites[i].name << " overlaps " << sprites[j].name;
        }
    }
    const Sprite bar = *atlas.Find("Bar");
    EXPECT_EQ(bar.Size(), Vec2(64, 8));
    const UiImage& image = atlas.Image();
    // Must stay ahead of the first PixelOf call, since that reads Pixels() and would fill the
    // buffer.
    EXPECT_TRUE(image.rgba.empty()) << "nothing is rasterised before the pixels are read";
    EXPECT_EQ(PixelOf(image, bar.pixelRect.Min() + Vec2(32, 4)), (Color{0, 1, 0, 1})) << "its pixels are where its rectangle says";
    // The probe is one pixel left of Bar, within the recipe's padding of 2.
    EXPECT_EQ(PixelOf(image, bar.pixelRect.Min() + Vec2(-1, 4)).a, 0.0f) << "padding stays clear";
    const Sprite dot = *atlas.Find("Dot");
    EXPECT_EQ(PixelOf(image, dot.pixelRect.Center()), (Color{1, 0, 0, 1}));
}

TEST(SpriteAtlasTest, AMissingNameLogsOnceAndGivesThePlaceholder)
{
    auto atlas = SpriteAtlas::FromJson(Json::parse(AtlasJson), "Sprites/Test").atlas;
    // Capture starts after the atlas is parsed, so the single line counted below can come only
    // from the two Get calls.
    const Testing::LogCapture log;
    const Sprite first = atlas->Get("Smile");
    const Sprite again = atlas->Get("Smile");
    EXPECT_TRUE(first.IsValid()) << "the placeholder is something to draw";
    // The placeholder lives in a picture of its own, so a missing name does not show some other
    // sprite of this atlas.
    EXPECT_NE(first.atlas.get(), &atlas->Image());
    EXPECT_EQ(again.pixelRect, first.pixelRect);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Smile"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Sprites/Test"), std::string::npos) << lines[0];
}

TEST(SpriteAtlasTest, BrokenRecipesNameTheField)
{
    // Each case is a recipe with the JSON pointer that its errors must include; indices in a
    // pointer count from zero, so a repeated name is reported on the second sprite,
    // /sprites/1/name.
    struct Case {
        const char* json;
        const char* pointer;
    };
    for (const Case& c : {Case{R"({"sprites": [{"name": "a", "size": [0, 4], "shapes": []}]})", "/sprites/0/size"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"type": "star"}]}]})", "/sprites/0/shapes/0/type"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"type": "circle", "radius": 1}]}]})",
                 "/sprites/0/shapes/0"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"type": "line", "points": [[0, 0], [1, 1]]}]}]})",
                 "/sprites/0/shapes/0/stroke"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": [{"type": "polygon", "points": [[0, 0]], "fill": [1, 1, 1]}]}]})",
                 "/sprites/0/shapes/0/points"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "shapes": []}, {"name": "a", "size": [4, 4], "shapes": []}]})",
                 "/sprites/1/name"},
             Case{R"({"sprites": [{"size": [4, 4], "shapes": []}]})", "/sprites/0/name"},
             Case{R"({"sprites": [{"name": "a", "size": [4, 4], "pivot": [0, 0], "shapes": []}]})", "/sprites/0/pivot"}}) {
        const auto result = SpriteAtlas::FromJson(Json::parse(c.json), "a.json");
        EXPECT_EQ(result.atlas, nullptr) << c.json;
        // Other errors may accompany the expected one, so the whole list is searched. One broken
        // sprite is enough to leave the caller without an atlas.
        const bool named = std::any_of(result.errors.begin(), result.errors.end(), [&](const ContentError& e) { return e.pointer == c.pointer; });
        EXPECT_TRUE(named) << c.json << " -> " << (result.errors.empty() ? "none" : result.errors[0].pointer);
    }
}

// A few kilobytes of recipe must not ask for gigabytes of atlas or seconds of drawing: what
// a picture costs to draw (pixels each shape covers, times the points a polygon or line tests
// per pixel) and the atlas area are capped, and the field that tips either is named.
TEST(SpriteAtlasTest, RecipesTooCostlyToDrawOrPackAreRefused)
{
    // Joins `count` copies with commas between them and none before the first, as a JSON array
    // needs.
    auto repeat = [](const std::string& item, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += (i > 0 ? ", " : "") + item;
        }
        return list;
    };
    // Builds the JSON of a square sprite; `shapes` is the text between the array's brackets.
    auto sprite = [](const std::string& name, int side, const std::string& shapes) {
        return R"({"name": ")" + name + R"(", "size": [)" + std::to_string(side) + ", " + std::to_string(side)
            + R"(], "shapes": [)" + shapes + "]}";
    };
    // Covers all 2048 * 2048 = 4,194,304 pixels of the largest sprite used here, so the number of
    // copies sets the drawing cost.
    const std::string fullRect = R"({"type": "rect", "min": [0, 0], "max": [2048, 2048], "fill": "#ff0000"})";
    const std::string dot = R"({"type": "circle", "center": [1, 1], "radius": 1, "fill": "#ff0000"})";
    // One polygon of 2 + 40 + 1 = 43 points. Spread over 4,194,304 pixels that makes about 180
    // million point tests, so it goes over the cap alone although it is a single shape.
    std::string manyPoints = R"({"type": "polygon", "fill": "#ff0000", "points": [[0, 0], [2048, 0], )";
    for (int i = 0; i < 40; ++i) {
        // The extra points climb the right edge from y = 1 to y = 50 * 39 + 1 = 1951, staying
        // below the sprite's top.
        manyPoints += "[2048, " + std::to_string(50 * i + 1) + "], ";
    }
    manyPoints += "[0, 2048]]}";
    struct Case {
        std::string sprites;
        const char* pointer; // the field named, or nullptr when the recipe is within the caps
    };
    // Sixteen full rectangles (67,108,864 pixels) pass and seventeen (71,303,168) do not, which
    // pins the cap between them. The 1e30 rectangle passes because only the part inside the sprite
    // counts. Two sprites of 2000 x 2000 fit the atlas, and the third is named because it is the
    // one that tips the area.
    const std::vector<Case> cases{
        {sprite("a", 2048, repeat(fullRect, 16)), nullptr},
        {sprite("a", 2048, repeat(fullRect, 17)), "/sprites/0/shapes"},
        {sprite("a", 2048, manyPoints), "/sprites/0/shapes"},
        {sprite("a", 2048, R"({"type": "rect", "min": [-1e30, -1e30], "max": [1e30, 1e30], "fill": "#ff0000"})"), nullptr},
        {sprite("a", 2000, dot) + ", " + sprite("b", 2000, dot), nullptr},
        {sprite("a", 2000, dot) + ", " + sprite("b", 2000, dot) + ", " + sprite("c", 600, dot), "/sprites/2"},
    };
    for (const Case& c : cases) {
        std::vector<ContentError> errors;
        (void)SpriteAtlasRecipe::Parse(Json::parse(R"({"type": "SpriteAtlas", "padding": 2, "sprites": [)" + c.sprites + "]}"),
            "a.json", errors);
        if (c.pointer == nullptr) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(errors.empty()) << c.sprites.substr(0, 100) << " -> " << errors.front().pointer << ": " << errors.front().reason;
            continue;
        }
        // Exactly one error is expected: going over a cap is reported once, not for each further
        // shape or sprite.
        ASSERT_EQ(errors.size(), 1u) << c.sprites.substr(0, 100);
        EXPECT_EQ(errors[0].pointer, c.pointer) << errors[0].reason;
    }

    // A texture is one such picture.
    const Testing::LogCapture log;
    Texture texture;
    // Forty full rectangles cost 167,772,160 pixels, far above the seventeen refused in a sprite.
    // The pointer has no sprite index because the shapes sit at the top level of a texture.
    const Json big = Json::parse(R"({"type": "Texture", "size": [2048, 2048], "shapes": [)" + repeat(fullRect, 40) + "]}");
    ReadArchive reader(big, "content/Textures/Big.json");
    texture.Read(reader);
    const std::vector<ContentError> errors = reader.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, "/shapes");
    EXPECT_NE(errors[0].reason.find("take too long to draw"), std::string::npos) << errors[0].reason;
    EXPECT_EQ(texture.Width(), 1) << "the refused picture is not drawn";
}

// Adds nothing to RenderFixture; it gives these tests their own suite name.
class SpriteRendererTest : public RenderFixture {};

TEST_F(SpriteRendererTest, DrawsTheSpriteAtItsWorldSizeFromItsPivot)
{
    AddCamera({0, 0, -10});
    auto atlas = SpriteAtlas::FromJson(Json::parse(AtlasJson), "atlas").atlas;
    SceneObject& badge = GetWorld().CreateObject("Badge");
    badge.GetTransform().SetPosition({1, 2, 0});
    auto& renderer = badge.AddComponent<SpriteRenderer>();
    // at(0) is the view of the one camera, and it throws if no view was drawn, so an empty item
    // list really means that the renderer sent nothing.
    EXPECT_TRUE(DrawFrame().at(0).items.empty()) << "nothing without a sprite";
    renderer.SetSprite(atlas->Get("Bar"));
    renderer.SetColor({1, 1, 1, 0.5f});
    renderer.SetPivot({0, 0});
    renderer.SetPixelsPerUnit(32);
    // A reference into the device's list of views, to be read before another frame is drawn.
    const auto& view = DrawFrame().at(0);
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_EQ(view.items[0].image, &atlas->Image());
    ASSERT_EQ(view.vertices.size(), 6u);
    // The bounds start inside out, so the first vertex replaces both ends.
    Vec3 lo(1e9f);
    Vec3 hi(-1e9f);
    Vec2 uvLo(1e9f);
    Vec2 uvHi(-1e9f);
    for (const DynamicVertex& v : view.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        uvLo = glm::min(uvLo, v.uv);
        uvHi = glm::max(uvHi, v.uv);
        EXPECT_EQ(v.color.a, 0.5f);
    }
    // Pivot at the bottom-left corner: 64 × 8 pixels at 32 a metre.
    EXPECT_TRUE(ApproximatelyEqual(lo, {1, 2, 0}));
    // 64 / 32 = 2 and 8 / 32 = 0.25, so the quad runs from (1, 2) to (3, 2.25). Its six vertices
    // are two triangles.
    EXPECT_TRUE(ApproximatelyEqual(hi, {3, 2.25f, 0}));
    const Sprite bar = renderer.GetSprite();
    EXPECT_EQ(uvLo, bar.UvMin());
    EXPECT_EQ(uvHi, bar.UvMax());
}

} // namespace
} // namespace Quillmont::Engine
