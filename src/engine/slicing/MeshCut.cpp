/*
 * Cuts a triangle mesh by a plane into two meshes and closes the openings with caps. CutMesh vets
 * the input and scales the plane to a unit normal; Cutter then sorts vertices by side, clips each
 * triangle into one SideBuilder per side, and notes the directed edges that the positive side has
 * on the plane. Those edges are chained into loops, grouped into outlines with holes, and
 * triangulated once for both caps. The order is fixed: clipping relies on the side table and weld
 * distance from Classify, and the loops are complete just after the last triangle is clipped.
 */
#include "engine/slicing/MeshCut.h"

#include "engine/slicing/ICapTriangulator.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Quillmont::Engine {

namespace {

// Marks a source vertex not yet copied in SideBuilder, and a corner that lies off the plane in
// Corner.
constexpr std::uint32_t NO_VERTEX = std::numeric_limits<std::uint32_t>::max();

/// Four bone weights blended from two vertices: the heaviest four bones, summing to 1.
BoneWeight BlendWeights(const BoneWeight& a, const BoneWeight& b, float t)
{
    // Four influences from each vertex fit in eight slots even if no bone is shared. Shared bones
    // are merged before the heaviest are picked: bone 3 at 1 blended halfway with bone 3 at 0.5
    // and bone 7 at 0.5 gives 0.75 and 0.25.
    std::array<std::pair<int, float>, 8> shares{};
    int used = 0;
    const auto add = [&](int bone, float weight) {
        // Empty influences are dropped here, so their bone indices take no slot and `used` counts
        // real shares.
        if (weight <= 0.0f) {
            return;
        }
        for (int i = 0; i < used; ++i) {
            if (shares[static_cast<std::size_t>(i)].first == bone) {
                shares[static_cast<std::size_t>(i)].second += weight;
                return;
            }
        }
        shares[static_cast<std::size_t>(used++)] = {bone, weight};
    };
    for (std::size_t k = 0; k < 4; ++k) {
        add(a.boneIndex[k], a.weight[k] * (1.0f - t));
        add(b.boneIndex[k], b.weight[k] * t);
    }
    // Equal weights fall back to the lower bone index, so the choice of four does not depend on
    // the order of the inputs.
    std::sort(shares.begin(), shares.begin() + used, [](const auto& x, const auto& y) {
        return x.second > y.second || (x.second == y.second && x.first < y.first);
    });
    BoneWeight blended;
    float total = 0.0f;
    for (int k = 0; k < std::min(used, 4); ++k) {
        total += shares[static_cast<std::size_t>(k)].second;
    }
    // Dividing by the kept total makes up for bones that were cut off. With no shares at all the
    // loop does not run, so there is no division by zero and the default weights are returned.
    for (int k = 0; k < std::min(used, 4); ++k) {
        blended.boneIndex[static_cast<std::size_t>(k)] = shares[static_cast<std::size_t>(k)].first;
        blended.weight[static_cast<std::size_t>(k)] = shares[static_cast<std::size_t>(k)].second / total;
    }
    return blended;
}

/// Grid cell of a position, for welding points that are one point up to rounding.
struct CellKey {
    std::array<std::int64_t, 3> cell;
    friend bool operator==(const CellKey&, const CellKey&) = default;
};
struct CellKeyHash {
    // Different cells may share a hash value; the map still tells them apart through the equality
    // operator.
    std::size_t operator()(const CellKey& k) const
    {
        return static_cast<std::size_t>(k.cell[0] * 73856093) ^ static_cast<std::size_t>(k.cell[1] * 19349663)
            ^ static_cast<std::size_t>(k.cell[2] * 83492791);
    }
};

/// A point on the plane where the cross-section has a corner.
struct CapPoint {
    Vec3 position;
    BoneWeight weight;
};

/// One side's output mesh, filled triangle by triangle.
class SideBuilder {
public:
    // Submesh numbers of the source carry over, and the extra last one takes the cap triangles.
    // The source is held by reference and has to outlive the builder.
    SideBuilder(const MeshData& source, std::size_t capSubMesh)
        : _source(source)
        , _remap(source.positions.size(), NO_VERTEX)
    {
        _out.subMeshes.resize(capSubMesh + 1);
    }

