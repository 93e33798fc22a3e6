/*
 * Draws the built-in sprites from code. Small helpers each fill in one kind of vector shape,
 * Sprites groups the shapes into named pictures, and Build has an atlas pack them into a sheet.
 * Get runs Build once and shares that sheet, while calling Build directly yields a separate one.
 * Coordinates are in sprite pixels with y growing upwards, as the tip of "arrow_up" at y 112 above
 * its shaft shows.
 */
#include "engine/ui/DefaultSpriteSheet.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/VectorShape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Quillmont::Engine {

namespace {

// Only some shapes are derived from this size. Many coordinates below are plain numbers on a
// 128-pixel grid, so changing SpriteSize would not rescale them.
constexpr float S = static_cast<float>(DefaultSpriteSheet::SpriteSize);
const Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Passing no fill leaves the shape's fill empty, which is how Ring gets an outline without a disc.
VectorShape Circle(Vec2 center, float radius, std::optional<Color> fill = White)
{
    VectorShape shape;
    shape.type = EVectorShape::CIRCLE;
    shape.center = center;
    shape.radius = radius;
    shape.fill = fill;
    return shape;
}

VectorShape Ring(Vec2 center, float radius, float width, Color color = White)
{
    VectorShape shape = Circle(center, radius, std::nullopt);
    shape.stroke = color;
    shape.strokeWidth = width;
    return shape;
}

VectorShape Box(Vec2 min, Vec2 max, float cornerRadius, Color color = White)
{
    VectorShape shape;
    shape.type = EVectorShape::RECT;
    shape.min = min;
    shape.max = max;
    shape.cornerRadius = cornerRadius;
    shape.fill = color;
    return shape;
}

VectorShape Polygon(std::vector<Vec2> points)
{
    VectorShape shape;
    shape.type = EVectorShape::POLYGON;
    shape.points = std::move(points);
    shape.fill = White;
    return shape;
}

VectorShape Line(std::vector<Vec2> points, float width)
{
    VectorShape shape;
    shape.type = EVectorShape::LINE;
    shape.points = std::move(points);
    shape.stroke = White;
    shape.strokeWidth = width;
    return shape;
}

// Walks once round the centre, switching between outer and inner radius, and returns two points
// per tip. With 5 tips the step is 36 degrees over 10 points; the first lies at 90 degrees, so
// with an outer radius of 60 a tip points straight up at (64, 124).
std::vector<Vec2> Star(int tips, float outer, float inner)
{
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(tips));
        const float r = (i % 2 == 0) ? outer : inner;
        points.emplace_back(S * 0.5f + r * std::cos(angle), S * 0.5f + r * std::sin(angle));
    }
    return points;
}

VectorSprite SheetSprite(const char* name, std::vector<VectorShape> shapes)
{
    VectorSprite sprite;
    sprite.name = name;
    sprite.width = DefaultSpriteSheet::SpriteSize;
    sprite.height = DefaultSpriteSheet::SpriteSize;
    sprite.shapes = std::move(shapes);
    return sprite;
}

