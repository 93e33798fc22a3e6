#pragma once

#include "engine/math/Plane.h"
#include "engine/slicing/MeshData.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

class ICapTriangulator;

/// What a cut did.
enum class ESliceOutcome {
    /// Both sides hold triangles.
    CUT,
    /// The plane leaves the whole mesh on one side (touching it is not cutting).
    MISSED,
    /// The input cannot be cut (no triangles, a broken stream, a non-finite plane).
    REFUSED,
};

/// One face that closes a cut: its vertices, normals (all the plane's, facing out of the
/// piece) and bone weights, in the space of the mesh that was cut.
struct SliceCap {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<BoneWeight> boneWeights;
};

/// One side of a cut mesh. Its sub-meshes are those of the input, then one more for the caps
/// (the cap material's slot), empty when the side needed none.
struct MeshHalf {
    MeshData mesh;
    std::vector<SliceCap> caps;
};

/// The two sides of a mesh cut by a plane. `negative` lies where the plane's signed distance
/// is below zero, `positive` above.
struct MeshCut {
    ESliceOutcome outcome = ESliceOutcome::MISSED;
    /// Why it was refused, for the log.
    std::string refusal;
    MeshHalf negative;
    MeshHalf positive;
};

/// Where a cut spent its time, for benchmarks.
struct MeshCutTimings {
    /// Splitting triangles into the two sides.
    double splitSeconds = 0.0;
    /// Finding the cross-section's loops and filling them.
    double capSeconds = 0.0;
};

/// Cuts `mesh` by `plane` (in mesh space) and closes both sides with caps: each closed loop of
/// the cross-section becomes part of a cap, loops inside loops become holes (and islands in
/// holes new caps), triangulated by `triangulator`. Caps get the plane's normal, planar texture
/// coordinates in metres along the plane and the bone weights of the edges they close.
/// Vertices within a hair of the plane count as on it, so a plane through a vertex, along an
/// edge or on a face gives a clean result. A closed, consistently wound input gives closed,
/// consistently wound halves. Safe on any thread.
[[nodiscard]] MeshCut CutMesh(const MeshData& mesh, const Plane& plane, ICapTriangulator& triangulator,
    MeshCutTimings* timings = nullptr);

/// The volume a closed mesh encloses (positive when its faces point out).
[[nodiscard]] double EnclosedVolume(const MeshData& mesh);

} // namespace Quillmont::Engine
