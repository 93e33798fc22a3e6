/*
 * Paints a sprite's shapes in list order into a float buffer with premultiplied alpha, then
 * converts the result to straight-alpha bytes. Each shape visits just the pixels of its own box,
 * which is grown for the stroke and soft edge and cut to the picture. There, the signed distance
 * at a pixel's centre becomes a coverage for the fill and then for the stroke. The cost estimate
 * uses the same boxes, so it follows the loops that drawing runs. Nothing is kept between calls.
 */
#include "engine/render/VectorRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmont::Engine {

namespace {

float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b)
{
    // Projects `p` onto the segment and clamps to its ends: from (0,0) to (10,0), the point (13,4)
    // gives t = 1.3, clamped to 1, so the distance is 5. When both ends coincide, t stays 0 and
    // the division is skipped.
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float PolylineDistance(const Vec2& p, const std::vector<Vec2>& points, bool closed)
{
    if (points.empty()) {
        return std::numeric_limits<float>::max();
    }
    if (points.size() == 1) {
        return glm::length(p - points.front());
    }
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
    }
    if (closed) {
        best = std::min(best, SegmentDistance(p, points.back(), points.front()));
    }
    return best;
}

bool InsidePolygon(const Vec2& p, const std::vector<Vec2>& points)
{
    // Even-odd test: each edge crossed by a ray from `p` towards +x flips the result. In a square
    // from 0 to 10, the point (5,5) crosses just the right edge, so it is inside.
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        // The strict comparison on both ends counts a vertex level with `p` as below it, so two
        // edges meeting there are not miscounted. It also means a.y and b.y differ whenever the
        // division runs.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

struct Box {
    Vec2 min;
    Vec2 max;
};

Box ShapeBox(const VectorShape& shape)
{
    // Starts inverted, so a polygon or line without points keeps min above max, which `PixelsOf`
    // reads as empty.
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    switch (shape.type) {
    case EVectorShape::CIRCLE:
        box = {shape.center - Vec2(shape.radius), shape.center + Vec2(shape.radius)};
        break;
    case EVectorShape::ELLIPSE:
        box = {shape.center - shape.radii, shape.center + shape.radii};
        break;
    case EVectorShape::RECT:
        box = {glm::min(shape.min, shape.max), glm::max(shape.min, shape.max)};
        break;
    case EVectorShape::POLYGON:
    case EVectorShape::LINE:
        for (const Vec2& p : shape.points) {
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
        break;
    }
    // Half the stroke lies outside the edge, and coverage fades out half a pixel beyond that; the
    // extra 1 leaves room for it. A circle of radius 4 with a stroke of 2 gets a box reaching 6
    // from its centre.
    const float grow = (shape.stroke ? shape.strokeWidth * 0.5f : 0.0f) + 1.0f;
    return {box.min - Vec2(grow), box.max + Vec2(grow)};
}

/// The pixels of `shape`'s box inside a `w` x `h` picture, inclusive; empty when x0 > x1 or
/// y0 > y1. Clamped before the conversion, so a box far outside (or not a number) is safe.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    [[nodiscard]] double Area() const
    {
        return x1 < x0 || y1 < y0 ? 0.0 : static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1);
    }
};

PixelBox PixelsOf(const VectorShape& shape, int w, int h)
{
    const Box box = ShapeBox(shape);
    // Written as negated comparisons so that NaN bounds also end up here, as an empty box.
    if (!(box.min.x <= box.max.x) || !(box.min.y <= box.max.y)) {
        return {};
    }
    // Limits of -1 and `limit` keep an outside box empty after the cast: with w = 32, a box from
    // 40 to 50 gives x0 = 32 and x1 = 31.
    auto clamped = [](float value, int limit) {
        return static_cast<int>(std::clamp(value, -1.0f, static_cast<float>(limit)));
    };
    return {std::max(0, clamped(std::floor(box.min.x), w)), std::max(0, clamped(std::floor(box.min.y), h)),
        std::min(w - 1, clamped(std::ceil(box.max.x), w)), std::min(h - 1, clamped(std::ceil(box.max.y), h))};
}

// Paints `color` at `coverage` over a premultiplied pixel.
void Over(float* pixel, const Color& color, float coverage)
{
    // `color` has straight alpha and is multiplied here, while the pixel already is. Opaque white
    // at coverage 0.5 over an empty pixel leaves 0.5 in all four channels.
    const float a = color.a * coverage;
    pixel[0] = color.r * a + pixel[0] * (1.0f - a);
    pixel[1] = color.g * a + pixel[1] * (1.0f - a);
    pixel[2] = color.b * a + pixel[2] * (1.0f - a);
    pixel[3] = a + pixel[3] * (1.0f - a);
}

