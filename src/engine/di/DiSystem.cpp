/*
 * Queues containers and initialises them in order on the next BeforeStarts call. Each raw pointer
 * is paired with a life token and followed only while that token lives.
 */
#include "engine/di/DiSystem.h"

#include "engine/di/Container.h"
#include "engine/runtime/Runtime.h"

namespace Quillmont::Engine::Di {

DiSystem* DiSystem::_current = nullptr;

DiSystem::DiSystem()
{
    _current = this;
    Runtime::Current().GetLoop().AddSystem(*this);
}

DiSystem::~DiSystem()
{
    if (Runtime::HasCurrent()) {
        Runtime::Current().GetLoop().RemoveSystem(*this);
    }
    if (_current == this) {
        _current = nullptr;
    }
}

void DiSystem::QueueInitialize(Container& container)
{
    _pending.push_back({&container, container.LifeToken()});
}

void DiSystem::BeforeStarts()
{
    std::vector<Pending> pending;
    // Emptying the queue first means a container queued during RunInitialize waits for the next
    // call and cannot invalidate this loop.
    pending.swap(_pending);
    for (const Pending& entry : pending) {
        // A context torn down before its first frame never initialises.
        if (!entry.life.expired()) {
            entry.container->RunInitialize();
        }
    }
}

} // namespace Quillmont::Engine::Di
