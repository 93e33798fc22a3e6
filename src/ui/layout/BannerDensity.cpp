#include "ui/layout/BannerDensity.h"

#include "engine/ui/Screen.h"

#include <cmath>

namespace Quillmont::PulpBlitz::Game {

int BannerDensity::Bucket(float dpi)
{
    // nearbyint rounds in the current mode, to the nearest with halves to even by default.
    return static_cast<int>(std::nearbyint(static_cast<double>(dpi) / 160.0));
}

int BannerDensity::Bucket()
{
    return Bucket(Engine::Screen::Dpi());
}

} // namespace Quillmont::PulpBlitz::Game
