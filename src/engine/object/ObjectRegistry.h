#pragma once

#include "engine/object/ObjectId.h"

#include <vector>

namespace Quillmont::Engine {

class Object;

/// Maps ids to live objects. One registry serves the whole process, so an id taken in one
/// engine run (or test) never aliases an object of a later one. Main thread only.
class ObjectRegistry {
public:
    static ObjectRegistry& Get();

    /// Gives `object` a slot; called by `Object`'s constructor.
    ObjectId Register(Object* object);
    /// Frees the slot; every id of it reads absent from now on. Called by `Object`'s destructor.
    void Unregister(ObjectId id);
    /// The live object for `id`, or nullptr when it was freed or never existed.
    [[nodiscard]] Object* Find(ObjectId id) const
    {
        if (id.index == 0 || id.index > _slots.size()) {
            return nullptr;
        }
        const Slot& slot = _slots[id.index - 1];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    [[nodiscard]] std::size_t LiveCount() const { return _liveCount; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeIndices;
    std::size_t _liveCount = 0;
};

} // namespace Quillmont::Engine