    // Copies a source vertex on first use and returns the same output index afterwards, so a side
    // receives just the vertices its triangles need.
    std::uint32_t Original(std::uint32_t v)
    {
        if (_remap[v] == NO_VERTEX) {
            _remap[v] = Append(v, v, 0.0f);
        }
        return _remap[v];
    }
    /// The point where edge (first, second) meets the plane, `t` along it from `first`.
    std::uint32_t Split(std::uint32_t first, std::uint32_t second, float t)
    {
        // The smaller index goes in the high half, so edge (7, 3) and edge (3, 7) share one key
        // and neighbouring triangles share one vertex. `t` counts on the first call alone, which
        // is why callers have to name the ends in a consistent order, as Crossing does.
        const std::uint64_t key = (static_cast<std::uint64_t>(std::min(first, second)) << 32) | std::max(first, second);
        const auto [it, inserted] = _splits.try_emplace(key, 0);
        if (inserted) {
            it->second = Append(first, second, t);
        }
        return it->second;
    }
    // Takes output indices of this builder, as returned by Original, Split and CapVertex, not
    // source indices.
    void Triangle(std::size_t subMesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        _out.subMeshes[subMesh].insert(_out.subMeshes[subMesh].end(), {a, b, c});
    }
    // Adds a new vertex on each call instead of reusing the one on the cut rim, so the cap can
    // have its own flat normal and texture coordinates. Optional attributes are added just when
    // the source has them, which keeps each array either empty or as long as the positions.
    std::uint32_t CapVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const BoneWeight& weight)
    {
        _out.positions.push_back(position);
        if (!_source.normals.empty()) {
            _out.normals.push_back(normal);
        }
        if (!_source.uvs.empty()) {
            _out.uvs.push_back(uv);
        }
        if (!_source.colors.empty()) {
            _out.colors.push_back({1.0f, 1.0f, 1.0f, 1.0f});
        }
        if (!_source.boneWeights.empty()) {
            _out.boneWeights.push_back(weight);
        }
        return static_cast<std::uint32_t>(_out.positions.size() - 1);
    }
    // The reference points into a growing vector, so it holds until the next vertex is added to
    // this side.
    [[nodiscard]] const Vec3& Position(std::uint32_t v) const { return _out.positions[v]; }
    [[nodiscard]] BoneWeight Weight(std::uint32_t v) const
    {
        return _out.boneWeights.empty() ? BoneWeight{} : _out.boneWeights[v];
    }
    MeshData& Out() { return _out; }

private:
    // Adds the vertex `t` of the way from source vertex a to b. With t = 0 the bone weights are
    // copied as they are, since blending would reorder and rescale them.
    std::uint32_t Append(std::uint32_t a, std::uint32_t b, float t)
    {
        const auto lerp = [t](const auto& x, const auto& y) { return x + (y - x) * t; };
        _out.positions.push_back(t == 0.0f ? _source.positions[a] : lerp(_source.positions[a], _source.positions[b]));
        if (!_source.normals.empty()) {
            const Vec3 n = lerp(_source.normals[a], _source.normals[b]);
            const float length = glm::length(n);
            // Interpolation shortens a normal, so it is scaled back to unit length. Opposite
            // normals cancel to zero halfway, and then the first one is used to avoid dividing by
            // zero.
            _out.normals.push_back(length > 0.0f ? n / length : _source.normals[a]);
        }
        if (!_source.uvs.empty()) {
            _out.uvs.push_back(lerp(_source.uvs[a], _source.uvs[b]));
        }
        if (!_source.colors.empty()) {
            const Color& x = _source.colors[a];
            const Color& y = _source.colors[b];
            _out.colors.push_back({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t});
        }
        if (!_source.boneWeights.empty()) {
            _out.boneWeights.push_back(t == 0.0f ? _source.boneWeights[a] : BlendWeights(_source.boneWeights[a], _source.boneWeights[b], t));
        }
        return static_cast<std::uint32_t>(_out.positions.size() - 1);
    }

    const MeshData& _source;
    MeshData _out;
    // Source vertex to output vertex, NO_VERTEX until the first use.
    std::vector<std::uint32_t> _remap;
    // Undirected source edge to the output vertex where it was split.
    std::unordered_map<std::uint64_t, std::uint32_t> _splits;
};

/// A corner of a triangle clipped to one side: its vertex there and, when it lies on the
/// plane, its cross-section point.
struct Corner {
    std::uint32_t vertex;
    std::uint32_t capPoint; // NO_VERTEX when off the plane
};

