/*
 * Fills a polygon with holes by turning it into one closed ring and cutting corners off that ring.
 * Triangulate checks the input, LinkLoop lays loops into the shared node array as doubly linked
 * rings, BridgeHole splices holes into the outer ring, and the clipping loop emits and unlinks one
 * node at a time until three are left. Links are array indices, so they survive the array growing.
 * Bridging has to be finished before clipping, because IsEar tests just the nodes of the ring it
 * walks.
 */
#include "engine/slicing/EarClipTriangulator.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace Quillmont::Engine {

namespace {

/// Twice the signed area of (a, b, c): positive when they turn counter-clockwise.
float Cross(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// `p` inside the counter-clockwise triangle (a, b, c) or on its border.
bool InTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& p)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

int EarClipTriangulator::LinkLoop(std::span<const Vec2> points, const std::vector<std::uint32_t>& loop, bool counterClockwise)
{
    if (loop.size() < 3) {
        return -1;
    }
    // Shoelace sum, of which just the sign is used: (0,0), (1,0), (1,1) gives 1, so it turns
    // counter-clockwise.
    double area = 0.0;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2& a = points[loop[j]];
        const Vec2& b = points[loop[i]];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const bool reverse = (area > 0.0) != counterClockwise;
    const int first = static_cast<int>(_nodes.size());
    const int count = static_cast<int>(loop.size());
    for (int k = 0; k < count; ++k) {
        const std::uint32_t index = loop[static_cast<std::size_t>(reverse ? count - 1 - k : k)];
        // Both links wrap within this ring's block: with first = 4 and count = 3 the last node is
        // 6, its next is 4 and its prev is 5.
        _nodes.push_back({index, points[index], first + (k + count - 1) % count, first + (k + 1) % count});
    }
    return first;
}

bool EarClipTriangulator::BridgeHole(int outer, int hole)
{
    // The hole's rightmost point looks right along its row; the nearest outer edge it meets
    // holds the vertex it joins.
    int m = hole;
    for (int n = _nodes[hole].next; n != hole; n = _nodes[n].next) {
        if (_nodes[n].p.x > _nodes[m].p.x) {
            m = n;
        }
    }
    const Vec2 mp = _nodes[m].p;
    float bestX = std::numeric_limits<float>::infinity();
    int candidate = -1;
    int a = outer;
    do {
        const int b = _nodes[a].next;
        const Vec2 pa = _nodes[a].p;
        const Vec2 pb = _nodes[b].p;
        if ((pa.y <= mp.y && mp.y <= pb.y) || (pb.y <= mp.y && mp.y <= pa.y)) {
            // A level edge would divide by zero, so its left end is taken. Otherwise the row is
            // interpolated: (4,0) to (6,4) meets y = 1 at x = 4 + 1 * 2 / 4 = 4.5.
            const float x = pa.y == pb.y ? std::min(pa.x, pb.x) : pa.x + (mp.y - pa.y) * (pb.x - pa.x) / (pb.y - pa.y);
            if (x >= mp.x && x < bestX) {
                bestX = x;
                candidate = pa.x > pb.x ? a : b;
                if (pa.y == mp.y && pa.x == x) {
                    candidate = a;
                } else if (pb.y == mp.y && pb.x == x) {
                    candidate = b;
                }
            }
        }
        a = b;
    } while (a != outer);
    if (candidate < 0) {
        return false;
    }
    // An outer vertex inside the triangle (hole point, hit, candidate) would hide the
    // candidate; the one closest in angle to the row is visible instead.
    const Vec2 hit(bestX, mp.y);
    const Vec2 cp = _nodes[candidate].p;
    if (cp != hit) {
        // InTriangle needs counter-clockwise corners, so hit and candidate trade places with the
        // side of the row the candidate is on.
        const bool upper = cp.y > mp.y;
        const Vec2 t0 = mp;
        const Vec2 t1 = upper ? hit : cp;
        const Vec2 t2 = upper ? cp : hit;
        float bestTan = std::numeric_limits<float>::infinity();
        int n = outer;
        do {
            const Vec2 p = _nodes[n].p;
            if (n != candidate && p.x >= mp.x && p != mp && InTriangle(t0, t1, t2, p) && Corner(n) < 0.0f) {
                // The lower bound keeps the division defined for a vertex straight above or below
                // the hole point. Seen from (0,0), a vertex at (4,1) has tangent 0.25 and beats
                // one at (2,1) with 0.5.
                const float tangent = std::abs(p.y - mp.y) / std::max(p.x - mp.x, 1e-20f);
                if (tangent < bestTan || (tangent == bestTan && p.x < _nodes[candidate].p.x)) {
                    bestTan = tangent;
                    candidate = n;
                }
            }
            n = _nodes[n].next;
        } while (n != outer);
    }
    // Both bridge ends are duplicated so the ring walks the bridge once each way: candidate, m,
    // round the hole, m2, p2, then on along the outer ring.
    const int m2 = static_cast<int>(_nodes.size());
    _nodes.push_back(_nodes[m]);
    const int p2 = static_cast<int>(_nodes.size());
    _nodes.push_back(_nodes[candidate]);
    const int mPrev = _nodes[m].prev;
    const int pNext = _nodes[candidate].next;
    _nodes[candidate].next = m;
    _nodes[m].prev = candidate;
    _nodes[mPrev].next = m2;
    _nodes[m2].prev = mPrev;
    _nodes[m2].next = p2;
    _nodes[p2].prev = m2;
    _nodes[p2].next = pNext;
    _nodes[pNext].prev = p2;
    return true;
}

// Positive at a convex corner of the counter-clockwise ring, negative at a reflex one, zero on a
// straight run.
float EarClipTriangulator::Corner(int node) const
{
    const Node& n = _nodes[node];
    return Cross(_nodes[n.prev].p, n.p, _nodes[n.next].p);
}

bool EarClipTriangulator::IsEar(int ear) const
{
    if (Corner(ear) <= 0.0f) {
        return false;
    }
    const Node& b = _nodes[ear];
    const Vec2 pa = _nodes[b.prev].p;
    const Vec2 pc = _nodes[b.next].p;
    const Vec2 low = glm::min(glm::min(pa, b.p), pc);
    const Vec2 high = glm::max(glm::max(pa, b.p), pc);
    for (int n = _nodes[b.next].next; n != b.prev; n = _nodes[n].next) {
        const Vec2 p = _nodes[n].p;
        // The box test is a cheap way out before the cross products. Nodes at the same position as
        // a corner are skipped because bridging leaves twins there, and a twin would block its own
        // ear.
        if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y || p == pa || p == b.p || p == pc) {
            continue;
        }
        // The border counts as inside, so a straight-run vertex lying on the new diagonal blocks
        // the ear instead of being cut off from its edge.
        if (InTriangle(pa, b.p, pc, p) && Corner(n) <= 0.0f) {
            return false;
        }
    }
    return true;
}