float Coverage(float signedDistance)
{
    // A one-pixel ramp centred on the edge: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

} // namespace

float VectorRasterizer::SignedDistance(const VectorShape& shape, const Vec2& p)
{
    switch (shape.type) {
    case EVectorShape::CIRCLE:
        return glm::length(p - shape.center) - shape.radius;
    case EVectorShape::ELLIPSE: {
        // Scaled circle distance: exact on the axes, close enough elsewhere for icons.
        const Vec2 radii = glm::max(shape.radii, Vec2(1e-4f));
        const float k = glm::length((p - shape.center) / radii);
        return (k - 1.0f) * std::min(radii.x, radii.y);
    }
    case EVectorShape::RECT: {
        const Vec2 lo = glm::min(shape.min, shape.max);
        const Vec2 hi = glm::max(shape.min, shape.max);
        const Vec2 half = (hi - lo) * 0.5f;
        // A corner cannot be rounder than half the shorter side, so a 20 x 10 rectangle allows at
        // most 5.
        const float r = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y));
        // Symmetry folds the point into one quadrant, measured from the centre of the corner's
        // arc. For a 20 x 10 rectangle with r = 2 and a point 13 right of its centre, q is (5, -3)
        // and the result is 5 + 0 - 2 = 3.
        const Vec2 q = glm::abs(p - (lo + hi) * 0.5f) - half + Vec2(r);
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    case EVectorShape::POLYGON: {
        // Fewer than three points enclose no area; the huge distance gives zero coverage, so
        // neither fill nor stroke appears.
        if (shape.points.size() < 3) {
            return std::numeric_limits<float>::max();
        }
        const float d = PolylineDistance(p, shape.points, true);
        return InsidePolygon(p, shape.points) ? -d : d;
    }
    case EVectorShape::LINE:
        return PolylineDistance(p, shape.points, shape.closed);
    }
    return std::numeric_limits<float>::max();
}

double VectorRasterizer::DrawCost(const VectorSprite& sprite)
{
    const int w = std::max(sprite.width, 1);
    const int h = std::max(sprite.height, 1);
    double cost = 0.0;
    for (const VectorShape& shape : sprite.shapes) {
        const bool measuresPoints = shape.type == EVectorShape::POLYGON || shape.type == EVectorShape::LINE;
        // A five-point polygon over a 10 x 10 pixel box adds 500, a circle with the same box 100.
        cost += PixelsOf(shape, w, h).Area() * (measuresPoints ? static_cast<double>(std::max<std::size_t>(shape.points.size(), 1)) : 1.0);
    }
    return cost;
}

std::vector<std::uint8_t> VectorRasterizer::Rasterize(const VectorSprite& sprite)
{
    const int w = std::max(sprite.width, 1);
    const int h = std::max(sprite.height, 1);
    std::vector<float> premultiplied(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0.0f);
    for (const VectorShape& shape : sprite.shapes) {
        const PixelBox box = PixelsOf(shape, w, h);
        // A line's distance is never negative, so it has no inside to fill; a fill set on one is
        // ignored.
        const bool fills = shape.fill.has_value() && shape.type != EVectorShape::LINE;
        for (int y = box.y0; y <= box.y1; ++y) {
            for (int x = box.x0; x <= box.x1; ++x) {
                const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float d = SignedDistance(shape, centre);
                float* pixel = &premultiplied[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
                // The fill goes first so that the inner half of the stroke covers it.
                if (fills) {
                    Over(pixel, *shape.fill, Coverage(d));
                }
                if (shape.stroke.has_value()) {
                    // The absolute value turns the outline into a band on both sides of the edge.
                    // With a stroke of 2, coverage is 0.5 at distance 1 and 0 from 1.5 on.
                    const float edge = shape.type == EVectorShape::LINE ? d : std::abs(d);
                    Over(pixel, *shape.stroke, Coverage(edge - shape.strokeWidth * 0.5f));
                }
            }
        }
    }
    std::vector<std::uint8_t> out(premultiplied.size());
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        const float a = premultiplied[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Undoes the premultiplication; a fully transparent pixel becomes black instead of
            // dividing by zero.
            const float straight = a > 0.0f ? premultiplied[i + c] / a : 0.0f;
            out[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
        }
        out[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
    return out;
}

} // namespace Quillmont::Engine