// Does one cut and is then spent, because Run moves the finished meshes out of the builders.
class Cutter {
public:
    Cutter(const MeshData& mesh, const Plane& plane, ICapTriangulator& triangulator)
        : _mesh(mesh)
        , _plane(plane)
        , _triangulator(triangulator)
        , _negative(mesh, mesh.subMeshes.size())
        , _positive(mesh, mesh.subMeshes.size())
    {
    }

    MeshCut Run(MeshCutTimings* timings)
    {
        using Clock = std::chrono::steady_clock;
        // The clock is read just when timings are wanted. After a miss the caller's timings are
        // left as they were.
        const Clock::time_point start = timings != nullptr ? Clock::now() : Clock::time_point();
        MeshCut cut;
        if (!Classify()) {
            cut.outcome = ESliceOutcome::MISSED;
            return cut;
        }
        for (std::size_t s = 0; s < _mesh.subMeshes.size(); ++s) {
            const auto& indices = _mesh.subMeshes[s];
            // The bound ignores one or two leftover indices at the end of a submesh.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                ClipTriangle(s, {indices[i], indices[i + 1], indices[i + 2]});
            }
        }
        const Clock::time_point split = timings != nullptr ? Clock::now() : Clock::time_point();
        // Has to come before the meshes are moved out, since it still appends cap vertices and
        // triangles to both builders.
        BuildCaps(cut);
        if (timings != nullptr) {
            timings->splitSeconds = std::chrono::duration<double>(split - start).count();
            timings->capSeconds = std::chrono::duration<double>(Clock::now() - split).count();
        }
        cut.outcome = ESliceOutcome::CUT;
        cut.negative.mesh = std::move(_negative.Out());
        cut.positive.mesh = std::move(_positive.Out());
        return cut;
    }

