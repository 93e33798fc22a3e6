/*
 * Checks how the autoplay bot picks a target and decides whether a throw may be made. World points
 * are turned into sightings through a camera, sightings that are not visible are dropped, and the
 * nearest to the player among the rest wins by index. Visibility is judged from the camera but
 * distance from the player, and the fixture keeps the two a metre apart so that mixing them up
 * shows. The path tests need no world: they measure the gap between a straight throw and the
 * upright segments that stand for hostages.
 */
#include "EngineFixture.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayTargetChooser.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/enemies/SimpleEnemyCharacterController.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Project::Game {
namespace {

using Engine::Vec3;

/// A game camera at the origin looking along +Z (60° high), and a player just behind it.
class AutoplayTargetChooserTest : public Engine::Testing::EngineFixture {
protected:
    AutoplayTargetChooserTest()
    {
        _camera = &GetWorld().CreateObject("GameCamera").AddComponent<Engine::Camera>();
        // A tall, narrow target: the view is 450 / 975 = 0.46 times as wide as it is high, so a
        // point leaves it sideways much sooner than upwards.
        _camera->SetTargetSize({450, 975});
    }

    Engine::Camera& Camera() { return *_camera; }

    /// The index the bot would choose among `points`, seen from the player.
    std::optional<std::size_t> Choose(const std::vector<Vec3>& points)
    {
        // One sighting is kept for each point, visible or not, so the index chosen among the
        // sightings is also the index into the points.
        std::vector<AutoplaySighting> sightings;
        for (const Vec3& point : points) {
            sightings.push_back(AutoplayTargetChooser::See(Camera(), point, PlayerPosition));
        }
        return AutoplayTargetChooser::ChooseNearestVisible(sightings);
    }

    static constexpr Vec3 PlayerPosition{0.0f, 0.0f, -1.0f};

private:
    // Borrowed from the world's object, which holds the component; set once in the constructor.
    Engine::Camera* _camera = nullptr;
};

TEST_F(AutoplayTargetChooserTest, SeesAPointAheadInTheMiddleOfTheWindowAtItsDepth)
{
    const AutoplaySighting ahead = AutoplayTargetChooser::See(Camera(), {0.0f, 0.0f, 6.0f}, PlayerPosition);
    EXPECT_NEAR(ahead.viewport.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.viewport.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.depth, 6.0f, 1e-4f);
    // Depth runs from the camera at z = 0 and distance from the player at z = -1, hence 6 and 7
    // for the same point.
    EXPECT_NEAR(ahead.distance, 7.0f, 1e-4f);
    EXPECT_TRUE(AutoplayTargetChooser::IsVisible(ahead));

    // A camera drawing into the right half of the window: the tap goes to the right half.
    Camera().SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    const AutoplaySighting right = AutoplayTargetChooser::See(Camera(), {0.0f, 0.0f, 6.0f}, PlayerPosition);
    // The middle of a rect that starts at 0.5 and is 0.5 wide lies at 0.5 + 0.5 * 0.5 = 0.75 of
    // the whole window. The height is not split, so y stays at 0.5.
    EXPECT_NEAR(right.viewport.x, 0.75f, 1e-4f);
    EXPECT_NEAR(right.viewport.y, 0.5f, 1e-4f);
}

TEST_F(AutoplayTargetChooserTest, ChoosesTheNearestEnemyItCanSee)
{
    struct Case {
        std::string name;
        std::vector<Vec3> enemies;
        std::optional<std::size_t> expected;
    };
    // Distances are from the player at z = -1. In the first case they are 9 and about 5.02, so
    // index 1 wins; two equal distances keep the earlier index. The enemy at z = -0.5 is only 0.5
    // from the player, yet loses to one 13 away because it is behind the camera. The one at z = 0
    // has no depth at all.
    const std::vector<Case> cases = {
        {"the nearer of two ahead", {{0.0f, 0.0f, 8.0f}, {0.5f, 0.0f, 4.0f}}, 1},
        {"the first of two equally near", {{-1.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}}, 0},
        {"off to the side is ignored, however near", {{0.0f, 0.0f, 9.0f}, {30.0f, 0.0f, 3.0f}}, 0},
        {"above the top of the window is ignored", {{0.0f, 20.0f, 4.0f}, {0.0f, 0.0f, 9.0f}}, 1},
        {"behind the camera is ignored", {{0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 12.0f}}, 1},
        {"beside the camera's eye is ignored", {{0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, 12.0f}}, 1},
        {"none on screen", {{0.0f, 0.0f, -4.0f}, {40.0f, 0.0f, 2.0f}}, std::nullopt},
        {"no enemies", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Choose(c.enemies), c.expected) << c.name;
    }
}

TEST_F(AutoplayTargetChooserTest, PointsThatDoNotProjectAreNotSeen)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Built by hand as viewport, depth and distance, so each holds one bad value a camera might
    // give: a viewport that is not a number, an infinite depth, and a depth of zero.
    for (const AutoplaySighting& sighting : {AutoplaySighting{{nan, 0.5f}, 5.0f, 1.0f},
             AutoplaySighting{{0.5f, 0.5f}, inf, 1.0f}, AutoplaySighting{{0.5f, 0.5f}, 0.0f, 1.0f}}) {
        EXPECT_FALSE(AutoplayTargetChooser::IsVisible(sighting));
    }
}

