/*
 * Fills a polygon with holes by feeding its loops to a GLU tessellator and gathering the triangles
 * GLU reports back. Triangulate resets the per-call state and hands over each point with its index
 * as vertex data. The static callbacks, which get the object pointer given to gluTessBeginPolygon,
 * write to that state while the polygon runs. The caller receives triangles only when no callback
 * or index check has failed.
 */
#pragma once

// libGLU's polygon tessellator behind our cap-filling interface, for comparison with our own.
// Points are passed by index; a point GLU would have to invent (where loops cross) is not
// representable, so such a polygon counts as refused.

#include "engine/slicing/ICapTriangulator.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <span>
#include <cstdint>
#include <vector>

namespace Quillmont::Bench {

class GluCapTriangulator final : public Engine::ICapTriangulator {
public:
    GluCapTriangulator()
        : _tess(gluNewTess())
    {
        gluTessCallback(_tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&OnVertex));
        // With an edge flag callback set, GLU emits separate triangles instead of fans and strips,
        // so _out can be read as plain triples.
        gluTessCallback(_tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&OnEdgeFlag)); // triangles only
        gluTessCallback(_tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&OnCombine));
        gluTessCallback(_tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&OnError));
        // Under the odd rule the area inside the ring alone has winding 1 and is filled, while the
        // hole has 0 or 2 and stays open, whichever way the loops run.
        gluTessProperty(_tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        gluTessNormal(_tess, 0.0, 0.0, 1.0);
    }
    ~GluCapTriangulator() override { gluDeleteTess(_tess); }
    GluCapTriangulator(const GluCapTriangulator&) = delete;
    GluCapTriangulator& operator=(const GluCapTriangulator&) = delete;

    bool Triangulate(std::span<const Engine::Vec2> points, std::span<const std::vector<std::uint32_t>> loops,
        std::vector<std::uint32_t>& out) override
    {
        _out.clear();
        _failed = false;
        _points = points;
        _coordinates.clear();
        std::size_t count = 0;
        for (const auto& loop : loops) {
            count += loop.size();
        }
        _coordinates.reserve(count); // gluTessVertex keeps the pointers until the polygon ends
        gluTessBeginPolygon(_tess, this);
        for (const auto& loop : loops) {
            gluTessBeginContour(_tess);
            for (const std::uint32_t index : loop) {
                // A bad index is skipped without returning, so the contour and polygon calls still
                // end in pairs and the tessellator stays usable for the next call.
                if (index >= points.size()) {
                    _failed = true;
                    continue;
                }
                _coordinates.push_back({points[index].x, points[index].y, 0.0});
                gluTessVertex(_tess, _coordinates.back().data(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
            }
            gluTessEndContour(_tess);
        }
        gluTessEndPolygon(_tess);
        if (_failed || _out.empty() || _out.size() % 3 != 0) {
            return false;
        }
        // Appends, and only on success, so a refused polygon leaves `out` as it was.
        out.insert(out.end(), _out.begin(), _out.end());
        return true;
    }

private:
    static void GLAPIENTRY OnVertex(void* vertex, void* self)
    {
        static_cast<GluCapTriangulator*>(self)->_out.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(vertex)));
    }
    static void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}
    static void GLAPIENTRY OnCombine(GLdouble coords[3], void* data[4], GLfloat[4], void** out, void* self)
    {
        // Coincident points are one of them; a real crossing would need a new point.
        auto& tess = *static_cast<GluCapTriangulator*>(self);
        *out = data[0];
        for (int i = 0; i < 4; ++i) {
            const auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(data[i]));
            // Index 0 travels as a null pointer, so slot 0 is tried even when it is null.
            if (data[i] != nullptr || i == 0) {
                const Engine::Vec2& p = tess._points[index];
                if (std::abs(p.x - coords[0]) < 1e-6 && std::abs(p.y - coords[1]) < 1e-6) {
                    *out = data[i];
                    return;
                }
            }
        }
        // *out still holds data[0], so GLU can finish the polygon although it will be refused.
        tess._failed = true;
    }
    static void GLAPIENTRY OnError(GLenum, void* self) { static_cast<GluCapTriangulator*>(self)->_failed = true; }

    GLUtesselator* _tess;
    std::vector<std::array<GLdouble, 3>> _coordinates;
    std::vector<std::uint32_t> _out;
    std::span<const Engine::Vec2> _points;
    bool _failed = false;
};

} // namespace Quillmont::Bench
