#pragma once

#include <cstdint>
#include <functional>

namespace Quillmont::Engine {

/// A small value naming one object for as long as it lives: slot index plus generation.
/// The index is 1-based so that a zeroed id is null; a slot's generation grows each time the
/// slot is reused, so an id of a freed object never resolves to its successor.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

} // namespace Quillmont::Engine

template <>
struct std::hash<Quillmont::Engine::ObjectId> {
    std::size_t operator()(Quillmont::Engine::ObjectId id) const noexcept
    {
        return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
    }
};