private:
    // Fills the distance and side tables and returns whether triangles reach both sides of the
    // plane; a mesh that just touches the plane counts as missed.
    bool Classify()
    {
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high(std::numeric_limits<float>::lowest());
        for (const Vec3& p : _mesh.positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        const Vec3 size = high - low;
        // The tolerance grows with the mesh: a longest side of 2 gives 2e-5. The floor of 1e-3
        // keeps it above zero for a tiny mesh, which matters because CapPointOf divides by it.
        const float extent = std::max({size.x, size.y, size.z, 1e-3f});
        const float epsilon = 1e-5f * extent;
        _weld = epsilon;
        _distance.resize(_mesh.positions.size());
        _side.resize(_mesh.positions.size());
        bool below = false;
        bool above = false;
        for (std::size_t v = 0; v < _mesh.positions.size(); ++v) {
            const float d = _plane.GetDistanceToPoint(_mesh.positions[v]);
            _distance[v] = d;
            // Vertices within the tolerance count as lying on the plane. Splitting edges right
            // beside them would leave needle-thin triangles.
            _side[v] = d > epsilon ? 1 : (d < -epsilon ? -1 : 0);
        }
        // Sides are judged by the vertices that triangles use, so a stray unreferenced vertex
        // cannot turn a miss into a cut.
        for (const auto& indices : _mesh.subMeshes) {
            for (const std::uint32_t v : indices) {
                below = below || _side[v] < 0;
                above = above || _side[v] > 0;
            }
        }
        return below && above;
    }

    /// The cross-section point at `position`: points closer than the weld distance are one
    /// (seams of a mesh repeat a vertex with rounding differences).
    std::uint32_t CapPointOf(const Vec3& position, const BoneWeight& weight)
    {
        const Vec3 scaled = position / _weld;
        // Cells are as wide as the weld distance, so a match is in this cell or one of its 26
        // neighbours. Rounding down rather than towards zero keeps cells even across the origin:
        // -0.5 falls in cell -1, not in cell 0 together with 0.5.
        const CellKey home{{static_cast<std::int64_t>(std::floor(scaled.x)), static_cast<std::int64_t>(std::floor(scaled.y)),
            static_cast<std::int64_t>(std::floor(scaled.z))}};
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto found = _pointIds.find({{home.cell[0] + dx, home.cell[1] + dy, home.cell[2] + dz}});
                    if (found == _pointIds.end()) {
                        continue;
                    }
                    for (const std::uint32_t id : found->second) {
                        // The first point within reach wins, not the nearest, and its position and
                        // weights stay as they were first stored.
                        if (glm::distance(_points[id].position, position) <= _weld) {
                            return id;
                        }
                    }
                }
            }
        }
        const auto id = static_cast<std::uint32_t>(_points.size());
        _points.push_back({position, weight});
        _pointIds[home].push_back(id);
        return id;
    }

    /// The corner where edge (a, b), whose ends lie strictly on opposite sides, meets the plane.
    /// Both triangles sharing the edge, and split copies of its vertices, get the same point.
    Corner Crossing(SideBuilder& side, std::uint32_t a, std::uint32_t b)
    {
        const Vec3& pa = _mesh.positions[a];
        const Vec3& pb = _mesh.positions[b];
        // The ends are ordered by position, not by index, so seam copies with other indices
        // interpolate in the same direction and round the same way.
        const bool swap = pb.x < pa.x || (pb.x == pa.x && (pb.y < pa.y || (pb.y == pa.y && pb.z < pa.z)));
        const std::uint32_t first = swap ? b : a;
        const std::uint32_t second = swap ? a : b;
        // Distances 3 and -1 give 3 / (3 + 1) = 0.75 of the way from the first end. The signs
        // differ and both ends are beyond the tolerance, so the divisor is not zero.
        const float t = _distance[first] / (_distance[first] - _distance[second]);
        const std::uint32_t vertex = side.Split(first, second, t);
        return {vertex, CapPointOf(side.Position(vertex), side.Weight(vertex))};
    }

    Corner OnPlane(SideBuilder& side, std::uint32_t v)
    {
        const std::uint32_t vertex = side.Original(v);
        return {vertex, CapPointOf(side.Position(vertex), side.Weight(vertex))};
    }

    void Emit(SideBuilder& side, std::size_t subMesh, const std::vector<Corner>& polygon, bool recordEdges)
    {
        // A fan from the first corner is enough, because a triangle clipped by a plane is convex
        // and has three or four corners.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            side.Triangle(subMesh, polygon[0].vertex, polygon[k].vertex, polygon[k + 1].vertex);
        }
        // Just the positive side records. The negative side runs along the same edges the other
        // way, and recording both would make them cancel in Loops.
        if (!recordEdges) {
            return;
        }
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Corner& from = polygon[k];
            const Corner& to = polygon[(k + 1) % polygon.size()];
            // Ends welded into one point form no edge; kept, they would be loops from a point to
            // itself.
            if (from.capPoint != NO_VERTEX && to.capPoint != NO_VERTEX && from.capPoint != to.capPoint) {
                // The key has a direction, start point in the high half and end point in the low
                // half, so Loops can look up the opposite edge by swapping the halves.
                ++_planeEdges[(static_cast<std::uint64_t>(from.capPoint) << 32) | to.capPoint];
            }
        }
    }

    void ClipTriangle(std::size_t subMesh, const std::array<std::uint32_t, 3>& v)
    {
        const std::array<int, 3> s{_side[v[0]], _side[v[1]], _side[v[2]]};
        if (s[0] == 0 && s[1] == 0 && s[2] == 0) {
            // A face in the plane closes the side it faces away from.
            const Vec3& a = _mesh.positions[v[0]];
            // The winding gives the direction the face looks. The top of a box lying in a plane
            // whose normal points up looks along that normal, so it goes to the negative side,
            // which is the box below.
            const Vec3 normal = glm::cross(_mesh.positions[v[1]] - a, _mesh.positions[v[2]] - a);
            const bool negative = glm::dot(normal, _plane.normal) > 0.0f;
            SideBuilder& side = negative ? _negative : _positive;
            std::vector<Corner> polygon;
            for (const std::uint32_t index : v) {
                polygon.push_back(OnPlane(side, index));
            }
            // When it goes to the positive side, its edges run against those of the adjoining
            // walls and cancel them in Loops, so no cap is laid over an area that is already
            // closed.
            Emit(side, subMesh, polygon, !negative);
            return;
        }
        // A straddling triangle is clipped once for each side. One that has a corner or an edge on
        // the plane goes just to the side its remaining corners are on.
        for (const int sign : {1, -1}) {
            if (s[0] != sign && s[1] != sign && s[2] != sign) {
                continue;
            }
            SideBuilder& side = sign > 0 ? _positive : _negative;
            std::vector<Corner> polygon;
            polygon.reserve(4);
            // Walking the corners in order keeps the winding. For sides 1, -1, -1 the positive
            // part is v0 and two crossings, a triangle; the negative part is crossing, v1, v2,
            // crossing, a quad.
            for (std::size_t k = 0; k < 3; ++k) {
                const std::size_t n = (k + 1) % 3;
                if (s[k] == sign) {
                    polygon.push_back({side.Original(v[k]), NO_VERTEX});
                } else if (s[k] == 0) {
                    polygon.push_back(OnPlane(side, v[k]));
                }
                // The product is negative just for ends strictly on opposite sides. An end on the
                // plane makes it zero and has already been added as a corner itself.
                if (s[k] * s[n] < 0) {
                    polygon.push_back(Crossing(side, v[k], v[n]));
                }
            }
            Emit(side, subMesh, polygon, sign > 0);
        }
    }

    /// The cross-section's loops: the plane edges the positive side leaves open, reversed.
    std::vector<std::vector<std::uint32_t>> Loops() const
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
        for (const auto& [key, count] : _planeEdges) {
            const auto from = static_cast<std::uint32_t>(key >> 32);
            const auto to = static_cast<std::uint32_t>(key & 0xffffffffu);
            const auto back = _planeEdges.find((static_cast<std::uint64_t>(to) << 32) | from);
            // Edges used in both directions are closed already and cancel. Two one way and one
            // back leave one open; a negative result adds nothing here, since the opposite key
            // yields the surplus.
            const int open = count - (back == _planeEdges.end() ? 0 : back->second);
            for (int i = 0; i < open; ++i) {
                // Swapped, because a cap closes the wall when it runs along the shared edge in the
                // opposite direction.
                edges.emplace_back(to, from);
            }
        }
        // The hash map has no fixed order, so sorting makes the loops, and with them the cap
        // meshes, repeatable.
        std::sort(edges.begin(), edges.end());
        std::unordered_map<std::uint32_t, std::vector<std::size_t>> outgoing;
        for (std::size_t e = 0; e < edges.size(); ++e) {
            outgoing[edges[e].first].push_back(e);
        }
        std::vector<bool> used(edges.size(), false);
        std::vector<std::vector<std::uint32_t>> loops;
        for (std::size_t start = 0; start < edges.size(); ++start) {
            if (used[start]) {
                continue;
            }
            used[start] = true;
            std::vector<std::uint32_t> path{edges[start].first};
            std::uint32_t current = edges[start].second;
            bool closed = true;
            // Follows the first unused edge out of each point until it is back at the start. Where
            // loops touch, the walk may run through several of them, which SplitAtRepeats sorts
            // out.
            while (current != path.front()) {
                path.push_back(current);
                std::size_t next = edges.size();
                for (const std::size_t e : outgoing[current]) {
                    if (!used[e]) {
                        next = e;
                        break;
                    }
                }
                if (next == edges.size()) {
                    closed = false; // an open surface or a rounding gap: no cap for it
                    break;
                }
                used[next] = true;
                current = edges[next].second;
            }
            if (closed) {
                SplitAtRepeats(path, loops);
            }
        }
        return loops;
    }

    /// A walk that passes a point twice (loops touching there) is several loops.
    static void SplitAtRepeats(const std::vector<std::uint32_t>& path, std::vector<std::vector<std::uint32_t>>& loops)
    {
        // The stack holds the walk so far and `at` the place of each point on it. For 1, 2, 3, 4,
        // 2, 5 the second 2 cuts off the loop 2, 3, 4 and leaves 1, 2; the 5 then completes 1, 2,
        // 5.
        std::vector<std::uint32_t> stack;
        std::unordered_map<std::uint32_t, std::size_t> at;
        for (const std::uint32_t point : path) {
            const auto found = at.find(point);
            if (found == at.end()) {
                at.emplace(point, stack.size());
                stack.push_back(point);
                continue;
            }
            std::vector<std::uint32_t> loop(stack.begin() + static_cast<std::ptrdiff_t>(found->second), stack.end());
            // Points of the loop cut off may turn up again later in the walk, so they are
            // forgotten. The shared point stays on the stack and keeps its place.
            for (std::size_t k = found->second + 1; k < stack.size(); ++k) {
                at.erase(stack[k]);
            }
            stack.resize(found->second + 1);
            if (loop.size() >= 3) {
                loops.push_back(std::move(loop));
            }
        }
        if (stack.size() >= 3) {
            loops.push_back(std::move(stack));
        }
    }

    // Signed area, positive for a counter-clockwise loop. The sum runs in double because large
    // products of nearly equal size cancel.
    static double Area(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& loop)
    {
        double area = 0.0;
        for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            area += static_cast<double>(points[loop[j]].x) * points[loop[i]].y
                - static_cast<double>(points[loop[i]].x) * points[loop[j]].y;
        }
        return area * 0.5;
    }

    // Even-odd test: counts the edges crossed by a ray to the right of `p`. The strict comparison
    // at both ends counts a shared vertex consistently, and it rules out level edges before the
    // division by their height.
    static bool Contains(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& loop, const Vec2& p)
    {
        bool inside = false;
        for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            const Vec2& a = points[loop[i]];
            const Vec2& b = points[loop[j]];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    }

    void BuildCaps(MeshCut& cut)
    {
        const std::vector<std::vector<std::uint32_t>> loops = Loops();
        if (loops.empty()) {
            return;
        }
        // The positive piece's cap faces -normal; (u, w) are its 2D axes, u x w = -normal.
        const Vec3 facing = -_plane.normal;
        // The helper has to be well away from parallel to the normal, or the cross product would
        // shrink towards zero and u could not be normalised.
        const Vec3 helper = std::abs(facing.x) < 0.9f ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
        const Vec3 u = glm::normalize(glm::cross(helper, facing));
        const Vec3 w = glm::cross(facing, u);
        std::vector<Vec2> flat(_points.size());
        for (std::size_t p = 0; p < _points.size(); ++p) {
            // Flat points keep the indices of _points, so the triangles that come back refer to
            // both lists.
            flat[p] = Vec2(glm::dot(_points[p].position, u), glm::dot(_points[p].position, w));
        }
        std::vector<double> areas;
        double total = 0.0;
        for (const auto& loop : loops) {
            areas.push_back(Area(flat, loop));
            total += areas.back();
        }
        // An inside-out mesh has its outlines clockwise; its caps follow it.
        const double orientation = total >= 0.0 ? 1.0 : -1.0;
        std::vector<std::vector<std::size_t>> holesOf(loops.size());
        std::vector<bool> isOuter(loops.size());
        for (std::size_t l = 0; l < loops.size(); ++l) {
            isOuter[l] = areas[l] * orientation > 0.0;
        }
        for (std::size_t h = 0; h < loops.size(); ++h) {
            if (isOuter[h]) {
                continue;
            }
            std::size_t best = loops.size();
            for (std::size_t o = 0; o < loops.size(); ++o) {
                // Loops do not cross, so one point decides for the whole hole. The smallest
                // outline around it is its owner: within outlines of 100 and 36, a hole of 4
                // belongs to the one of 36.
                if (isOuter[o] && Contains(flat, loops[o], flat[loops[h][0]])
                    && (best == loops.size() || std::abs(areas[o]) < std::abs(areas[best]))) {
                    best = o;
                }
            }
            if (best < loops.size()) {
                holesOf[best].push_back(h);
            }
        }
        const std::size_t capSubMesh = _mesh.subMeshes.size();
        std::vector<std::vector<std::uint32_t>> group;
        std::vector<std::uint32_t> triangles;
        for (std::size_t o = 0; o < loops.size(); ++o) {
            if (!isOuter[o]) {
                continue;
            }
            // The outline goes first and its holes after it, the order Triangulate expects.
            group.assign({loops[o]});
            for (const std::size_t h : holesOf[o]) {
                group.push_back(loops[h]);
            }
            triangles.clear();
            // An outline that cannot be filled stays open on both pieces; the others still get
            // their caps.
            if (!_triangulator.Triangulate(flat, group, triangles)) {
                continue;
            }
            if (orientation < 0.0) {
                // Triangulate returns counter-clockwise triangles, so for an inverted mesh two
                // corners are swapped to turn them round.
                for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                    std::swap(triangles[t + 1], triangles[t + 2]);
                }
            }
            // Both pieces get the same triangles over the same points, so the two caps match
            // exactly; the negative one is just flipped to face along the plane normal.
            AddCap(cut.positive, _positive, capSubMesh, group, triangles, flat, facing, false);
            AddCap(cut.negative, _negative, capSubMesh, group, triangles, flat, _plane.normal, true);
        }
    }

    void AddCap(MeshHalf& half, SideBuilder& side, std::size_t capSubMesh, const std::vector<std::vector<std::uint32_t>>& group,
        const std::vector<std::uint32_t>& triangles, const std::vector<Vec2>& flat, const Vec3& normal, bool flip)
    {
        SliceCap cap;
        // Cross-section point to this side's new cap vertex, so that triangles of one cap share
        // vertices.
        std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;
        for (const auto& loop : group) {
            for (const std::uint32_t point : loop) {
                if (vertexOf.contains(point)) {
                    continue;
                }
                const CapPoint& p = _points[point];
                // Both caps map the plane the same way, so a texture lines up across the cut.
                const Vec2 uv = flip ? Vec2(-flat[point].x, flat[point].y) : flat[point];
                // The vertex goes into the mesh and a copy of its data into the cap record, both
                // in the order of the loops.
                vertexOf.emplace(point, side.CapVertex(p.position, normal, uv, p.weight));
                cap.vertices.push_back(p.position);
                cap.normals.push_back(normal);
                cap.boneWeights.push_back(p.weight);
            }
        }
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // Relies on the triangulator returning just indices from the group; `at` throws on
            // others.
            const std::uint32_t a = vertexOf.at(triangles[t]);
            const std::uint32_t b = vertexOf.at(triangles[t + 1]);
            const std::uint32_t c = vertexOf.at(triangles[t + 2]);
            if (flip) {
                side.Triangle(capSubMesh, a, c, b);
            } else {
                side.Triangle(capSubMesh, a, b, c);
            }
        }
        // Each filled outline gives one record, so a cut through two separate legs adds two caps
        // to each piece.
        half.caps.push_back(std::move(cap));
    }

    const MeshData& _mesh;
    Plane _plane;
    ICapTriangulator& _triangulator;
    // Signed distance to the plane for each source vertex, used by Crossing for the split
    // position.
    std::vector<float> _distance;
    // 1, 0 or -1 for each source vertex: positive side, on the plane, negative side.
    std::vector<int> _side;
    SideBuilder _negative;
    SideBuilder _positive;
    std::vector<CapPoint> _points;
    // Grid cell to the points stored in it; a cell can hold several that are further apart than
    // the weld distance.
    std::unordered_map<CellKey, std::vector<std::uint32_t>, CellKeyHash> _pointIds;
    float _weld = 0.0f;
    // How often the positive side uses each directed edge between two cross-section points.
    std::unordered_map<std::uint64_t, int> _planeEdges;
};

} // namespace

