/*
 * Builds closed triangle meshes as MeshData and tells whether a mesh is closed. The box and the
 * spheres come from MeshBuilder through FromBuilder; the torus and the voxel solids fill positions
 * and indices by hand and end with FaceOutwards, which settles the winding by the sign of the
 * volume. ClosedProblem does not care how a mesh was made: it joins vertices by position and
 * counts directed edges, so it also suits pieces whose seams repeat vertices. The functions are
 * static and share no state.
 */
#pragma once

#include "engine/math/Plane.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/slicing/MeshData.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Quillmont::Testing {

using Engine::MeshData;
using Engine::Vec3;

/// Closed solids to cut, and the checks a cut piece must pass.
struct SliceMeshes {
    static MeshData FromBuilder(const Engine::MeshBuilder& builder)
    {
        const auto mesh = builder.Build("shape");
        return MeshData::From(*mesh);
    }

    static MeshData Cube(float size = 1.0f)
    {
        Engine::MeshBuilder builder;
        builder.AddBox(Vec3(size), {});
        return FromBuilder(builder);
    }

    // The detail comes first here and the radius last, while AddSphere takes the radius first.
    static MeshData Sphere(int segments, int rings, float radius = 0.5f)
    {
        Engine::MeshBuilder builder;
        builder.AddSphere(radius, segments, rings, {});
        return FromBuilder(builder);
    }

    /// A closed sphere of about `triangles` triangles.
    static MeshData SphereOf(int triangles)
    {
        // With 2r segments and r rings, at two triangles a cell, a sphere has about 4r² triangles,
        // so r is the root of a quarter of the count. For 1000 that is 15.8, rounded to 16 rings
        // and 32 segments, about 1024 triangles. The floor of 3 keeps tiny counts a solid.
        const int rings = std::max(3, static_cast<int>(std::lround(std::sqrt(triangles / 4.0))));
        return Sphere(2 * rings, rings);
    }

