/*
 * Runs the ear-clipping triangulator over shared cross-sections, which it must cover exactly, and
 * over unusable loops, which it must refuse.
 */
#include "CapPolygonCases.h"

#include "engine/slicing/EarClipTriangulator.h"

#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::CapPolygonCases;

TEST(CapTriangulatorTest, EveryCrossSectionIsCoveredExactlyWithNoGapOrOverlap)
{
    // One triangulator serves all the cases, so anything left over from one section would disturb
    // the next.
    EarClipTriangulator triangulator;
    for (const auto& c : CapPolygonCases::All()) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> triangles;
        ASSERT_TRUE(triangulator.Triangulate(c.points, c.loops, triangles));
        EXPECT_EQ(CapPolygonCases::CoverageProblem(c, triangles), "");
    }
}

TEST(CapTriangulatorTest, UnusableLoopsAreRefusedWithoutTouchingTheOutput)
{
    EarClipTriangulator triangulator;
    // The last point is NaN; only the loop that uses index 3 reaches it.
    const std::vector<Vec2> points{{0, 0}, {1, 0}, {1, 1}, {std::nanf(""), 0}};
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint32_t>> loops;
    };
    for (const Case& c : {Case{"no loops", {}}, Case{"two points", {{0, 1}}}, Case{"an index past the points", {{0, 1, 7}}},
             Case{"a point that is not finite", {{0, 1, 3}}}}) {
        SCOPED_TRACE(c.name);
        // The 42 stands for a caller's earlier contents, which a refusal has to leave alone.
        std::vector<std::uint32_t> out{42};
        EXPECT_FALSE(triangulator.Triangulate(points, c.loops, out));
        EXPECT_EQ(out, std::vector<std::uint32_t>{42});
    }
}

} // namespace
} // namespace Quillmont::Engine
