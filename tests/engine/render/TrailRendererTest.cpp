/*
 * Checks how a moving object's trail gains points, drops them by age, and becomes drawable
 * geometry. The fixture owns one object with a trail of 0.5 s lifetime and 0.1 minimum spacing,
 * and every test drives it through whole frames before reading the points, bounds or vertices.
 */
#include "RenderFixture.h"

#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Testing::RenderFixture;

class TrailRendererTest : public RenderFixture {
protected:
    TrailRendererTest()
        : object(GetWorld().CreateObject("Bullet"))
        , trail(object.AddComponent<TrailRenderer>())
    {
        trail.SetTime(0.5f);
        trail.SetMinVertexDistance(0.1f);
    }
    void MoveFrames(int frames, const Vec3& step)
    {
        // One frame runs after each step, so the trail sees every intermediate position instead of
        // a single jump to the end.
        for (int i = 0; i < frames; ++i) {
            object.GetTransform().SetPosition(object.GetTransform().Position() + step);
            RunFrames(1);
        }
    }

    SceneObject& object;
    TrailRenderer& trail;
};

TEST_F(TrailRendererTest, DropsPointsAsItMovesAndForgetsOldOnes)
{
    MoveFrames(10, {0.2f, 0, 0});
    EXPECT_EQ(trail.PointCount(), 10u);
    MoveFrames(10, {0.01f, 0, 0});
    EXPECT_LE(trail.PointCount(), 11u) << "steps shorter than the minimum distance add at most one point";
    // At sixty frames a second, the ten slow frames and these 25 come to about 0.58 s, past the
    // lifetime of everything laid during the fast moves.
    RunFrames(25);
    EXPECT_LE(trail.PointCount(), 1u) << "points older than 0.5 s are gone";
}

TEST_F(TrailRendererTest, ClearForgetsEverythingForAPooledRefire)
{
    MoveFrames(10, {0.2f, 0, 0});
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    object.GetTransform().SetPosition({100, 0, 0});
    RunFrames(1);
    EXPECT_EQ(trail.PointCount(), 1u);
    EXPECT_GT(trail.WorldBounds().Min().x, 99.0f) << "no streak back to where it was";
}

TEST_F(TrailRendererTest, DrawsARibbonAcrossTheView)
{
    AddCamera({0, 0, -10});
    trail.SetStartWidth(0.4f);
    trail.SetEndWidth(0.4f);
    MoveFrames(5, {0.5f, 0, 0});
    const auto& view = DrawFrame().at(0);
    ASSERT_EQ(view.items.size(), 1u);
    // Each pair of neighbouring points makes two triangles with no shared vertices, so five points
    // would give 24.
    ASSERT_EQ(view.vertices.size(), (trail.PointCount() - 1) * 6);
    for (const DynamicVertex& v : view.vertices) {
        EXPECT_NEAR(std::abs(v.position.y), 0.2f, 1e-4f) << "half the width either side of a horizontal path";
    }
    trail.SetEmitting(false);
    MoveFrames(3, {0.5f, 0, 0});
    RunFrames(40);
    EXPECT_EQ(trail.PointCount(), 0u);
}

} // namespace
} // namespace Quillmont::Engine
