#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quillmont::Fuzz {

/// A fuzzed input whose first byte picks what the rest is read as, so one target covers
/// several kinds of file and the fuzzer moves an input between them by changing one byte.
struct KindedInput {
    unsigned kind = 0;
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;

    [[nodiscard]] std::string_view Text() const { return {reinterpret_cast<const char*>(bytes), size}; }
};

/// `kinds` > 0. An empty input is kind 0 with no bytes.
inline KindedInput SplitKind(const std::uint8_t* data, std::size_t size, unsigned kinds)
{
    if (size == 0) {
        return {0, data, 0};
    }
    return {static_cast<unsigned>(data[0]) % kinds, data + 1, size - 1};
}

} // namespace Quillmont::Fuzz
