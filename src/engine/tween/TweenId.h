#pragma once

#include <cstdint>

namespace Quillmont::Engine {

/// Names one tween for as long as it lives: the runner's slot plus a serial that is unique
/// over the whole run, so an id never resolves to a later tween in the same slot (or in a
/// later runner).
struct TweenId {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0; ///< 0: none

    [[nodiscard]] bool IsNull() const { return serial == 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

} // namespace Quillmont::Engine
