/*
 * Writes a captured frame to a PNG file through stb_image_write, after reversing the row order in
 * a temporary copy.
 */
#include "engine/render/CapturedFrame.h"

#include <cstring>

// The implementation is compiled here only, with internal linkage, so another module that
// embeds stb_image_write cannot collide with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Quillmont::Engine {

bool CapturedFrame::SavePng(const std::string& path, std::string* error) const
{
    // The casts widen before multiplying, so the product is not formed in int. A buffer shorter
    // than width × height × 4 is refused here, because the row copies below read that many bytes.
    if (Empty() || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error) {
            *error = "no frame to save (nothing was rendered)";
        }
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(rgba.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, row 0 goes to row 2, row 1 stays, and row 2 goes to row 0.
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * stride,
            rgba.data() + static_cast<std::size_t>(y) * stride, stride);
    }
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(stride)) == 0) {
        if (error) {
            *error = "cannot write " + path;
        }
        return false;
    }
    return true;
}

} // namespace Quillmont::Engine
