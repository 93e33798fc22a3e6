/*
 * Hands out slots for live objects, reusing freed ones before growing the table, and stamps each
 * use with a new generation so that ids from an earlier use stop resolving.
 */
#include "engine/object/ObjectRegistry.h"

#include <cassert>

namespace Quillmont::Engine {

ObjectRegistry& ObjectRegistry::Get()
{
    static ObjectRegistry registry;
    return registry;
}

ObjectId ObjectRegistry::Register(Object* object)
{
    std::uint32_t index = 0;
    if (!_freeIndices.empty()) {
        index = _freeIndices.back();
        _freeIndices.pop_back();
    } else {
        _slots.push_back({});
        index = static_cast<std::uint32_t>(_slots.size());
    }
    // For example, when the object with id {3, 1} is freed, the next taker of slot 3 gets {3, 2},
    // and Find then rejects the old id.
    Slot& slot = _slots[index - 1];
    // Generations start at 1 and skip 0 on wrap-around, so no live id ever has generation 0.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot.object = object;
    ++_liveCount;
    return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id)
{
    assert(Find(id) != nullptr && "Object unregistered twice");
    Slot& slot = _slots[id.index - 1];
    slot.object = nullptr;
    _freeIndices.push_back(id.index);
    --_liveCount;
}

} // namespace Quillmont::Engine
