#pragma once

#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// One piece of parsed text: a character, an inline sprite or a line break, with the colour and
/// weight the tags around it gave.
struct RichTextItem {
    enum class EKind : std::uint8_t { CHARACTER, SPRITE, LINE_BREAK };
    EKind kind = EKind::CHARACTER;
    char32_t codepoint = 0;
    std::string spriteName;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool bold = false;
};

/// Splits UTF-8 `text` into items. With `richText`, understands `<sprite name="x">` (quotes
/// optional), `<color=#RRGGBB>` / `<color=#RRGGBBAA>` / `<color=red>` ... `</color>`,
/// `<b>` ... `</b>` and `<br>`; any other tag, and every tag without `richText`, is plain text.
/// Invalid UTF-8 bytes become U+FFFD. `baseColor` colours text outside colour tags, and its
/// alpha multiplies theirs; `baseBold` is the weight outside bold tags.
[[nodiscard]] std::vector<RichTextItem> ParseRichText(std::string_view text, bool richText, Color baseColor, bool baseBold);

} // namespace Quillmont::Engine
