#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// How remote settings held as text read as numbers and switches: invariant decimal numbers
/// with nothing around them, and "true" or "false" in any letter case. None when the text
/// does not read so.
struct RemoteConfigValueParse {
    [[nodiscard]] static std::optional<int> Int(std::string_view text);
    [[nodiscard]] static std::optional<float> Float(std::string_view text);
    [[nodiscard]] static std::optional<std::int64_t> Long(std::string_view text);
    [[nodiscard]] static std::optional<bool> Bool(std::string_view text);
};

} // namespace Quillmont::PulpBlitz::Game
