/*
 * Vets one collider dimension at a time, passing a usable size through unchanged and replacing any
 * other with the minimum after logging it.
 */
#include "engine/physics/internal/ShapeChecks.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace Quillmont::Engine::PhysicsInternal {

float CheckedExtent(float value, const Collider& collider, std::string_view field)
{
    // The finite test also stops positive infinity, which the size comparison alone would accept.
    if (std::isfinite(value) && value >= MIN_EXTENT) {
        return value;
    }
    spdlog::error("{} on '{}': {} {} (after scaling) is not a usable size; using {} m", collider.TypeName(),
        collider.Owner().Name(), field, value, MIN_EXTENT);
    return MIN_EXTENT;
}

} // namespace Quillmont::Engine::PhysicsInternal
