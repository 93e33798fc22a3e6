#pragma once

#include "engine/log/FormatArgument.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

/// Appends `format` to `out` with each "{n}" (n a decimal index) replaced by the text of
/// `args[n]` (see `FormatArgument`); "{{" and "}}" stand for single braces. Anything else is
/// kept as written and never fails: a placeholder without an argument stays ("{2}"), and so
/// do stray braces and other brace text ("{name}", "{0:F2}"). Argument text is not scanned
/// again, so a value containing "{1}" is printed as is. Any thread.
void AppendComposite(std::string& out, std::string_view format, std::span<const FormatArgument> args);

/// `format` with its placeholders replaced; see `AppendComposite`.
[[nodiscard]] std::string FormatComposite(std::string_view format, std::span<const FormatArgument> args);

/// `format` with "{0}", "{1}"... replaced by `args` in order, e.g.
/// `FormatComposite("{0}/{1}", 3, 10)` gives "3/10".
template <class... Args>
[[nodiscard]] std::string FormatComposite(std::string_view format, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(args)...};
    return FormatComposite(format, std::span<const FormatArgument>(list));
}

} // namespace Quillmont::Engine
