#pragma once

#include "engine/math/Math.h"

#include <utility>
#include <vector>

namespace Quillmont::Engine {

/// Colour as a function of 0..1 (over a particle's life, along a trail): keys sorted by time,
/// linear in between, held flat before the first and after the last. No keys is white.
struct ColorGradient {
    std::vector<std::pair<float, Color>> keys;

    [[nodiscard]] Color Evaluate(float t) const;
    /// Two keys: `from` at 0 and `to` at 1.
    [[nodiscard]] static ColorGradient Between(const Color& from, const Color& to) { return {{{0.0f, from}, {1.0f, to}}}; }
};

/// Componentwise product.
[[nodiscard]] inline Color operator*(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace Quillmont::Engine
