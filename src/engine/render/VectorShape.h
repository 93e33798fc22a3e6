#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

enum class EVectorShape { CIRCLE, ELLIPSE, RECT, POLYGON, LINE };

template <>
struct EnumTraits<EVectorShape> {
    static constexpr std::array entries{std::pair{EVectorShape::CIRCLE, std::string_view("circle")},
        std::pair{EVectorShape::ELLIPSE, std::string_view("ellipse")},
        std::pair{EVectorShape::RECT, std::string_view("rect")},
        std::pair{EVectorShape::POLYGON, std::string_view("polygon")},
        std::pair{EVectorShape::LINE, std::string_view("line")}};
};

/// One vector shape of a sprite, in the sprite's pixels (origin bottom-left, y up). Filled
/// and/or outlined; a line is only ever outlined. Later shapes paint over earlier ones.
struct VectorShape {
    EVectorShape type = EVectorShape::CIRCLE;
    /// circle, ellipse
    Vec2 center{0.0f};
    float radius = 0.0f;
    Vec2 radii{0.0f};
    /// rect: corners and the radius of its rounded corners
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    float cornerRadius = 0.0f;
    /// polygon (even-odd fill), line (a polyline; `closed` joins the ends)
    std::vector<Vec2> points;
    bool closed = false;

    std::optional<Color> fill;
    std::optional<Color> stroke;
    /// Outline thickness in pixels, centred on the edge.
    float strokeWidth = 1.0f;
};

/// A sprite drawn from vector shapes, `width` × `height` pixels.
struct VectorSprite {
    std::string name;
    int width = 32;
    int height = 32;
    std::vector<VectorShape> shapes;
};

} // namespace Quillmont::Engine