MeshCut CutMesh(const MeshData& mesh, const Plane& plane, ICapTriangulator& triangulator, MeshCutTimings* timings)
{
    MeshCut refused;
    refused.outcome = ESliceOutcome::REFUSED;
    const float length = glm::length(plane.normal);
    // Written as a negated comparison so that a NaN length is refused too.
    if (!IsFinite(plane.normal) || !std::isfinite(plane.distance) || !(length > 1e-6f) || !std::isfinite(length)) {
        refused.refusal = "the plane is not finite";
        return refused;
    }
    if (const char* problem = mesh.Problem()) {
        refused.refusal = problem;
        return refused;
    }
    if (mesh.Empty()) {
        refused.refusal = "the mesh has no triangles";
        return refused;
    }
    Plane unit;
    // Normal and distance are divided alike, so the plane stays where it is: (0,2,0) with 4
    // becomes (0,1,0) with 2. Distances are then true lengths, which the tolerance in Classify
    // depends on.
    unit.normal = plane.normal / length;
    unit.distance = plane.distance / length;
    return Cutter(mesh, unit, triangulator).Run(timings);
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh with
// outward counter-clockwise faces the parts outside cancel and the sum is the volume; an
// inside-out mesh gives it negative. The face (1,0,0), (0,1,0), (0,0,1) adds 1, or 1/6 after the
// division. On an open mesh the result depends on where the origin is.
double EnclosedVolume(const MeshData& mesh)
{
    double volume = 0.0;
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::dvec3 a(mesh.positions[indices[i]]);
            const glm::dvec3 b(mesh.positions[indices[i + 1]]);
            const glm::dvec3 c(mesh.positions[indices[i + 2]]);
            volume += glm::dot(a, glm::cross(b, c));
        }
    }
    return volume / 6.0;
}

} // namespace Quillmont::Engine