// Builds the pictures that need loops first, then lists all sprites in one table.
std::vector<VectorSprite> Sprites()
{
    const Vec2 c(S * 0.5f);
    std::vector<VectorShape> soft;
    // Stacked translucent discs fade from the middle out: a glow or a shadow.
    for (int i = 0; i < 8; ++i) {
        // Radii run from 60 down to 18 in steps of 6, so the rim is covered by one disc and the
        // middle by all eight. With ordinary alpha blending the middle reaches 1 - 0.75^8, about
        // 0.9 opaque.
        soft.push_back(Circle(c, 60.0f - static_cast<float>(i) * 6.0f, Color{1.0f, 1.0f, 1.0f, 0.25f}));
    }
    std::vector<Vec2> shackle;
    // Seventeen points trace the upper half circle from (90, 78) to (38, 78). The inclusive bound
    // matters, since i = 16 supplies the left end.
    for (int i = 0; i <= 16; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        shackle.emplace_back(64.0f + 26.0f * std::cos(angle), 78.0f + 26.0f * std::sin(angle));
    }
    // The legs must go on the matching ends to keep the line in order: the right one before the
    // arc, the left one after it. Both stop at y 64, inside the lock body, whose top is at 76, so
    // no gap shows.
    shackle.insert(shackle.begin(), Vec2(90.0f, 64.0f));
    shackle.emplace_back(38.0f, 64.0f);
    std::vector<VectorShape> checker{Box(Vec2(0.0f), Vec2(S), 0.0f, Color{0.0f, 0.0f, 0.0f, 1.0f})};
    for (int y = 0; y < 8; ++y) {
        // Starting at y % 2 shifts every other row by one cell: row 0 fills columns 0, 2, 4 and 6,
        // row 1 fills 1, 3, 5 and 7. The black box laid down first shows through the remaining
        // cells.
        for (int x = (y % 2); x < 8; x += 2) {
            const Vec2 min(static_cast<float>(x) * 16.0f, static_cast<float>(y) * 16.0f);
            checker.push_back(Box(min, min + Vec2(16.0f), 0.0f, Color{1.0f, 0.0f, 1.0f, 1.0f}));
        }
    }
    // Shapes are listed from back to front, as with the grey ring after the coin's disc and the
    // keyhole after the lock's body. The name "missing" has to stay equal to MissingName.
    return {
        SheetSprite("white", {Box(Vec2(0.0f), Vec2(S), 0.0f)}),
        SheetSprite("circle", {Circle(c, 60.0f)}),
        SheetSprite("soft_circle", soft),
        SheetSprite("ring", {Ring(c, 52.0f, 16.0f)}),
        SheetSprite("rounded_rect", {Box(Vec2(4.0f), Vec2(S - 4.0f), 24.0f)}),
        SheetSprite("star", {Polygon(Star(5, 60.0f, 25.0f))}),
        SheetSprite("heart", {Circle({42.0f, 80.0f}, 27.0f), Circle({86.0f, 80.0f}, 27.0f),
                                 Polygon({{17.0f, 72.0f}, {64.0f, 14.0f}, {111.0f, 72.0f}, {64.0f, 88.0f}})}),
        SheetSprite("coin", {Circle(c, 58.0f), Ring(c, 42.0f, 10.0f, Color{0.7f, 0.7f, 0.7f, 1.0f})}),
        SheetSprite("check", {Line({{26.0f, 64.0f}, {54.0f, 36.0f}, {104.0f, 92.0f}}, 18.0f)}),
        SheetSprite("cross", {Line({{28.0f, 28.0f}, {100.0f, 100.0f}}, 18.0f), Line({{28.0f, 100.0f}, {100.0f, 28.0f}}, 18.0f)}),
        SheetSprite("plus", {Line({{20.0f, 64.0f}, {108.0f, 64.0f}}, 18.0f), Line({{64.0f, 20.0f}, {64.0f, 108.0f}}, 18.0f)}),
        SheetSprite("minus", {Line({{20.0f, 64.0f}, {108.0f, 64.0f}}, 18.0f)}),
        SheetSprite("arrow_right", {Line({{18.0f, 64.0f}, {80.0f, 64.0f}}, 18.0f), Polygon({{70.0f, 100.0f}, {112.0f, 64.0f}, {70.0f, 28.0f}})}),
        SheetSprite("arrow_left", {Line({{110.0f, 64.0f}, {48.0f, 64.0f}}, 18.0f), Polygon({{58.0f, 28.0f}, {16.0f, 64.0f}, {58.0f, 100.0f}})}),
        SheetSprite("arrow_up", {Line({{64.0f, 18.0f}, {64.0f, 80.0f}}, 18.0f), Polygon({{28.0f, 70.0f}, {64.0f, 112.0f}, {100.0f, 70.0f}})}),
        SheetSprite("play", {Polygon({{38.0f, 20.0f}, {38.0f, 108.0f}, {108.0f, 64.0f}})}),
        SheetSprite("pause", {Box({28.0f, 20.0f}, {56.0f, 108.0f}, 4.0f), Box({72.0f, 20.0f}, {100.0f, 108.0f}, 4.0f)}),
        SheetSprite("lock", {Line(shackle, 14.0f), Box({24.0f, 12.0f}, {104.0f, 76.0f}, 8.0f),
                                Circle({64.0f, 46.0f}, 8.0f, Color{0.35f, 0.35f, 0.35f, 1.0f})}),
        SheetSprite("crosshair", {Ring(c, 40.0f, 10.0f), Line({{64.0f, 4.0f}, {64.0f, 36.0f}}, 8.0f), Line({{64.0f, 92.0f}, {64.0f, 124.0f}}, 8.0f),
                                     Line({{4.0f, 64.0f}, {36.0f, 64.0f}}, 8.0f), Line({{92.0f, 64.0f}, {124.0f, 64.0f}}, 8.0f)}),
        SheetSprite("triangle", {Polygon({{8.0f, 12.0f}, {120.0f, 12.0f}, {64.0f, 116.0f}})}),
        // The placeholder must be impossible to mistake for content.
        SheetSprite("missing", checker),
    };
}

} // namespace

const std::shared_ptr<const SpriteSheet>& DefaultSpriteSheet::Get()
{
    // The static local makes Build run on the first call only, and the const element type keeps
    // callers from changing the shared sheet through this pointer.
    static const std::shared_ptr<const SpriteSheet> sheet = Build();
    return sheet;
}

std::shared_ptr<SpriteSheet> DefaultSpriteSheet::Build()
{
    // The atlas object only packs; the sheet it made shares the picture and outlives it.
    SpriteAtlas atlas("engine default sprites");
    // Packing has to come before Sheet is asked for the result.
    atlas.Build(Sprites());
    return atlas.Sheet();
}

} // namespace Quillmont::Engine
