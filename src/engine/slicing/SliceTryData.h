#pragma once

#include "engine/math/Plane.h"
#include "engine/object/Ref.h"
#include "engine/physics/PreparedHull.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/Material.h"
#include "engine/slicing/MeshCut.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// Everything a cut needs, gathered on the main thread by a `SliceDataBuilder` and then read
/// by a worker. The worker touches only the plain values (`plane`, the parts' `mesh`) and
/// writes the outputs; the handles are for the main thread, before and after.
struct SliceTryData {
    /// One renderer's mesh, in the cut object's own space.
    struct Part {
        Ref<BaseRenderer> renderer;
        std::string name;
        int layer = 0;
        std::vector<Ref<Material>> materials;
        MeshData mesh;
        /// Output: the cut, or for a part the plane misses, the side it lies on whole.
        MeshCut cut;
        bool wholeOnPositive = false;
    };

    /// In the object's own space.
    Plane plane;
    std::vector<Part> parts;
    /// Of every rigid body under the object: the total mass and the mass-weighted motion.
    float mass = 1.0f;
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    /// Set by the slicing system when the cut starts: the object's name and lossy scale, which
    /// its pieces share (the hull shapes are built for it).
    std::string objectName;
    Vec3 objectScale{1.0f};

    /// Outputs of the worker.
    bool isCut = false;
    std::vector<Vec3> negativeHull;
    std::vector<Vec3> positiveHull;
    /// The pieces' collision shapes, built from the hulls for `objectScale`.
    PreparedHull negativeShape;
    PreparedHull positiveShape;
    double negativeVolume = 0.0;
    double positiveVolume = 0.0;
    /// Where each piece's origin goes, in the object's space: the middle of its hull. The
    /// pieces' meshes, caps and hulls are relative to it.
    Vec3 negativeCentre{0.0f};
    Vec3 positiveCentre{0.0f};

    /// Run on the worker right after the cut, with whether it cut; it may read and change
    /// this data and nothing else.
    std::function<void(bool sliced, SliceTryData& data)> onWorkerFinished;
};

} // namespace Quillmont::Engine
