/*
 * Tests the small UI helpers: stopping tweens, counting a number up in a text, swapping text for
 * sprite tags, fading an image and passing on clip events. Objects are made in the fixture's
 * world, and the tests move time on with RunFrames, so they can look at a value right after a call
 * and again some frames later.
 */
#include "EngineFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/animation/AnimatorCallbacksInvoker.h"
#include "ui/helpers/MaskableGraphicExtenstions.h"
#include "ui/helpers/TweenExtensions.h"
#include "ui/helpers/UITextSprites.h"
#include "ui/helpers/UITextTweenExtensions.h"

#include <optional>
#include <set>

namespace Quillmont::Tools {
namespace {

class TweenAndTextHelpersTest : public Engine::Testing::EngineFixture {
protected:
    Engine::TweenRunner _tweens;
    Engine::Text& MakeText(std::string content)
    {
        auto& text = GetWorld().CreateObject("Text").AddComponent<Engine::Text>();
        text.SetText(std::move(content));
        return text;
    }
};

TEST_F(TweenAndTextHelpersTest, SafeKillOnNoneOrFinishedTweenReturnsFalse)
{
    EXPECT_FALSE(TweenExtensions::SafeKill(std::optional<Engine::Tween>{}));
    EXPECT_FALSE(TweenExtensions::IsSafeActive(std::optional<Engine::Tween>{}));
    float value = 0.0f;
    // The tween reads and writes `value` through references, so the variable is declared before it
    // and outlives it.
    Engine::Tween tween = Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
    EXPECT_TRUE(TweenExtensions::IsSafeActive(tween));
    RunFrames(20);
    EXPECT_FALSE(TweenExtensions::SafeKill(tween));
    EXPECT_EQ(value, 1.0f);

    // Three frames leave this one-second tween under way. After the kill the value must neither
    // jump to 5 nor move on.
    Engine::Tween running = Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f);
    RunFrames(3);
    const float before = value;
    EXPECT_TRUE(TweenExtensions::SafeKill(running));
    RunFrames(3);
    EXPECT_EQ(value, before) << "killed without completing";
}

TEST_F(TweenAndTextHelpersTest, IntegerCountWritesStartAtOnceThenWholeNumbersToTheEnd)
{
    // "letters" is no number, so that count has to start from zero just as "0" does.
    for (const char* start : {"0", "letters"}) {
        Engine::Text& text = MakeText(start);
        UITextTweenExtensions::DONumber(text, 5, 0.5f);
        // Checked before a frame has run: the call itself writes the start value.
        EXPECT_EQ(text.GetText(), "0") << start;
        std::set<std::string> seen;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames(1);
            seen.insert(text.GetText());
        }
        EXPECT_EQ(text.GetText(), "5");
        // A decimal point, a minus sign or an overshoot to 6 would bring in a character outside
        // this set.
        for (const std::string& shown : seen) {
            EXPECT_EQ(shown.find_first_not_of("012345"), std::string::npos) << shown;
        }
    }
}

TEST_F(TweenAndTextHelpersTest, PercentCountDoesNotParseBackSoTheNextStartsFromZero)
{
    Engine::Text& text = MakeText("");
    UITextTweenExtensions::DONumber(text, 0.5f, 0.2f, "P0");
    RunFrames(30);
    EXPECT_EQ(text.GetText(), "50%");
    // Had "50%" been read back as a number, this count would not begin at "0%".
    UITextTweenExtensions::DONumber(text, 1.0f, 0.2f, "P0");
    EXPECT_EQ(text.GetText(), "0%");
    EXPECT_EQ(UITextTweenExtensions::Format(0.333, "P0"), "33%");
    // 0.025 is 2.5 percent; rounding halves up would give 3%.
    EXPECT_EQ(UITextTweenExtensions::Format(0.025, "P0"), "2%") << "halves round to even";
}

TEST_F(TweenAndTextHelpersTest, TextSpritesReplacePiecesInOrderOnTheRunningResult)
{
    auto& sprites = GetWorld().CreateObject("Level").AddComponent<UITextSprites>();
    sprites.SetSprites({{"1", "a"}, {"2", "b"}});
    EXPECT_EQ(sprites.GetText("12"), "<sprite name=\"a\"><sprite name=\"b\">");
    // "1" first becomes a tag naming x, then the second pair finds that x inside the tag and puts
    // its own tag there.
    sprites.SetSprites({{"1", "x"}, {"x", "y"}});
    EXPECT_EQ(sprites.GetText("1"), "<sprite name=\"<sprite name=\"y\">\">")
        << "a later piece found inside an earlier tag is replaced there too";
}

TEST_F(TweenAndTextHelpersTest, SetFadeKeepsTheColourAndChangesOnlyOpacity)
{
    auto& image = GetWorld().CreateObject("Image").AddComponent<Engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    MaskableGraphicExtenstions::SetFade(image, 0.0f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(TweenAndTextHelpersTest, ClipEventsReachSubscribersAndAreHarmlessWithoutThem)
{
    auto& invoker = GetWorld().CreateObject("Character").AddComponent<AnimatorCallbacksInvoker>();
    // Nobody has subscribed yet; the call just has to return.
    invoker.InvokeStringCallback("attack");
    std::string got;
    Engine::Lifetime owner;
    invoker.onStringCallback.Add(&owner, [&](const std::string& name) { got = name; });
    invoker.InvokeStringCallback("attack");
    EXPECT_EQ(got, "attack");
}

} // namespace
} // namespace Quillmont::Tools
