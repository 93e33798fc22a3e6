/*
 * Checks the two message templates as the player meets them, by the pixels of their card, glyphs
 * and button rather than by their data alone. The first test sends both through the same steps:
 * show, measure, tap the button, wait for the closing. The second one covers what is special to
 * the pop-up, which closes by itself and leaves touches beside its card to whatever lies beneath.
 */
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "game/levels/game/MessageTexts.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::ScreenFixture;

class MessageScreenContentTest : public ScreenFixture {
protected:
    // The object must carry a RectTransform, as the result of the lookup is used directly.
    static Engine::Rect PixelsOf(const Engine::SceneObject& object)
    {
        return object.GetComponent<Engine::RectTransform>()->PixelRect();
    }
    // Allows half a pixel on each side for fractional layouts. With an outer range of 0 to 100, an
    // inner one of -0.4 to 100.4 passes and one starting at -0.6 fails.
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
    {
        return inner.Min().x >= outer.Min().x - 0.5f && inner.Min().y >= outer.Min().y - 0.5f
            && inner.Min().x + inner.Size().x <= outer.Min().x + outer.Size().x + 0.5f
            && inner.Min().y + inner.Size().y <= outer.Min().y + outer.Size().y + 0.5f;
    }
};

TEST_F(MessageScreenContentTest, BothTemplatesShowTheLongerMessageReadablyInThePortraitWindow)
{
    const Engine::Rect window{0.0f, 0.0f, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight)};
    struct Case {
        const char* path;
        const char* card;
        const char* button;
    };
    for (const Case& test : {Case{"UI/Screens/MessageScreen", "Panel/Background", "Panel/Background/OkButton"},
             Case{"UI/Screens/MessagePopupScreen", "Panel/Background", "Panel/Background/CloseButton"}}) {
        SCOPED_TRACE(test.path);
        // Each pass expects exactly one light tap, so those of the template before must not count.
        rumbles.clear();
        Engine::SceneObject& root = SpawnContent(test.path);
        // The same steps serve both templates, so the lookup asks for UIMessageScreen even where
        // the next test finds a UIMessagePopupScreen.
        auto* screen = root.GetComponent<UIMessageScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ScreenState(), EScreenState::CLOSE);
        EXPECT_FALSE(root.ActiveSelf()) << "hidden until asked";

        screen->DoShow(std::string(MessageTexts::VideoIsNotAvailableNow), false, nullptr);
        // Long enough to open, yet well short of the 2 s after which the pop-up closes itself, so
        // the closing seen below comes from the tap.
        RunSeconds(0.6f);
        ASSERT_EQ(screen->ScreenState(), EScreenState::OPEN);

        const Engine::Rect card = PixelsOf(*root.Find(test.card));
        EXPECT_TRUE(Inside(card, window));
        Engine::Text& text = *screen->GetMessageText();
        EXPECT_EQ(text.GetText(), "Video is not available now");
        const Engine::TextLayout::Result layout = text.Layout(Engine::RectTransform::GeometryOf(text.Owner()));
        // Without glyphs the loop below would check nothing, so the test stops here.
        ASSERT_FALSE(layout.quads.empty());
        EXPECT_LE(layout.lineCount, 2) << "fits on one or two lines";
        float tallest = 0.0f;
        for (const Engine::TextLayout::Quad& glyph : layout.quads) {
            EXPECT_TRUE(Inside(glyph.pixels, card)) << "glyph outside the card";
            // Takes the tallest glyph, since small letters are lower than capitals even at a
            // readable size.
            tallest = std::max(tallest, glyph.pixels.Size().y);
        }
        EXPECT_GE(tallest, 14.0f) << "letters are big enough to read on a phone";

        const Engine::Rect button = PixelsOf(*root.Find(test.button));
        EXPECT_TRUE(Inside(button, card));
        EXPECT_GE(std::min(button.Size().x, button.Size().y), 40.0f) << "big enough for a thumb";
        // Aims at the middle: a button from 100 to 180 is tapped at 140.
        Tap(button.Min() + button.Size() * 0.5f);
        EXPECT_EQ(screen->ScreenState(), EScreenState::CLOSING) << "a real tap on the button closes it";
        EXPECT_EQ(LightTaps(), 1);
        RunSeconds(0.6f);
        EXPECT_EQ(screen->ScreenState(), EScreenState::CLOSE);
        EXPECT_FALSE(root.ActiveSelf());
    }
}

TEST_F(MessageScreenContentTest, ThePopupTemplateHidesItselfAndLetsTouchesBesideItThrough)
{
    Engine::SceneObject& root = SpawnContent("UI/Screens/MessagePopupScreen");
    auto& popup = *root.GetComponent<UIMessagePopupScreen>();
    popup.DoShow(std::string(MessageTexts::SomethingWentWrong), false, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(popup.GetMessageText()->GetText(), "Something went wrong");

    // Beneath the pop-up lies the game's own touch surface; a tap beside the card reaches it.
    Engine::SceneObject& surface = RootCanvas().Owner().CreateChild("Surface");
    auto& surfaceRect = surface.AddComponent<Engine::RectTransform>();
    // Anchors from 0 to 1 with no size delta stretch the surface over its whole parent, so it also
    // lies behind the card.
    surfaceRect.SetAnchors(Engine::Vec2(0.0f), Engine::Vec2(1.0f));
    surfaceRect.SetSizeDelta(Engine::Vec2(0.0f));
    surface.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f));
    int surfaceClicks = 0;
    surface.AddComponent<Engine::Button>().onClick.Add([&] { ++surfaceClicks; });
    surface.SetAsLastSibling();
    // The later sibling lies on top. Moving the pop-up last, after the surface, puts it above, so
    // the tap has to get past it to count.
    root.SetAsLastSibling();
    Tap(Engine::Vec2(20.0f, 20.0f));
    EXPECT_EQ(surfaceClicks, 1);

    // Together with the first 0.5 s this makes 1.9 s, still open; the next 0.2 s brings it to 2.1
    // s, past the limit.
    RunSeconds(1.4f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
    RunSeconds(0.2f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING) << "2 s after it was asked to show";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
