#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>

namespace Quillmont::Engine {

enum class EScreenOrientation : std::uint8_t { PORTRAIT, LANDSCAPE_LEFT };

/// Facts about the window the game is drawn into, read live from the current `Input` (which the
/// window keeps up to date). All values are 0 (and the safe area empty) while no `Input` exists,
/// as at start-up. Main thread only.
class Screen {
public:
    Screen() = delete;

    /// Drawable size in pixels.
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    /// Dots per inch of the display.
    [[nodiscard]] static float Dpi();
    /// How many physical pixels one density-independent pixel takes at `dpi`: dpi / 160 to the
    /// nearest whole number, a half going to the even neighbour (2.5 -> 2, 2.625 -> 3).
    [[nodiscard]] static int DensityBucket(float dpi);
    /// The bucket of the current display.
    [[nodiscard]] static int DensityBucket();
    /// Portrait when the window is at least as tall as it is wide; never an auto-rotation value.
    [[nodiscard]] static EScreenOrientation Orientation();
    /// The part of the window not covered by a notch (top) or a banner/home bar (bottom), in
    /// pixels with the origin at the bottom-left. The insets never overlap: a window shorter
    /// than both gives an empty area at the bottom inset.
    [[nodiscard]] static Rect SafeArea();

    /// Simulates a notch of `topPixels` and a bottom inset of `bottomPixels` (the
    /// `--safe-area T,B` flag). Negative values count as 0. Needs an `Input`.
    static void SetSimulatedSafeArea(int topPixels, int bottomPixels);
    /// Sets the display's density (96 until set). Needs an `Input`.
    static void SetDpi(float dpi);
};

} // namespace Quillmont::Engine