    /// A ring around +Y: `major` radius to the tube's centre, `minor` the tube's radius.
    static MeshData Torus(float major, float minor, int around, int tube)
    {
        MeshData data;
        data.subMeshes.resize(1);
        // Vertices are stored ring by ring, `tube` of them for each step around, which is the
        // order `at` counts on.
        for (int i = 0; i < around; ++i) {
            const float u = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(around);
            for (int j = 0; j < tube; ++j) {
                const float v = 2.0f * 3.14159265f * static_cast<float>(j) / static_cast<float>(tube);
                const Vec3 centre(major * std::cos(u), 0.0f, major * std::sin(u));
                const Vec3 normal(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
                data.positions.push_back(centre + normal * minor);
                data.normals.push_back(normal);
            }
        }
        // The remainders join the last ring to the first without repeating vertices: with around =
        // 8 and tube = 4, at(8, 1) is vertex 1 again.
        const auto at = [&](int i, int j) { return static_cast<std::uint32_t>((i % around) * tube + (j % tube)); };
        for (int i = 0; i < around; ++i) {
            for (int j = 0; j < tube; ++j) {
                const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                data.subMeshes[0].insert(data.subMeshes[0].end(), {a, b, c, a, c, d});
            }
        }
        // At u = v = 0 the edge a-b runs along +Z and a-d along +Y, whose cross product is -X
        // while the normal is +X. The triangles are thus wound inwards until this call turns them;
        // the normals already point out.
        FaceOutwards(data);
        return data;
    }

    /// Unit cubes at the given grid cells, faces only where a cell meets an empty one.
    /// `skinned`: corners up to y = 1 follow bone 0, from y = 3 bone 1, those at y = 2 both.
    static MeshData Voxels(const std::set<std::tuple<int, int, int>>& cells, bool skinned = false)
    {
        MeshData data;
        data.subMeshes.resize(1);
        // Faces that meet at a grid corner share one vertex through this map. Normals are not
        // filled in.
        std::map<std::tuple<int, int, int>, std::uint32_t> corner;
        const auto vertex = [&](int x, int y, int z) {
            const auto key = std::make_tuple(x, y, z);
            const auto found = corner.find(key);
            if (found != corner.end()) {
                return found->second;
            }
            const auto index = static_cast<std::uint32_t>(data.positions.size());
            data.positions.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
            if (skinned) {
                Engine::BoneWeight w;
                // The weights go in step with the positions, one for each new vertex. At y = 2 the
                // bones are {1, 0} at half each; at y = 1 bone 0 has the full weight, at y = 3
                // bone 1.
                w.boneIndex = {y <= 1 ? 0 : 1, y <= 1 ? 1 : 0, 0, 0};
                w.weight = y == 2 ? std::array<float, 4>{0.5f, 0.5f, 0.0f, 0.0f} : std::array<float, 4>{1.0f, 0.0f, 0.0f, 0.0f};
                data.boneWeights.push_back(w);
            }
            corner.emplace(key, index);
            return index;
        };
        const std::array<std::array<int, 3>, 6> directions{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
        for (const auto& [x, y, z] : cells) {
            for (const auto& d : directions) {
                // A wall between two filled cells gets no face from either side: two neighbouring
                // cubes give 10 faces, not 12. Cells that touch along an edge alone leave four
                // faces on it, which ClosedProblem reports.
                if (cells.contains({x + d[0], y + d[1], z + d[2]})) {
                    continue;
                }
                // The face's four corners, wound once around its outward direction.
                const int axis = d[0] != 0 ? 0 : (d[1] != 0 ? 1 : 2);
                // The axes are taken in cyclic order, so that u cross w points along +axis; for
                // axis = 1 they are u = 2 and w = 0. The steps then wind counter-clockwise seen
                // from the positive side.
                const int u = (axis + 1) % 3;
                const int w = (axis + 2) % 3;
                std::array<std::uint32_t, 4> q{};
                const std::array<std::array<int, 2>, 4> steps{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
                for (std::size_t k = 0; k < 4; ++k) {
                    std::array<int, 3> p{x, y, z};
                    p[static_cast<std::size_t>(axis)] += (d[static_cast<std::size_t>(axis)] > 0 ? 1 : 0);
                    p[static_cast<std::size_t>(u)] += steps[k][0];
                    p[static_cast<std::size_t>(w)] += steps[k][1];
                    q[k] = vertex(p[0], p[1], p[2]);
                }
                // A face looking the negative way needs the opposite winding; swapping the second
                // and fourth corners reverses it and keeps the first.
                if (d[static_cast<std::size_t>(axis)] < 0) {
                    std::swap(q[1], q[3]);
                }
                data.subMeshes[0].insert(data.subMeshes[0].end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            }
        }
        FaceOutwards(data);
        return data;
    }

    /// Flips every triangle of a mesh that came out inside out (negative volume).
    static void FaceOutwards(MeshData& data)
    {
        // The sum is six times the signed volume, gathered from tetrahedra with their tip at the
        // origin. The sign alone matters, so nothing is divided. One decision covers the whole
        // mesh, so its triangles must already agree with each other; a volume of zero changes
        // nothing.
        double volume = 0.0;
        for (const auto& indices : data.subMeshes) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const auto& a = data.positions[indices[i]];
                const auto& b = data.positions[indices[i + 1]];
                const auto& c = data.positions[indices[i + 2]];
                volume += glm::dot(glm::dvec3(a), glm::cross(glm::dvec3(b), glm::dvec3(c)));
            }
        }
        if (volume < 0.0) {
            for (auto& indices : data.subMeshes) {
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    std::swap(indices[i + 1], indices[i + 2]);
                }
            }
        }
    }

    /// Empty when every edge (by position) is met by exactly two triangles running it in
    /// opposite directions; otherwise what is wrong. Zero-length edges are skipped.
    static std::string ClosedProblem(const MeshData& data)
    {
        // Positions closer than 1e-5 are one point (seams repeat vertices with rounding).
        std::map<std::array<long long, 3>, std::vector<std::pair<Vec3, int>>> cells;
        int next = 0;
        const auto id = [&](const Vec3& p) {
            // Grid cells are 1e-4 wide, ten times the joining distance, so a match lies in the
            // home cell or next to it. The neighbours are needed: x = 0.000049 rounds to cell 0
            // and x = 0.000051 to cell 1, though they are 2e-6 apart.
            const std::array<long long, 3> home{std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)};
            for (long long dx = -1; dx <= 1; ++dx) {
                for (long long dy = -1; dy <= 1; ++dy) {
                    for (long long dz = -1; dz <= 1; ++dz) {
                        const auto found = cells.find({home[0] + dx, home[1] + dy, home[2] + dz});
                        if (found == cells.end()) {
                            continue;
                        }
                        for (const auto& [q, index] : found->second) {
                            if (glm::distance(p, q) < 1e-5f) {
                                return index;
                            }
                        }
                    }
                }
            }
            cells[home].emplace_back(p, next);
            return next++;
        };
        std::map<std::pair<int, int>, int> directed;
        for (const auto& indices : data.subMeshes) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const std::array<int, 3> t{id(data.positions[indices[i]]), id(data.positions[indices[i + 1]]), id(data.positions[indices[i + 2]])};
                for (std::size_t k = 0; k < 3; ++k) {
                    const int a = t[k];
                    const int b = t[(k + 1) % 3];
                    if (a != b) {
                        ++directed[{a, b}];
                    }
                }
            }
        }
        // An open border counts 1 and 0, an edge shared by four faces 2 and 2, and both fail. The
        // first bad edge is returned, named by the joined point numbers and not by vertex indices.
        // A mesh without triangles passes.
        for (const auto& [edge, count] : directed) {
            const auto back = directed.find({edge.second, edge.first});
            const int reverse = back == directed.end() ? 0 : back->second;
            if (count != 1 || reverse != 1) {
                return "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " runs " + std::to_string(count)
                    + " times one way and " + std::to_string(reverse) + " the other";
            }
        }
        return {};
    }
};

} // namespace Quillmont::Testing
