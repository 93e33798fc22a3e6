#pragma once

#include <cstdint>

namespace Quillmont::Engine {

/// Names one started routine; empty (0) when a start was refused. Stopping an ended or empty
/// handle is a no-op.
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsEmpty() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace Quillmont::Engine
