// Which scene level the developer levels controller copies for a level index.
#include "EngineFixture.h"

#include "engine/scene/SceneObject.h"
#include "game/levels/dev/DevLevelsController.h"
#include "game/levels/items/LevelItem.h"

#include <gtest/gtest.h>

#include <array>

namespace Quillmont::PulpBlitz::Game {
namespace {

// Puts three scene levels into the world and registers them in order, so that `_levels[i]` is the
// level the controller holds at position i.
class DevLevelsControllerTest : public Engine::Testing::EngineFixture {
protected:
    DevLevelsControllerTest()
        : _controller(GetWorld().CreateObject("Levels").AddComponent<DevLevelsController>())
    {
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            _levels[i] = &GetWorld().CreateObject("SceneLevel_" + std::to_string(i)).AddComponent<LevelItem>();
            // The order of these calls decides which level an index gets.
            _controller.AddDevLevelItem(*_levels[i]);
        }
    }

    DevLevelsController& _controller;
    std::array<LevelItem*, 3> _levels{};
};

TEST_F(DevLevelsControllerTest, LevelIndexesWrapAroundTheSceneLevels)
{
    // The scene level is the index modulo 3, for example 11 % 3 = 2.
    const struct {
        int levelIndex;
        std::size_t sceneLevel;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {11, 2}};
    for (const auto& c : cases) {
        const ItemTemplate copied = _controller.GetLevelItemTemplate(c.levelIndex, nullptr);
        EXPECT_EQ(copied.GetSceneObject(), &_levels[c.sceneLevel]->Owner()) << "level index " << c.levelIndex;
    }
    EXPECT_FALSE(_controller.GetLevelItemTemplate(-1, nullptr).IsSet());
}

TEST_F(DevLevelsControllerTest, SceneLevelsAreHiddenAndALostOneIsNoTemplate)
{
    // The fixture itself never switches the levels off, so their being hidden comes from the code
    // under test.
    for (LevelItem* level : _levels) {
        EXPECT_FALSE(level->Owner().ActiveSelf());
    }
    // The lost level keeps its place in the list: index 1 gives no template instead of sliding on
    // to the next level, and index 2 still finds its own.
    GetWorld().DestroyImmediate(_levels[1]->Owner());
    EXPECT_FALSE(_controller.GetLevelItemTemplate(1, nullptr).IsSet());
    EXPECT_TRUE(_controller.GetLevelItemTemplate(2, nullptr).IsSet());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
