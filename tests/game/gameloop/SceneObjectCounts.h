#pragma once

#include "engine/scene/SceneObject.h"
#include "game/reactions/effects/EffectsController.h"
#include "game/weapons/bullets/BulletsController.h"

#include <cstddef>

namespace Quillmont::PulpBlitz::Game::Testing {

/// Scene objects below `object`, itself included, leaving out the effect and bullet pools'
/// objects (which stay from level to level by design).
inline std::size_t CountObjectsOutsidePools(const Engine::SceneObject& object)
{
    if (object.GetComponent<EffectsController>() != nullptr || object.GetComponent<BulletsController>() != nullptr) {
        return 0;
    }
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += CountObjectsOutsidePools(object.GetChild(i));
    }
    return count;
}

} // namespace Quillmont::PulpBlitz::Game::Testing
