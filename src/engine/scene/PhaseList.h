#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Quillmont::Engine {

/// The components of one update phase, in activation order. Removal leaves a hole so that a
/// running pass is never disturbed; holes are closed between passes.
class PhaseList {
public:
    explicit PhaseList(EComponentPhase phase)
        : _slot(static_cast<int>(phase))
    {
    }

    void Add(Component& component)
    {
        component._phaseIndex[_slot] = static_cast<std::int32_t>(_items.size());
        _items.push_back(&component);
    }
    void Remove(Component& component)
    {
        const std::int32_t index = component._phaseIndex[_slot];
        if (index >= 0) {
            _items[static_cast<std::size_t>(index)] = nullptr;
            component._phaseIndex[_slot] = -1;
            _holes = true;
        }
    }
    /// Calls `visit` on each component present when the pass starts and still present when
    /// its turn comes; components added during the pass wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = _items[i]) {
                visit(*component);
            }
        }
        Compact();
    }
    [[nodiscard]] std::size_t Size() const { return _items.size(); }

private:
    void Compact()
    {
        if (!_holes) {
            return;
        }
        std::size_t out = 0;
        for (Component* component : _items) {
            if (component != nullptr) {
                component->_phaseIndex[_slot] = static_cast<std::int32_t>(out);
                _items[out++] = component;
            }
        }
        _items.resize(out);
        _holes = false;
    }

    int _slot;
    std::vector<Component*> _items;
    bool _holes = false;
};

} // namespace Quillmont::Engine
