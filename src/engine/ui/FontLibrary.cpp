#include "engine/ui/FontLibrary.h"

#include <spdlog/spdlog.h>

#include <map>

namespace Quillmont::Engine {

std::shared_ptr<Font> FontLibrary::Get(const std::string& path)
{
    // A failed path stays cached as null, so the error is logged once, not every frame.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) {
        return found->second;
    }
    std::string error;
    std::shared_ptr<Font> font = Font::Load(path, error);
    if (!font) {
        spdlog::error("{} (texts using it draw placeholder boxes; the DejaVu fonts come from the fonts-dejavu-core package)", error);
    }
    fonts.emplace(path, font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Default(EFontStyle style)
{
    return Get(std::string(style == EFontStyle::BOLD ? BoldPath : RegularPath));
}

} // namespace Quillmont::Engine
