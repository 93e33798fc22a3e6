#pragma once

#include "engine/math/Math.h"
#include "engine/mesh/BoneWeight.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class Mesh;

/// Where and how one shape lands in the mesh being built.
struct ShapeStyle {
    /// Shape space to mesh space. A mirroring transform keeps faces pointing outwards.
    Mat4 transform{1.0f};
    /// Vertex colour of the whole shape.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Bone the shape follows rigidly (weight 1), or -1 for an unskinned shape.
    int bone = -1;
    /// Sub-mesh (material slot) the triangles go to.
    int subMesh = 0;
};

/// Builds meshes out of simple solids: boxes, spheres, ellipsoids, capsules, cylinders, cones
/// and lathe profiles, each centred on its own origin with its axis along +Y. Every shape gets
/// normals, uv and vertex colours; faces wind clockwise seen from outside.
class MeshBuilder {
public:
    /// A box of `size` (metres) with flat faces.
    void AddBox(const Vec3& size, const ShapeStyle& style);
    /// A smooth sphere; `segments` around Y (>= 3), `rings` from pole to pole (>= 2).
    void AddSphere(float radius, int segments, int rings, const ShapeStyle& style);
    /// A sphere stretched to `radii` along X, Y, Z, with correctly bent normals.
    void AddEllipsoid(const Vec3& radii, int segments, int rings, const ShapeStyle& style);
    /// A capsule along Y: `height` is the whole length, caps included (at least 2 × radius);
    /// `rings` per hemisphere (>= 1).
    void AddCapsule(float radius, float height, int segments, int rings, const ShapeStyle& style);
    /// A cylinder along Y of `height`, with flat caps unless `caps` is false.
    void AddCylinder(float radius, float height, int segments, bool caps, const ShapeStyle& style);
    /// A cone along Y: base of `radius` at -height/2, tip at +height/2, with a base cap.
    void AddCone(float radius, float height, int segments, bool cap, const ShapeStyle& style);
    /// Revolves `profile` (radius, y points, bottom to top, radius >= 0) around Y. Corners
    /// sharper than `smoothAngleDegrees` get hard edges; a point of radius 0 closes the shape.
    void AddLathe(std::span<const Vec2> profile, int segments, float smoothAngleDegrees, const ShapeStyle& style);

    [[nodiscard]] std::size_t VertexCount() const { return _positions.size(); }
    /// True once any shape was bound to a bone.
    [[nodiscard]] bool HasBones() const { return _hasBones; }

    /// Writes everything added so far into `mesh` (replacing its content). Shapes without a
    /// bone follow bone 0 when others have bones.
    void BuildInto(Mesh& mesh) const;
    [[nodiscard]] std::unique_ptr<Mesh> Build(std::string name) const;

private:
    struct Ring {
        float radius;
        float y;
        Vec2 normal; // (radial, y)
        float v;
    };
    void Revolve(const std::vector<Ring>& rings, const std::vector<std::pair<int, int>>& strips, int segments,
        const ShapeStyle& style);
    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const ShapeStyle& style);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const ShapeStyle& style);

    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _bones;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
    bool _hasBones = false;
};

} // namespace Quillmont::Engine