void EarClipTriangulator::Emit(int node, std::vector<std::uint32_t>& out) const
{
    const Node& n = _nodes[node];
    out.insert(out.end(), {_nodes[n.prev].index, n.index, _nodes[n.next].index});
}

void EarClipTriangulator::Unlink(int node)
{
    Node& n = _nodes[node];
    _nodes[n.prev].next = n.next;
    _nodes[n.next].prev = n.prev;
}

bool EarClipTriangulator::Triangulate(std::span<const Vec2> points, std::span<const std::vector<std::uint32_t>> loops,
    std::vector<std::uint32_t>& out)
{
    _nodes.clear();
    if (loops.empty()) {
        return false;
    }
    // Checked before anything is linked, so a bad index or a NaN leaves `out` untouched.
    for (const auto& loop : loops) {
        for (const std::uint32_t index : loop) {
            if (index >= points.size() || !std::isfinite(points[index].x) || !std::isfinite(points[index].y)) {
                return false;
            }
        }
    }
    const int outer = LinkLoop(points, loops[0], true);
    if (outer < 0) {
        return false;
    }
    struct Hole {
        int node;
        float maxX;
    };
    std::vector<Hole> holes;
    for (std::size_t k = 1; k < loops.size(); ++k) {
        const int hole = LinkLoop(points, loops[k], false);
        if (hole < 0) {
            continue;
        }
        float maxX = _nodes[hole].p.x;
        for (int n = _nodes[hole].next; n != hole; n = _nodes[n].next) {
            maxX = std::max(maxX, _nodes[n].p.x);
        }
        holes.push_back({hole, maxX});
    }
    // Rightmost first, so that holes further right are already part of the ring when a later hole
    // looks right. The stable sort keeps input order on ties, which makes the result repeatable.
    std::stable_sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) { return a.maxX > b.maxX; });
    for (const Hole& hole : holes) {
        // A hole that meets nothing to its right lies outside the outer loop: it is left out.
        BridgeHole(outer, hole.node);
    }

    const std::size_t mark = out.size();
    // Counted on the ring, since a bridge adds two nodes and a skipped hole adds none: a square
    // with a square hole has 4 + 4 + 2 = 10 nodes and gives 8 triangles.
    int count = 1;
    for (int n = _nodes[outer].next; n != outer; n = _nodes[n].next) {
        ++count;
    }
    int ear = outer;
    int stop = ear;
    bool relaxed = false;
    while (count > 3) {
        int clip = -1;
        if (IsEar(ear) || (relaxed && Corner(ear) >= 0.0f)) {
            clip = ear;
        } else {
            ear = _nodes[ear].next;
            if (ear != stop) {
                continue;
            }
            if (!relaxed) {
                // A full turn without an ear: slivers on straight runs may go now.
                relaxed = true;
                continue;
            }
            // Still none (rounding, loops touching at a point): clip the most convex corner.
            clip = ear;
            // Some corner is clipped here whatever its shape, so the count drops and the loop
            // ends.
            for (int n = _nodes[ear].next; n != ear; n = _nodes[n].next) {
                if (Corner(n) > Corner(clip)) {
                    clip = n;
                }
            }
        }
        Emit(clip, out);
        ear = _nodes[clip].next;
        stop = ear;
        Unlink(clip);
        --count;
        relaxed = false;
    }
    if (count == 3) {
        Emit(ear, out);
    }
    if (out.size() == mark) {
        return false;
    }
    return true;
}

} // namespace Quillmont::Engine
