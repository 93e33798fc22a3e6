#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// Pixels read back from a rendered frame: RGBA8, rows bottom to top, so `Pixel(x, y)` uses
/// the same bottom-left origin as pointer positions and UI rectangles.
struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    /// The bytes of pixel (x, y); zeros outside the frame.
    [[nodiscard]] std::array<std::uint8_t, 4> PixelBytes(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return {0, 0, 0, 0};
        }
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
    /// Pixel (x, y) as 0..1 channels.
    [[nodiscard]] Color Pixel(int x, int y) const
    {
        const auto b = PixelBytes(x, y);
        return {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    }

    /// Writes the frame as a PNG file (top row first, as image viewers expect). False, with
    /// the reason in `error` when given, if the frame is empty or the file cannot be written.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
};

} // namespace Quillmont::Engine
