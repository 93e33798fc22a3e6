/*
 * Answers window size, density, orientation and safe-area queries by asking the current `Input`
 * afresh on each call, keeping no state here. Without one, sizes and density read as zero.
 */
#include "engine/ui/Screen.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

int Screen::Width()
{
    const Input* input = Input::TryCurrent();
    return input != nullptr ? input->ScreenWidth() : 0;
}

int Screen::Height()
{
    const Input* input = Input::TryCurrent();
    return input != nullptr ? input->ScreenHeight() : 0;
}

float Screen::Dpi()
{
    const Input* input = Input::TryCurrent();
    return input != nullptr ? input->Dpi() : 0.0f;
}

// 240 dpi gives 1.5 and 400 dpi gives 2.5; both land in bucket 2.
int Screen::DensityBucket(float dpi)
{
    // nearbyint rounds in the current mode, to the nearest with halves to even by default.
    return static_cast<int>(std::nearbyint(static_cast<double>(dpi) / 160.0));
}

int Screen::DensityBucket()
{
    return DensityBucket(Dpi());
}

EScreenOrientation Screen::Orientation()
{
    // A square window counts as portrait, as does the 0 by 0 size reported without an `Input`.
    return Height() >= Width() ? EScreenOrientation::PORTRAIT : EScreenOrientation::LANDSCAPE_LEFT;
}

Rect Screen::SafeArea()
{
    const Input* input = Input::TryCurrent();
    if (input == nullptr) {
        return {};
    }
    const int height = input->ScreenHeight();
    // The bottom inset is capped first and the top gets what remains, so the height can't go
    // negative: height 100, bottom 70, top 50 leaves top 30, height 0.
    const int bottom = std::min(input->SafeAreaBottom(), height);
    const int top = std::min(input->SafeAreaTop(), height - bottom);
    return {0.0f, static_cast<float>(bottom), static_cast<float>(input->ScreenWidth()),
        static_cast<float>(height - bottom - top)};
}

void Screen::SetSimulatedSafeArea(int topPixels, int bottomPixels)
{
    if (Input* input = Input::TryCurrent()) {
        input->SetSafeAreaInsets(topPixels, bottomPixels);
    }
}

void Screen::SetDpi(float dpi)
{
    // A value set before an `Input` exists is dropped, not kept for later.
    if (Input* input = Input::TryCurrent()) {
        input->SetDpi(dpi);
    }
}

} // namespace Quillmont::Engine
