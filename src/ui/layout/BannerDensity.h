#pragma once

namespace Quillmont::PulpBlitz::Game {

/// How many physical pixels a density-independent banner pixel takes on this display.
struct BannerDensity {
    /// dpi / 160 to the nearest whole number, a half going to the even neighbour (2.5 → 2,
    /// 2.625 → 3).
    [[nodiscard]] static int Bucket(float dpi);
    /// The bucket of the current display.
    [[nodiscard]] static int Bucket();
};

} // namespace Quillmont::PulpBlitz::Game
