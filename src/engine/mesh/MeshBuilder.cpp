/*
 * Collects vertices and index lists from simple solids and copies them into a Mesh. Boxes emit
 * their faces directly, while round shapes become rings that Revolve sweeps around Y; spheres go
 * through AddEllipsoid, cylinders and cones through AddLathe. All of them end in AddVertex and
 * AddTriangle, which apply the style, so the shape code works in plain shape space. Building
 * resets nothing: shapes added later join the earlier ones, and BuildInto can be called again.
 */
#include "engine/mesh/MeshBuilder.h"

#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillmont::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and is just a half turn.
bool Mirrors(const Mat4& m)
{
    return glm::determinant(glm::mat3(m)) < 0.0f;
}

} // namespace

std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const ShapeStyle& style)
{
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns the normal (1, 1, 0) into the direction (0.5, 1, 0). The transform must be invertible
    // for this.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(style.transform)));
    const Vec3 n = normalMatrix * normal;
    const float length = glm::length(n);
    _positions.push_back(Vec3(style.transform * Vec4(position, 1.0f)));
    _normals.push_back(length > 1e-12f ? n / length : Vec3(0.0f, 1.0f, 0.0f));
    _uvs.push_back(uv);
    _colors.push_back(style.color);
    // Stored even when it is -1, so that the per-vertex arrays keep equal lengths.
    _bones.push_back(style.bone);
    if (style.bone >= 0) {
        _hasBones = true;
    }
    return static_cast<std::uint32_t>(_positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const ShapeStyle& style)
{
    // A negative sub-mesh counts as 0; slots skipped on the way to a higher one stay empty.
    const auto slot = static_cast<std::size_t>(std::max(style.subMesh, 0));
    if (_subMeshes.size() <= slot) {
        _subMeshes.resize(slot + 1);
    }
    auto& list = _subMeshes[slot];
    // A mirroring transform turns clockwise faces anticlockwise; swap to keep them outward.
    if (Mirrors(style.transform)) {
        list.insert(list.end(), {a, c, b});
    } else {
        list.insert(list.end(), {a, b, c});
    }
}

void MeshBuilder::AddBox(const Vec3& size, const ShapeStyle& style)
{
    const Vec3 h = size * 0.5f;
    // Each face: outward normal and its "up" on screen for a viewer outside; right = n × up.
    const Vec3 faces[6][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const Vec3 n = face[0];
        const Vec3 up = face[1];
        const Vec3 right = glm::cross(n, up);
        // The componentwise products pick the half-size along each axis. For size (2, 4, 6) the +X
        // face has c = (1, 0, 0), r = (0, 0, 3) and u = (0, 2, 0), so bl is (1, -2, -3). Corners
        // are not shared between faces, since each face needs its own normal.
        const Vec3 c = n * h;
        const Vec3 r = right * h;
        const Vec3 u = up * h;
        const std::uint32_t bl = AddVertex(c - r - u, n, {0, 0}, style);
        const std::uint32_t br = AddVertex(c + r - u, n, {1, 0}, style);
        const std::uint32_t tr = AddVertex(c + r + u, n, {1, 1}, style);
        const std::uint32_t tl = AddVertex(c - r + u, n, {0, 1}, style);
        AddTriangle(bl, tl, tr, style);
        AddTriangle(bl, tr, br, style);
    }
}

void MeshBuilder::Revolve(const std::vector<Ring>& rings, const std::vector<std::pair<int, int>>& strips,
    int segments, const ShapeStyle& style)
{
    segments = std::max(segments, 3);
    // Index of each ring's first vertex. A ring's vertices are consecutive, so the strips below
    // reach vertex k by adding k.
    std::vector<std::uint32_t> first(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        // Runs to segments inclusive: the seam is stored twice, with u = 0 and u = 1, or the last
        // quad would squeeze the whole texture backwards. 8 segments make 9 vertices per ring.
        for (int k = 0; k <= segments; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(segments);
            const float angle = u * 2.0f * Pi;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const std::uint32_t index = AddVertex({ring.radius * c, ring.y, ring.radius * s},
                {ring.normal.x * c, ring.normal.y, ring.normal.x * s}, {u, ring.v}, style);
            if (k == 0) {
                first[i] = index;
            }
        }
    }
    for (const auto& [lower, upper] : strips) {
        const bool lowerPole = rings[static_cast<std::size_t>(lower)].radius <= 1e-7f;
        const bool upperPole = rings[static_cast<std::size_t>(upper)].radius <= 1e-7f;
        for (int k = 0; k < segments; ++k) {
            const auto uk = static_cast<std::uint32_t>(k);
            // With 8 segments, ring starts 0 and 9 and k = 2, the quad is a = 2, b = 3, d = 11, c
            // = 12.
            const std::uint32_t a = first[static_cast<std::size_t>(lower)] + uk;
            const std::uint32_t b = a + 1;
            const std::uint32_t d = first[static_cast<std::size_t>(upper)] + uk;
            const std::uint32_t c = d + 1;
            // Angle grows to the viewer's right, y grows up: a-d-c and a-c-b are clockwise.
            // A ring of radius 0 makes one of the two triangles a sliver of no area: skip it.
            if (!upperPole) {
                AddTriangle(a, d, c, style);
            }
            if (!lowerPole) {
                AddTriangle(a, c, b, style);
            }
        }
    }
}

void MeshBuilder::AddSphere(float radius, int segments, int rings, const ShapeStyle& style)
{
    AddEllipsoid(Vec3(radius), segments, rings, style);
}

void MeshBuilder::AddEllipsoid(const Vec3& radii, int segments, int rings, const ShapeStyle& style)
{
    rings = std::max(rings, 2);
    std::vector<Ring> list;
    std::vector<std::pair<int, int>> strips;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float polar = t * Pi; // 0 at the bottom pole
        const float r = std::sin(polar);
        const float y = -std::cos(polar);
        // The sine of a float pi is not exactly 0, so the radius is set to 0 at both poles to
        // bring their vertices to one point.
        list.push_back({i == 0 || i == rings ? 0.0f : r, y, {r, y}, t});
        if (i > 0) {
            strips.emplace_back(i - 1, i);
        }
    }
    ShapeStyle scaled = style;
    // The rings describe a unit sphere and this scale, applied before the style's transform, gives
    // it its radii. AddVertex inverts the matrix for the normals, so no radius may be 0.
    scaled.transform = style.transform * glm::scale(Mat4(1.0f), radii);
    Revolve(list, strips, segments, scaled);
}

