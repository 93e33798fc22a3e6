/*
 * Turns a label's text into a flat list of items in one pass from left to right. A '<' is first
 * tried as a tag; a recognised tag is consumed whole, and everything else goes through the UTF-8
 * decoder one code point at a time. Open colours sit on a stack and bold is a counter, and an item
 * is stamped with the current state when it is appended. Colour and bold tags add no item
 * themselves, and one left open lasts to the end of the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Quillmont::Engine {

namespace {

// Decodes one code point at `text[i]` and moves `i` past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    // Plain char may be signed, and a negative value would pass the ASCII comparison below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text consumes its lead byte alone; the bytes after it
    // are decoded on their own.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        // The index moves past the lead byte alone, so the next character is not swallowed: 0xC3
        // 0x41 gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Six payload bits are appended per byte: 0xE2 0x82 0xAC builds 0x2, 0x82 and finally
        // 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    // The index has already passed the sequence here, so an overlong form such as 0xC0 0x80 yields
    // one U+FFFD for both bytes.
    const bool overlong = (length == 2 && value < 0x80) || (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0xFFFD;
    }
    return value;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value)
{
    value = Unquote(value);
    const std::string name = Lower(value);
    if (name == "white") return Color{1, 1, 1, 1};
    if (name == "black") return Color{0, 0, 0, 1};
    if (name == "red") return Color{1, 0, 0, 1};
    if (name == "green") return Color{0, 1, 0, 1};
    if (name == "blue") return Color{0, 0, 1, 1};
    if (name == "yellow") return Color{1, 0.92f, 0.016f, 1};
    if (name == "orange") return Color{1, 0.5f, 0, 1};
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four, so alpha stays 1 in the short form.
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        int v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(value[1 + c * 2 + k])));
            if (h >= '0' && h <= '9') {
                v = v * 16 + (h - '0');
            } else if (h >= 'a' && h <= 'f') {
                v = v * 16 + (h - 'a' + 10);
            } else {
                return std::nullopt;
            }
        }
        channels[c] = static_cast<float>(v) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The sprite name of a `sprite ...` tag body, or nothing.
std::optional<std::string> SpriteName(std::string_view body)
{
    // The prefix includes the space, and a match guarantees the seven characters cut off next.
    if (Lower(body.substr(0, std::min<std::size_t>(body.size(), 7))) != "sprite ") {
        return std::nullopt;
    }
    std::string_view rest = body.substr(7);
    // Lowering keeps the length, so the offset also fits the original text, from which the name is
    // taken with its case intact.
    const std::size_t at = Lower(rest).find("name=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string_view value = rest.substr(at + 5);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        const std::size_t close = value.find(value.front(), 1);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        value = value.substr(1, close - 1);
    } else {
        value = value.substr(0, value.find(' '));
    }
    if (value.empty()) {
        return std::nullopt;
    }
    return std::string(value);
}

RichTextItem LineBreak()
{
    RichTextItem item;
    item.kind = RichTextItem::EKind::LINE_BREAK;
    return item;
}

} // namespace

std::vector<RichTextItem> ParseRichText(std::string_view text, bool richText, Color baseColor, bool baseBold)
{
    std::vector<RichTextItem> items;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<Color> colors{baseColor};
    int boldDepth = 0;
    const auto push = [&](RichTextItem item) {
        item.color = colors.back();
        item.bold = baseBold || boldDepth > 0;
        items.push_back(std::move(item));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                const std::string lower = Lower(body);
                bool known = true;
                if (std::optional<std::string> sprite = SpriteName(body)) {
                    RichTextItem item;
                    item.kind = RichTextItem::EKind::SPRITE;
                    item.spriteName = std::move(*sprite);
                    push(std::move(item));
                } else if (lower.rfind("color=", 0) == 0) {
                    if (std::optional<Color> color = ParseColor(body.substr(6))) {
                        // The tag sets the hue; fading the whole label still fades it.
                        colors.push_back(Color{color->r, color->g, color->b, color->a * baseColor.a});
                    } else {
                        known = false;
                    }
                } else if (lower == "/color") {
                    if (colors.size() > 1) {
                        colors.pop_back();
                    }
                } else if (lower == "b") {
                    ++boldDepth;
                } else if (lower == "/b") {
                    // Stopping at zero keeps a stray closing tag from cancelling a later opening
                    // one.
                    boldDepth = std::max(boldDepth - 1, 0);
                } else if (lower == "br") {
                    push(LineBreak());
                } else {
                    known = false;
                }
                // An unknown tag leaves the index on '<', which is then decoded as an ordinary
                // character, with the rest of the tag following it.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t codepoint = DecodeUtf8(text, i);
        // Dropping '\r' makes a CR LF pair a single break.
        if (codepoint == U'\n') {
            push(LineBreak());
        } else if (codepoint != U'\r') {
            RichTextItem item;
            item.codepoint = codepoint;
            push(std::move(item));
        }
    }
    return items;
}

} // namespace Quillmont::Engine
