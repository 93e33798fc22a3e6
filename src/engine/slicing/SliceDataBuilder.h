#pragma once

#include "engine/math/Plane.h"
#include "engine/slicing/SliceTryData.h"

#include <memory>

namespace Quillmont::Engine {

class SceneObject;

/// Gathers what a cut of `root` needs, on the main thread: every active renderer under it
/// (mesh renderers as they are; skinned ones baked at their current pose, keeping their bone
/// weights), moved into `root`'s space, and the mass and motion of its rigid bodies.
class SliceDataBuilder {
public:
    /// Mesh renderers only: props and other static objects.
    [[nodiscard]] static std::unique_ptr<SliceTryData> Static(SceneObject& root, const Plane& plane);
    /// Skinned renderers too: characters and their bodies.
    [[nodiscard]] static std::unique_ptr<SliceTryData> Skinned(SceneObject& root, const Plane& plane);

private:
    static std::unique_ptr<SliceTryData> Build(SceneObject& root, const Plane& plane, bool skinned);
};

} // namespace Quillmont::Engine
