#pragma once

#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// Shared buffers of `SIZE` hit records for the aim test and the bullets' sweeps, so that
/// neither allocates per tap or per physics step: a buffer is taken, filled by a query and
/// handed back when the `Lease` ends. Buffers are made on demand and kept for the run.
/// Main thread only.
class RaycastHitsPool {
public:
    static constexpr std::size_t SIZE = 16;
    using Buffer = std::array<Engine::RaycastHit, SIZE>;

    /// One buffer on loan; it returns to the pool when the lease is destroyed.
    class Lease {
    public:
        Lease();
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        [[nodiscard]] std::span<Engine::RaycastHit> Hits() { return *_buffer; }
        [[nodiscard]] Engine::RaycastHit& operator[](std::size_t index) { return (*_buffer)[index]; }

    private:
        std::unique_ptr<Buffer> _buffer;
    };

    /// Buffers waiting to be lent (for tests and statistics).
    [[nodiscard]] static std::size_t FreeCount();

private:
    static std::vector<std::unique_ptr<Buffer>>& Free();
};

} // namespace Quillmont::PulpBlitz::Game
