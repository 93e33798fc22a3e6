#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Quillmont::Engine {

/// One stored preference: a 32-bit integer, a 32-bit float or a UTF-8 string.
using PrefValue = std::variant<std::int32_t, float, std::string>;
/// All preferences by key, sorted so the file reads (and diffs) in a stable order.
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The tag a value of this type carries in the file: "int", "float" or "string".
[[nodiscard]] std::string_view PrefTypeName(const PrefValue& value);

/// The preference file's text, typed per value so ints stay ints:
///
///     {"version": 1, "values": {"player_money": {"int": 5}, "volume": {"float": 0.5},
///                               "app_remote_config": {"string": "{}"}}}
///
/// Floats are written in their shortest form that reads back to the same bits; NaN and the
/// infinities, which JSON cannot hold as numbers, are written as "nan", "inf" and "-inf".
/// Invalid UTF-8 in keys or strings is written as U+FFFD rather than failing the save.
[[nodiscard]] std::string EncodePrefsJson(const PrefValues& values);

/// Reads text written by `EncodePrefsJson`. On success replaces `values` and returns true; when
/// the text does not parse or has another shape, leaves `values` alone, says what is wrong in
/// `error` (the field and the problem) and returns false.
[[nodiscard]] bool DecodePrefsJson(std::string_view text, PrefValues& values, std::string& error);

} // namespace Quillmont::Engine
