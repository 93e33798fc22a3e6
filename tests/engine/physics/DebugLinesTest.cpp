/*
 * Checks the wireframes the physics world emits for its colliders: edge count, end positions and
 * colour, then that a disabled collider drops out of the next collection. No physics step is run,
 * so collecting already has to see boxes that were only just created.
 */
#include "PhysicsFixture.h"

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;

class DebugLinesTest : public PhysicsFixture {};

TEST_F(DebugLinesTest, SimulatedCollidersAreDrawnAsColouredWireframes)
{
    SceneObject& crate = Box("Crate", Vec3(5.0f, 1.0f, 0.0f), Vec3(2.0f, 1.0f, 1.0f));
    Box("Zone", Vec3(-5.0f, 0.0f, 0.0f), Vec3(1.0f)).GetComponent<BoxCollider>()->SetIsTrigger(true);
    PhysicsDebugLines lines;
    Physics().CollectDebugLines(lines);
    ASSERT_EQ(lines.lines.size(), 24u) << "twelve edges a box";
    int grey = 0;
    int magenta = 0;
    for (const PhysicsDebugLines::Line& line : lines.lines) {
        for (const Vec3& end : {line.from, line.to}) {
            // The crate spans x 4..6, y 0.5..1.5 and z -0.5..0.5; the extra 0.001 absorbs
            // rounding.
            const bool onCrate = std::abs(end.x - 5.0f) <= 1.001f && std::abs(end.y - 1.0f) <= 0.501f && std::abs(end.z) <= 0.501f;
            const bool onZone = std::abs(end.x + 5.0f) <= 0.501f && std::abs(end.y) <= 0.501f && std::abs(end.z) <= 0.501f;
            EXPECT_TRUE(onCrate || onZone);
        }
        grey += line.color == Color{0.6f, 0.6f, 0.6f, 1.0f} ? 1 : 0;
        magenta += line.color == Color{1.0f, 0.2f, 1.0f, 1.0f} ? 1 : 0;
    }
    EXPECT_EQ(grey, 12);
    EXPECT_EQ(magenta, 12);

    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    // The same struct is passed again without clearing it: 12 lines rather than 36 show that a
    // collection replaces the old ones.
    Physics().CollectDebugLines(lines);
    EXPECT_EQ(lines.lines.size(), 12u) << "a disabled collider is not drawn";
}

} // namespace
} // namespace Quillmont::Engine