void MeshBuilder::AddCapsule(float radius, float height, int segments, int rings, const ShapeStyle& style)
{
    rings = std::max(rings, 1);
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
    // gives 0, and so a plain sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const float total = 2.0f * half + Pi * radius;
    std::vector<Ring> list;
    std::vector<std::pair<int, int>> strips;
    // Bottom hemisphere from the pole to the equator, then the top one from its equator up.
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        for (int i = 0; i <= rings; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rings);
            const float polar = (static_cast<float>(hemisphere) + t) * Pi * 0.5f;
            const float r = std::sin(polar);
            const float y = -std::cos(polar);
            const float centre = hemisphere == 0 ? -half : half;
            const bool pole = (hemisphere == 0 && i == 0) || (hemisphere == 1 && i == rings);
            // Length walked along the outline, which keeps the texture evenly spaced. With radius
            // 0.5 and half 0.5 the total is 2.571; the lower equator lies at 0.785, v = 0.305, and
            // the upper one at 1.785, v = 0.694.
            const float arc = hemisphere == 0 ? polar * radius : polar * radius + 2.0f * half;
            list.push_back({pole ? 0.0f : r * radius, centre + y * radius, {r, y}, total > 0 ? arc / total : 0});
            const int index = static_cast<int>(list.size()) - 1;
            if (index > 0) {
                // Also joins the two equator rings, and that strip is the capsule's straight wall.
                strips.emplace_back(index - 1, index);
            }
        }
    }
    Revolve(list, strips, segments, style);
}

void MeshBuilder::AddCylinder(float radius, float height, int segments, bool caps, const ShapeStyle& style)
{
    const float h = height * 0.5f;
    std::vector<Vec2> profile;
    if (caps) {
        profile.emplace_back(0.0f, -h);
    }
    profile.emplace_back(radius, -h);
    profile.emplace_back(radius, h);
    if (caps) {
        profile.emplace_back(0.0f, h);
    }
    // The rim between cap and wall turns by 90 degrees, past the 45 allowed here, so it stays a
    // hard edge.
    AddLathe(profile, segments, 45.0f, style);
}

void MeshBuilder::AddCone(float radius, float height, int segments, bool cap, const ShapeStyle& style)
{
    const float h = height * 0.5f;
    std::vector<Vec2> profile;
    if (cap) {
        profile.emplace_back(0.0f, -h);
    }
    profile.emplace_back(radius, -h);
    profile.emplace_back(0.0f, h);
    AddLathe(profile, segments, 45.0f, style);
}

