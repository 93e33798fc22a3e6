#include "engine/log/CompositeFormat.h"

#include <cstddef>

namespace Quillmont::Engine {
namespace {

// Placeholder indices beyond this are treated as plain text; it also keeps the parse free
// of overflow.
constexpr std::size_t MaxIndexDigits = 9;

/// The index of a "{digits}" placeholder starting at `format[open]`, and where it ends.
struct Placeholder {
    std::size_t index = 0;
    std::size_t end = 0; // one past the closing brace
};

bool ParsePlaceholder(std::string_view format, std::size_t open, Placeholder& placeholder)
{
    std::size_t index = 0;
    std::size_t digits = 0;
    std::size_t i = open + 1;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
        if (++digits > MaxIndexDigits) {
            return false;
        }
        index = index * 10 + static_cast<std::size_t>(format[i] - '0');
    }
    if (digits == 0 || i >= format.size() || format[i] != '}') {
        return false;
    }
    placeholder.index = index;
    placeholder.end = i + 1;
    return true;
}

} // namespace

void AppendComposite(std::string& out, std::string_view format, std::span<const FormatArgument> args)
{
    out.reserve(out.size() + format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        Placeholder placeholder;
        if (c == '{' && ParsePlaceholder(format, i, placeholder)) {
            if (placeholder.index < args.size()) {
                args[placeholder.index].AppendTo(out);
            } else {
                // Kept whole, so that its closing brace is not read as half of a "}}".
                out.append(format.substr(i, placeholder.end - i));
            }
            i = placeholder.end;
            continue;
        }
        out += c;
        ++i;
    }
}

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> args)
{
    std::string out;
    AppendComposite(out, format, args);
    return out;
}

} // namespace Quillmont::Engine
