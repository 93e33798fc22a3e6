/*
 * Turns a size text into two whole numbers by cutting it at the first x and reading each half
 * strictly, so one bad half rejects the whole text.
 */
#include "engine/platform/WindowSettings.h"

#include <charconv>

namespace Quillmont::Engine {

namespace {

constexpr int MaxSide = 16384;

std::optional<int> ParseSide(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first unusable character, so the end check is what rejects
    // "450x975x2", whose second half is "975x2".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 || value > MaxSide) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<glm::ivec2> WindowSettings::ParseSize(std::string_view text)
{
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

} // namespace Quillmont::Engine
