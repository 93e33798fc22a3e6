#include "game/weapons/bullets/RaycastHitsPool.h"

namespace Quillmont::PulpBlitz::Game {

RaycastHitsPool::Lease::Lease()
{
    std::vector<std::unique_ptr<Buffer>>& free = Free();
    if (free.empty()) {
        _buffer = std::make_unique<Buffer>();
    } else {
        _buffer = std::move(free.back());
        free.pop_back();
    }
}

RaycastHitsPool::Lease::~Lease()
{
    // Handles left in the records would keep nothing alive, but stale hits must never be read
    // as fresh ones by the next borrower.
    _buffer->fill(Engine::RaycastHit{});
    Free().push_back(std::move(_buffer));
}

std::size_t RaycastHitsPool::FreeCount()
{
    return Free().size();
}

std::vector<std::unique_ptr<RaycastHitsPool::Buffer>>& RaycastHitsPool::Free()
{
    static std::vector<std::unique_ptr<Buffer>> free;
    return free;
}

} // namespace Quillmont::PulpBlitz::Game
