#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/object/Ref.h"
#include "engine/render/BaseRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/slicing/MeshCut.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

/// One mesh of a cut object as it came out on each side: the renderer drawing it there (absent
/// when that side got none of it), the caps closing it there, and the new meshes. The meshes
/// belong to the result until someone takes them; whatever is still here when the callbacks
/// have run goes to a `SliceMeshOwner` on its piece, so a piece never loses its look.
struct SlicedMesh {
    Ref<BaseRenderer> negativeRenderer;
    Ref<BaseRenderer> positiveRenderer;
    std::vector<SliceCap> negativeCaps;
    std::vector<SliceCap> positiveCaps;
    std::unique_ptr<Mesh> negativeMesh;
    std::unique_ptr<Mesh> positiveMesh;
};

/// What a cut did to an object. When `isCut`, the object is replaced by two new pieces under
/// its parent (the original is destroyed at the end of the frame phase); otherwise nothing
/// changed and the piece objects are absent.
struct SliceResult {
    bool isCut = false;
    Ref<SceneObject> negativeObject;
    Ref<SceneObject> positiveObject;
    std::vector<SlicedMesh> meshes;
};

/// Called once on the main thread: with the result, or with nullptr when the cut was refused
/// before it started.
using SliceCallback = std::function<void(SliceResult*)>;

} // namespace Quillmont::Engine
