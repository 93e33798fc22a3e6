#pragma once

#include "engine/slicing/ICapTriangulator.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::Testing {

using Engine::Vec2;

/// Cross-sections a cap filler must fill exactly, and the check that it did: the shapes a cut
/// really gives (straight runs of points where a cut crosses a flat face's diagonal, concave
/// outlines, holes, many points) and the awkward ones (a hole touching its outer loop, a point
/// repeated).
struct CapPolygonCase {
    std::string name;
    std::vector<Vec2> points;
    std::vector<std::vector<std::uint32_t>> loops; // outer first, counter-clockwise; holes clockwise
};

struct CapPolygonCases {
    static std::vector<std::uint32_t> Add(CapPolygonCase& c, const std::vector<Vec2>& loop)
    {
        std::vector<std::uint32_t> indices;
        for (const Vec2& p : loop) {
            indices.push_back(static_cast<std::uint32_t>(c.points.size()));
            c.points.push_back(p);
        }
        c.loops.push_back(indices);
        return indices;
    }

    static std::vector<Vec2> Circle(int count, float radius, bool clockwise, Vec2 centre = Vec2(0.0f))
    {
        std::vector<Vec2> loop;
        for (int i = 0; i < count; ++i) {
            const float a = 6.2831853f * static_cast<float>(clockwise ? count - i : i) / static_cast<float>(count);
            loop.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
        }
        return loop;
    }

    static std::vector<CapPolygonCase> All()
    {
        std::vector<CapPolygonCase> cases;
        const auto make = [&cases](std::string name, std::vector<std::vector<Vec2>> loops) {
            CapPolygonCase c{std::move(name), {}, {}};
            for (const auto& loop : loops) {
                Add(c, loop);
            }
            cases.push_back(std::move(c));
        };
        make("square", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
        make("square with points on its sides", {{{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}}});
        make("comb", {{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}});
        make("C", {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}}});
        make("square with a hole", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}});
        make("square with two holes", {{{0, 0}, {6, 0}, {6, 4}, {0, 4}}, {{1, 1}, {1, 3}, {2.5f, 3}, {2.5f, 1}},
            {{3.5f, 1}, {3.5f, 3}, {5, 3}, {5, 1}}});
        make("holes in a row with the bridge row", {{{0, 0}, {8, 0}, {8, 2}, {0, 2}}, {{1, 0.5f}, {1, 1.5f}, {2, 1}},
            {{4, 0.5f}, {4, 1.5f}, {5, 1}}, {{6, 1}, {6, 1.5f}, {7, 1}}});
        make("ring of 256 with a hole of 128", {Circle(256, 1.0f, false), Circle(128, 0.5f, true)});
        make("hole touching the outer loop", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{2, 0}, {1, 2}, {3, 2}}});
        make("a repeated point", {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}});
        make("nearly collinear run", {{{0, 0}, {1, 1e-7f}, {2, 0}, {3, -1e-7f}, {4, 0}, {4, 1}, {0, 1}}});
        return cases;
    }

    /// Empty when the triangles cover the polygon exactly: each loop edge used once by a
    /// triangle running the same way, every other triangle edge matched by as many running back,
    /// the covered area the polygon's, no triangle turning clockwise. Else what is wrong.
    static std::string CoverageProblem(const CapPolygonCase& c, const std::vector<std::uint32_t>& triangles)
    {
        // Points that are one point (a repeated index) count as one.
        std::map<std::pair<float, float>, std::uint32_t> canonical;
        std::vector<std::uint32_t> id(c.points.size());
        for (std::uint32_t i = 0; i < c.points.size(); ++i) {
            id[i] = canonical.emplace(std::pair{c.points[i].x, c.points[i].y}, i).first->second;
        }
        const auto cross = [&](std::uint32_t a, std::uint32_t b, std::uint32_t d) {
            const Vec2 u = c.points[b] - c.points[a];
            const Vec2 v = c.points[d] - c.points[a];
            return static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
        };
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
        double area = 0.0;
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const double twice = cross(triangles[t], triangles[t + 1], triangles[t + 2]);
            if (twice < -1e-9) {
                return "triangle " + std::to_string(t / 3) + " turns clockwise";
            }
            area += twice * 0.5;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t a = id[triangles[t + k]];
                const std::uint32_t b = id[triangles[t + (k + 1) % 3]];
                if (a != b) {
                    ++edges[{a, b}];
                }
            }
        }
        double expected = 0.0;
        for (const auto& loop : c.loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const std::uint32_t a = id[loop[i]];
                const std::uint32_t b = id[loop[(i + 1) % loop.size()]];
                expected += (static_cast<double>(c.points[a].x) * c.points[b].y - static_cast<double>(c.points[b].x) * c.points[a].y) * 0.5;
                if (a == b) {
                    continue;
                }
                if (--edges[{a, b}] != 0) {
                    return "loop edge " + std::to_string(a) + "-" + std::to_string(b) + " is not covered exactly once";
                }
                edges.erase({a, b});
            }
        }
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            if (back == edges.end() || back->second != count) {
                return "inner edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " is not matched";
            }
        }
        if (std::abs(area - expected) > 1e-5 * std::max(1.0, std::abs(expected))) {
            return "covers " + std::to_string(area) + " of " + std::to_string(expected);
        }
        return {};
    }
};

} // namespace Quillmont::Testing
