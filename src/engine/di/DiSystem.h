#pragma once

#include "engine/object/LifeRef.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <vector>

namespace Quillmont::Engine::Di {

class Container;

/// Runs the initialise callbacks of freshly composed contexts at the start of the next frame,
/// before any `Start`, in the order the contexts were composed.
class DiSystem final : public IPlayerLoopSystem {
public:
    DiSystem();
    ~DiSystem() override;
    DiSystem(const DiSystem&) = delete;
    DiSystem& operator=(const DiSystem&) = delete;

    static DiSystem* Current() { return _current; }

    void QueueInitialize(Container& container);
    void BeforeStarts() override;

private:
    static DiSystem* _current;
    std::vector<LifeRef<Container>> _pending;
};

} // namespace Quillmont::Engine::Di