void MeshBuilder::AddLathe(std::span<const Vec2> profile, int segments, float smoothAngleDegrees, const ShapeStyle& style)
{
    // Drop repeated points: a zero-length segment has no direction.
    std::vector<Vec2> points;
    for (const Vec2& p : profile) {
        if (points.empty() || glm::distance(points.back(), p) > 1e-6f) {
            points.push_back({std::max(p.x, 0.0f), p.y});
        }
    }
    // Fewer than two distinct points span no surface, so nothing is added.
    if (points.size() < 2) {
        return;
    }
    const std::size_t segmentCount = points.size() - 1;
    std::vector<Vec2> direction(segmentCount);
    std::vector<Vec2> normal(segmentCount);
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t j = 0; j < segmentCount; ++j) {
        const Vec2 d = points[j + 1] - points[j];
        direction[j] = glm::normalize(d);
        // Walking the profile bottom to top, the outside is on the right: (dy, -dr).
        normal[j] = glm::normalize(Vec2(d.y, -d.x));
        // Distance along the profile, later divided by the total to give v: segments of length 1
        // and 3 put the points at v = 0, 0.25 and 1.
        along[j + 1] = along[j] + glm::length(d);
    }
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    const float smoothCos = std::cos(glm::radians(smoothAngleDegrees));

    std::vector<Ring> rings;
    std::vector<int> outgoing(points.size(), -1); // ring that starts segment i
    std::vector<int> incoming(points.size(), -1); // ring that ends segment i-1
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        const float v = along[i] / total;
        const bool hasBefore = i > 0;
        const bool hasAfter = i < segmentCount;
        // The dot product is the cosine of the turn. With a limit of 45 degrees (0.707), a
        // 30-degree turn gives 0.866 and shares one ring with an averaged normal; a 90-degree turn
        // gives 0 and splits.
        if (hasBefore && hasAfter && glm::dot(direction[i - 1], direction[i]) >= smoothCos) {
            const Vec2 n = glm::normalize(normal[i - 1] + normal[i]);
            rings.push_back({p.x, p.y, n, v});
            incoming[i] = outgoing[i] = static_cast<int>(rings.size()) - 1;
            continue;
        }
        // A hard corner gets two rings at the same place, one with each segment's normal. The
        // profile's ends have one neighbour and get one ring.
        if (hasBefore) {
            rings.push_back({p.x, p.y, normal[i - 1], v});
            incoming[i] = static_cast<int>(rings.size()) - 1;
        }
        if (hasAfter) {
            rings.push_back({p.x, p.y, normal[i], v});
            outgoing[i] = static_cast<int>(rings.size()) - 1;
        }
    }
    std::vector<std::pair<int, int>> strips;
    for (std::size_t j = 0; j < segmentCount; ++j) {
        // No -1 gets through: each point but the last has an outgoing ring, and each but the first
        // an incoming one.
        strips.emplace_back(outgoing[j], incoming[j + 1]);
    }
    Revolve(rings, strips, segments, style);
}

void MeshBuilder::BuildInto(Mesh& mesh) const
{
    // This also drops bind poses and bone names, which are not written below; for a skinned mesh
    // the caller has to set them after this call, or Validate reports the bones as out of range.
    mesh.Clear();
    mesh.SetVertices(_positions);
    mesh.SetNormals(_normals);
    mesh.SetUvs(_uvs);
    mesh.SetColors(_colors);
    if (_hasBones) {
        std::vector<BoneWeight> weights;
        weights.reserve(_bones.size());
        for (int bone : _bones) {
            weights.push_back(BoneWeight::Single(bone < 0 ? 0 : bone));
        }
        mesh.SetBoneWeights(std::move(weights));
    }
    // A builder without triangles still yields one empty sub-mesh.
    const int count = std::max<int>(1, static_cast<int>(_subMeshes.size()));
    mesh.SetSubMeshCount(count);
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        mesh.SetTriangles(_subMeshes[s], static_cast<int>(s));
    }
    mesh.RecalculateBounds();
}

std::unique_ptr<Mesh> MeshBuilder::Build(std::string name) const
{
    auto mesh = std::make_unique<Mesh>(std::move(name));
    BuildInto(*mesh);
    return mesh;
}

} // namespace Quillmont::Engine
