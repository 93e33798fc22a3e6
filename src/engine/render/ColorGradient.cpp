/*
 * Finds the pair of keys around a time and blends their colours channel by channel.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace Quillmont::Engine {

Color ColorGradient::Evaluate(float t) const
{
    if (keys.empty()) {
        return {1, 1, 1, 1};
    }
    if (t <= keys.front().first) {
        return keys.front().second;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const auto& [t0, c0] = keys[i - 1];
            const auto& [t1, c1] = keys[i];
            // Earlier keys failed the test, so t lies after t0: keys at 0.2 and 0.6 with t = 0.3
            // give k = 0.25.
            const float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return {c0.r + (c1.r - c0.r) * k, c0.g + (c1.g - c0.g) * k, c0.b + (c1.b - c0.b) * k, c0.a + (c1.a - c0.a) * k};
        }
    }
    return keys.back().second;
}

} // namespace Quillmont::Engine
