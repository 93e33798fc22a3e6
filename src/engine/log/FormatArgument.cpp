/*
 * Turns a stored argument into text by visiting its variant and appending straight to the caller's
 * string. Numbers go through `std::to_chars` into a stack buffer, which keeps them independent of
 * the locale; the other kinds are appended directly.
 */
#include "engine/log/FormatArgument.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Quillmont::Engine {
namespace {

template <class F>
void AppendFloating(std::string& out, F value)
{
    // Shortest round-trip digits either way; plain digits read better in logs and UI text
    // ("1000000", not "1e+06"), so the exponent form is kept for the extremes only.
    std::array<char, 64> buffer{};
    const F magnitude = std::fabs(value);
    // NaN and infinities fail `isfinite` and take the general overload. Zero is listed separately
    // because it lies below the 1e-5 bound.
    const bool plain = std::isfinite(value)
        && (magnitude == F(0) || (magnitude >= F(1e-5) && magnitude < F(1e15)));
    const auto result = plain
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

template <class I>
void AppendInteger(std::string& out, I value)
{
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so 24 always
    // suffice.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace

void FormatArgument::AppendTo(std::string& out) const
{
    std::visit(
        [&out](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                // absent: nothing
            } else if constexpr (std::is_same_v<V, bool>) {
                out += value ? "True" : "False";
            } else if constexpr (std::is_same_v<V, char>) {
                out += value;
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                // A float is not widened first: 0.1f gives "0.1", whereas as a double it would
                // give "0.10000000149011612".
                AppendFloating(out, value);
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                out += value;
            } else {
                // Only `long long` and `unsigned long long` get here; a new variant alternative
                // would too, unless given its own branch.
                AppendInteger(out, value);
            }
        },
        _value);
}

} // namespace Quillmont::Engine
