/*
 * Turns setting text into numbers and switches, giving no value instead of throwing when the text
 * does not fit. The three numeric reads share one strict template, and Float adds a check of its
 * own.
 */
#include "services/remote_config/RemoteConfigValueParse.h"

#include <charconv>
#include <cmath>

namespace Quillmont::PulpBlitz::Game {

namespace {

template <class T>
std::optional<T> Parse(std::string_view text)
{
    // from_chars refuses a leading '+', which the platform's invariant parse accepts.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        // "+5" becomes "5", while "+-5" keeps its plus and is refused below.
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end refuses trailing characters such as "12a"; error covers
    // overflow, as with "3000000000" read as a 32-bit int.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Only `text` is folded to lower case, so `word` must be given in lower case.
bool EqualsNoCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<int> RemoteConfigValueParse::Int(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<float> RemoteConfigValueParse::Float(std::string_view text)
{
    std::optional<float> value = Parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> RemoteConfigValueParse::Long(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<bool> RemoteConfigValueParse::Bool(std::string_view text)
{
    if (EqualsNoCase(text, "true")) {
        return true;
    }
    if (EqualsNoCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

} // namespace Quillmont::PulpBlitz::Game
