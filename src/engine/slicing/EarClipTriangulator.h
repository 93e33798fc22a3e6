#pragma once

#include "engine/slicing/ICapTriangulator.h"

namespace Quillmont::Engine {

/// Our own cap filler: holes are bridged into the outer loop (each hole joined through the
/// vertex it can see first to its right, rightmost hole first), then ears are clipped. Points
/// that lie on a straight run are kept, so a cap meets every edge of the cut surface exactly
/// (a degenerate sliver is emitted where one must go, which keeps the pieces closed). When no
/// proper ear is left (rounding, touching loops) it clips the most convex corner instead, so it
/// always finishes in at most as many steps as there are points.
class EarClipTriangulator final : public ICapTriangulator {
public:
    bool Triangulate(std::span<const Vec2> points, std::span<const std::vector<std::uint32_t>> loops,
        std::vector<std::uint32_t>& out) override;

private:
    struct Node {
        std::uint32_t index = 0;
        Vec2 p{0.0f};
        int prev = -1;
        int next = -1;
    };

    int LinkLoop(std::span<const Vec2> points, const std::vector<std::uint32_t>& loop, bool counterClockwise);
    bool BridgeHole(int outer, int hole);
    [[nodiscard]] bool IsEar(int ear) const;
    [[nodiscard]] float Corner(int node) const;
    void Emit(int node, std::vector<std::uint32_t>& out) const;
    void Unlink(int node);

    std::vector<Node> _nodes;
};

} // namespace Quillmont::Engine
