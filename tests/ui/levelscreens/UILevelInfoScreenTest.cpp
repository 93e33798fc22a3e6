/*
 * Checks the level-info curtain: the number it writes for a level index, and the moments at which
 * the callbacks of DoShow and DoHide run. The tests drive the game's own template, apart from the
 * last, which spawns a small one written on the spot. They rely on three separate things: the text
 * is written inside the call, the state changes with the cycle, and the callback comes when that
 * cycle finishes.
 */
#include "LevelScreensFixture.h"

#include "ui/helpers/UITextSprites.h"
#include "ui/screens/level/UILevelInfoScreen.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class UILevelInfoScreenTest : public LevelScreensFixture {
protected:
    UILevelInfoScreenTest()
        : screen(SpawnComponent<UILevelInfoScreen>("UI/Screens/LevelInfoScreen"))
        , root(screen.Owner())
    {
    }

    UILevelInfoScreen& screen;
    Engine::SceneObject& root;
};

// The shown number is the index plus one, so 41 gives "42", and 999 gives "1000" without a group
// separator. No frame runs in the loop: the text is written inside DoShow. A null configuration is
// accepted too.
TEST_F(UILevelInfoScreenTest, ShowsTheOneBasedLevelNumberAndNothingOfTheConfiguration)
{
    struct Case {
        int levelIndex;
        const char* shown;
    };
    FakeLevelConfig config;
    for (const Case& c : {Case{0, "1"}, Case{2, "3"}, Case{41, "42"}, Case{999, "1000"}}) {
        config.levelIndex = c.levelIndex;
        screen.DoShow(c.levelIndex, &config, true, nullptr);
        EXPECT_EQ(TextAt(root, "Screen/Number").GetText(), c.shown) << c.levelIndex;
        EXPECT_EQ(TextAt(root, "Screen/Title").GetText(), "LEVEL") << "the title keeps its authored text";
    }
    // The very first start shows the stored index before any configuration is selected.
    screen.Show(4, nullptr, true);
    EXPECT_EQ(TextAt(root, "Screen/Number").GetText(), "5");
}

TEST_F(UILevelInfoScreenTest, ShowAndHideCallBackOnlyWhenTheyRun)
{
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE) << "hidden until a level loads";
    EXPECT_FALSE(Child(root, "Screen").ActiveSelf());

    int shown = 0;
    screen.DoShow(0, nullptr, true, [&] { ++shown; });
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING);
    EXPECT_TRUE(Child(root, "Screen").ActiveSelf()) << "the curtain is up from the first frame";
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);

    int skipped = 0;
    // The index still counts when the show itself is skipped: 1 is written as "2", while the
    // callback is dropped.
    screen.DoShow(1, nullptr, false, [&] { ++skipped; });
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_EQ(skipped, 0) << "a show that is not forced is skipped on an open screen";
    EXPECT_EQ(TextAt(root, "Screen/Number").GetText(), "2") << "the number is written even so";

    int replayed = 0;
    screen.DoShow(1, nullptr, true, [&] { ++replayed; });
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING) << "forced: the show plays again";
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_EQ(replayed, 1);
    EXPECT_EQ(shown, 1) << "the first callback is not called again";

    int hidden = 0;
    screen.DoHide(true, [&] { ++hidden; });
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
    RunSeconds(screen.GetHideDuration() + 0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    EXPECT_FALSE(Child(root, "Screen").ActiveSelf());
}

// The wait covers both durations, so a show callback that survived the hide would have time to
// run.
TEST_F(UILevelInfoScreenTest, AShowInterruptedByAHideNeverCallsBack)
{
    int shown = 0;
    int hidden = 0;
    screen.DoShow(0, nullptr, true, [&] { ++shown; });
    RunFrames(2);
    screen.DoHide(true, [&] { ++hidden; });
    RunSeconds(screen.GetShowDuration() + screen.GetHideDuration() + 0.1f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

// At scale 0 the callback can come only if the show runs on unscaled time.
TEST_F(UILevelInfoScreenTest, TheCurtainOpensWhileGameTimeIsStopped)
{
    GetTime().SetTimeScale(0.0f);
    int shown = 0;
    screen.DoShow(0, nullptr, true, [&] { ++shown; });
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_EQ(shown, 1);
}

// Index 11 becomes "12" and each digit is looked up on its own, so a dictionary with 1 and 2 is
// enough. The text and sprites fields lead to the same Text, which ends up with sprite tags
// instead of plain digits.
TEST_F(UILevelInfoScreenTest, DigitSpritesTakeTheNumberWhenSet)
{
    WriteScratch("InfoWithSprites", R"({
        "type": "Template", "name": "InfoWithSprites",
        "components": [
            {"type": "RectTransform"},
            {"type": "UILevelInfoScreen", "sceneObject": "Number", "levelNumberText": "Number#Text",
             "levelNumberTextSprites": "Number#UITextSprites"}
        ],
        "children": [
            {"name": "Number", "components": [
                {"type": "RectTransform"},
                {"type": "Text", "text": ""},
                {"type": "UITextSprites", "text": "Number#Text", "spritesDictionary": {"1": "digit_1", "2": "digit_2"}}
            ]}
        ]
    })");
    Engine::SceneObject& custom = Spawn("InfoWithSprites", scratch.get());
    custom.GetComponent<UILevelInfoScreen>()->Show(11, nullptr, true);
    EXPECT_EQ(TextAt(custom, "Number").GetText(), R"(<sprite name="digit_1"><sprite name="digit_2">)");
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
