#pragma once

#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

/// The id of an animator parameter, state, tag or transition name: 32-bit FNV-1a of the
/// UTF-8 bytes, the same on every machine and run, so ids may be computed once and kept.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Quillmont::Engine
