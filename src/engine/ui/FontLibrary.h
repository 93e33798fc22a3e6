#pragma once

#include "engine/object/EnumNames.h"
#include "engine/ui/Font.h"

#include <array>

#include <memory>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

enum class EFontStyle : std::uint8_t { NORMAL, BOLD };

template <>
struct EnumTraits<EFontStyle> {
    static constexpr std::array entries{
        std::pair{EFontStyle::NORMAL, std::string_view("NORMAL")}, std::pair{EFontStyle::BOLD, std::string_view("BOLD")}};
};

/// The fonts texts use, loaded once per path and shared. The game's text uses the DejaVu fonts
/// package. Main thread only.
class FontLibrary {
public:
    FontLibrary() = delete;

    static constexpr std::string_view RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// The font at `path`; on failure logs one line naming the file (once per path) and returns
    /// nullptr, and texts using it draw placeholder boxes.
    [[nodiscard]] static std::shared_ptr<Font> Get(const std::string& path);
    /// DejaVu Sans in the style asked for.
    [[nodiscard]] static std::shared_ptr<Font> Default(EFontStyle style);
};

} // namespace Quillmont::Engine