TEST_F(AutoplayTargetChooserTest, AnEnemyWithoutAPuppetIsAimedAtAboveItsFeet)
{
    Engine::SceneObject& object = GetWorld().CreateObject("Enemy");
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // No puppet is attached, so the aim point comes from the object's position: only y is raised,
    // by BodyCentreHeight.
    auto& enemy = object.AddComponent<PulpBlitz::Game::SimpleEnemyCharacterController>();
    const Vec3 centre = AutoplayBot::BodyCentre(enemy);
    EXPECT_NEAR(centre.x, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 2.0f + AutoplayBot::BodyCentreHeight, 1e-5f);
    EXPECT_NEAR(centre.z, 3.0f, 1e-5f);
}

TEST(AutoplayPathTest, AThrowIsClearOnlyWhenItPassesWideOfEveryHostage)
{
    // A hostage standing 1.8 m tall at x = 1, z = 5; the throw runs from the origin along +z.
    const std::vector<AutoplayObstacle> hostage = {{Vec3(1.0f, 0.0f, 5.0f), Vec3(1.0f, 1.8f, 5.0f)}};
    struct Case {
        const char* name;
        Vec3 to;
        float clearance;
        bool clear;
    };
    // Throws start at (0, 1, 0). Straight ahead the hostage is 1 m off, which is clear for 0.7 and
    // blocked for 1.2. A throw ending at z = 3 stops 2 m short of it, so only the segment counts
    // and not the line beyond the target. The last target is 0.2 m from the feet, inside the
    // clearance.
    const Case cases[] = {
        {"straight past at a metre", Vec3(0.0f, 1.0f, 10.0f), 0.7f, true},
        {"past at a metre, asking for more room", Vec3(0.0f, 1.0f, 10.0f), 1.2f, false},
        {"through the hostage", Vec3(2.0f, 1.0f, 10.0f), 0.7f, false},
        {"a target in front of the hostage", Vec3(1.0f, 1.0f, 3.0f), 0.7f, true},
        {"over its head", Vec3(1.0f, 6.0f, 10.0f), 0.7f, true},
        {"a target at its feet", Vec3(1.0f, 0.0f, 5.2f), 0.7f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoplayTargetChooser::IsPathClear(Vec3(0.0f, 1.0f, 0.0f), c.to, hostage, c.clearance), c.clear) << c.name;
    }
    EXPECT_TRUE(AutoplayTargetChooser::IsPathClear(Vec3(0.0f), Vec3(0.0f, 0.0f, 9.0f), {}, 0.7f)) << "no hostages";
}

TEST(AutoplayPathTest, SegmentsDistanceCoversCrossingParallelAndPointSegments)
{
    struct Case {
        const char* name;
        Vec3 p0, p1, q0, q1;
        float distance;
    };
    // On one line, the segments ending at z = 1 and starting at z = 3 are 2 apart although their
    // infinite lines coincide, so the closest points must be clamped to the ends. Segments of zero
    // length are points, where dividing by the squared length would fail; (3, 4, 0) is 5 from the
    // origin.
    const Case cases[] = {
        {"crossing a metre apart", Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 1), Vec3(0, 1, 1), 1.0f},
        {"parallel", Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(2, 0, 1), Vec3(2, 0, 3), 2.0f},
        {"end to end on a line", Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 3), Vec3(0, 0, 5), 2.0f},
        {"two points", Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(3, 4, 0), Vec3(3, 4, 0), 5.0f},
        {"a point and a segment", Vec3(0, 2, 0), Vec3(0, 2, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0), 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AutoplayTargetChooser::SegmentsDistance(c.p0, c.p1, c.q0, c.q1), c.distance, 1e-5f) << c.name;
        // The order of the two segments must not matter, which also puts the point case on either
        // side.
        EXPECT_NEAR(AutoplayTargetChooser::SegmentsDistance(c.q0, c.q1, c.p0, c.p1), c.distance, 1e-5f) << c.name << " swapped";
    }
}

} // namespace
} // namespace Quillmont::Project::Game
