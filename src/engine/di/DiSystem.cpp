/*
 * Holds newly composed contexts until the frame loop calls `BeforeStarts`, then initialises those
 * still alive in queue order.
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
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->GetLoop().RemoveSystem(*this);
    }
    if (_current == this) {
        _current = nullptr;
    }
}

void DiSystem::QueueInitialize(Container& container)
{
    _pending.emplace_back(&container);
}

void DiSystem::BeforeStarts()
{
    // Swapping the list out lets a callback queue another context without disturbing this loop;
    // that context waits for the next call.
    std::vector<LifeRef<Container>> pending;
    pending.swap(_pending);
    for (const LifeRef<Container>& entry : pending) {
        // A context torn down before its first frame never initialises.
        if (Container* container = entry.Get()) {
            container->RunInitialize();
        }
    }
}

} // namespace Quillmont::Engine::Di
