#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

// How an owner drives the listed parts of a level (stages, item controllers, items,
// characters): every part still alive, in list order. A part destroyed while listed is
// skipped, never reported: content may drop pieces of a level instance at any time.

/// Calls `action(part)` for each listed part that still exists, in list order.
template <class T, class Action>
void ForEachPart(const std::vector<Engine::Ref<T>>& parts, Action&& action)
{
    for (const Engine::Ref<T>& ref : parts) {
        if (T* part = ref.Get()) {
            action(*part);
        }
    }
}

/// `Initialize()` on every listed part that still exists.
template <class T>
void InitializeParts(const std::vector<Engine::Ref<T>>& parts)
{
    ForEachPart(parts, [](T& part) { part.Initialize(); });
}

/// `Restart(full)` on every listed part that still exists.
template <class T>
void RestartParts(const std::vector<Engine::Ref<T>>& parts, bool full)
{
    ForEachPart(parts, [full](T& part) { part.Restart(full); });
}

/// `SetActive(value, force)` on every listed part that still exists.
template <class T>
void SetActiveParts(const std::vector<Engine::Ref<T>>& parts, bool value, bool force)
{
    ForEachPart(parts, [value, force](T& part) { part.SetActive(value, force); });
}

} // namespace Quillmont::PulpBlitz::Game
