/*
 * Checks text from markup to pixels: ParseRichText splits a string into characters, sprites and
 * line breaks, TextLayout places them in a box, and the draw list gets one quad for each visible
 * item. Tests tell glyphs from sprites by the atlas a quad points to. Other tests call Layout
 * directly to look at line counts and heights, and two use LogCapture to check that a missing
 * sprite or font is logged once.
 */
#include "LogCapture.h"
#include "UiFixture.h"

#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quillmont::Engine {
namespace {

using Testing::LogCapture;
using Testing::UiFixture;

class TextTest : public UiFixture {
protected:
    // The canvas is made on the first call and shared by later labels of the same test, so a test
    // that never calls this has no canvas.
    Text& MakeText(const std::string& content, const Rect& pixels, float fontSize = 32.0f)
    {
        if (_canvas == nullptr) {
            _canvas = &MakeCanvas("Canvas");
        }
        Text& text = MakeRect(_canvas->Owner(), "Label", pixels).AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(fontSize);
        return text;
    }

    // Compares image pointers, not contents, so the caller must pass the very atlas used for
    // drawing. The results point into list.quads and are valid just as long as that vector is left
    // unchanged.
    static std::vector<const UiQuad*> WithImage(const UiDrawList& list, const UiImage* image)
    {
        std::vector<const UiQuad*> found;
        for (const UiQuad& quad : list.quads) {
            if (quad.image == image) {
                found.push_back(&quad);
            }
        }
        return found;
    }

private:
    Canvas* _canvas = nullptr;
};

TEST_F(TextTest, DejaVuFontsArePresent)
{
    // Other tests here use the NORMAL font without checking for null, so it has to be installed on
    // the machine that runs them.
    ASSERT_NE(FontLibrary::Default(EFontStyle::NORMAL), nullptr) << "install fonts-dejavu-core";
    ASSERT_NE(FontLibrary::Default(EFontStyle::BOLD), nullptr);
}

TEST_F(TextTest, EachVisibleCharacterBecomesAGlyphQuadOnTheBaseline)
{
    Text& text = MakeText("Hi there", {0, 0, 400, 100});
    text.SetColor({1, 0.5f, 0, 1});
    const UiDrawList& list = Draw();
    const std::shared_ptr<Font> font = FontLibrary::Default(EFontStyle::NORMAL);
    const auto glyphs = WithImage(list, font->Atlas().get());
    ASSERT_EQ(glyphs.size(), 7u) << "the space has no bitmap";
    EXPECT_EQ(glyphs[0]->color, (Color{1, 0.5f, 0, 1}));
    // Left to right, inside the box, top-aligned.
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        EXPECT_GT(glyphs[i]->min.x, glyphs[i - 1]->min.x);
    }
    EXPECT_GE(glyphs.front()->min.x, 0.0f);
    // max_element returns an iterator to a quad pointer, and [0] reads that pointer. This is the
    // highest glyph edge; top-aligned 32 pixel text must have it above 68 and no higher than 100.
    const float top = std::max_element(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->max.y < b->max.y; })[0]->max.y;
    EXPECT_LE(top, 100.0f);
    EXPECT_GT(top, 100.0f - 32.0f);
    // The quads point at coverage in the atlas, not at empty texels.
    const UiImage& atlas = *font->Atlas();
    const UiQuad& h = *glyphs[0];
    // Walks down the middle texel column of the first glyph, the H. The column passes between the
    // two stems, so the crossbar is what it should meet. UV coordinates run from 0 to 1 and become
    // texels when multiplied by the atlas size.
    const int cx = static_cast<int>((h.uvMin.x + h.uvMax.x) * 0.5f * static_cast<float>(atlas.width));
    int covered = 0;
    for (int y = static_cast<int>(h.uvMin.y * static_cast<float>(atlas.height)); y < static_cast<int>(h.uvMax.y * static_cast<float>(atlas.height)); ++y) {
        covered += atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + static_cast<std::size_t>(cx)) * 4 + 3] > 128 ? 1 : 0;
    }
    EXPECT_GT(covered, 0);
}

TEST_F(TextTest, SpriteTagInsertsOneSpriteQuadBetweenGlyphs)
{
    MakeText("1 <sprite name=\"coin\"> 2", {0, 0, 400, 100});
    const UiDrawList& list = Draw();
    const auto& sheet = DefaultSpriteSheet::Get();
    const auto sprites = WithImage(list, sheet->Atlas().get());
    ASSERT_EQ(sprites.size(), 1u);
    const Sprite coin = *sheet->Find("coin");
    EXPECT_EQ(sprites[0]->uvMin, coin.UvMin());
    EXPECT_EQ(sprites[0]->uvMax, coin.UvMax());
    const auto glyphs = WithImage(list, FontLibrary::Default(EFontStyle::NORMAL)->Atlas().get());
    // Just the 1 and the 2 count; the spaces around the tag take up room but give no quad.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_LT(glyphs[0]->max.x, sprites[0]->min.x);
    EXPECT_GT(glyphs[1]->min.x, sprites[0]->max.x);
    EXPECT_NEAR(sprites[0]->max.x - sprites[0]->min.x, sprites[0]->max.y - sprites[0]->min.y, 0.5f) << "a square sprite stays square";
}

TEST_F(TextTest, UnknownSpriteNameLogsOnceAndDrawsThePlaceholder)
{
    LogCapture log;
    MakeText("<sprite name=\"nope\">", {0, 0, 400, 100});
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].uvMin, SpriteSheet::Placeholder().UvMin());
    // A second draw meets the same unknown name again, and the count below must still be 1 over
    // both draws.
    Draw();
    EXPECT_EQ(log.Count("no sprite named 'nope'"), 1);
}

TEST_F(TextTest, WrapsAtSpacesAndAlignsEachLine)
{
    Text& text = MakeText("wide wide wide wide", {0, 0, 150, 400});
    text.SetAlignment(EUiAlignment::UPPER_RIGHT);
    // Four words at size 32 don't fit into 150 pixels, so the line has to break at a space. Layout
    // gives the line count and width, which the draw list does not carry.
    const TextLayout::Result layout = text.Layout(text.GetRectTransform()->Geometry());
    EXPECT_GE(layout.lineCount, 2);
    EXPECT_LE(layout.width, 150.0f);
    const UiDrawList& list = Draw();
    float right = 0.0f;
    for (const UiQuad& quad : list.quads) {
        right = std::max(right, quad.max.x);
    }
    EXPECT_GT(right, 140.0f) << "right-aligned lines end at the right edge";
    // One pixel of slack, since a glyph's bitmap may reach slightly past the position where its
    // line ends.
    EXPECT_LE(right, 151.0f);

    text.SetWordWrap(false);
    EXPECT_EQ(text.Layout(text.GetRectTransform()->Geometry()).lineCount, 1);
    text.SetText("one\ntwo<br>three");
    // Word wrap is still off here, so the three lines come from the newline and the <br> tag
    // alone.
    EXPECT_EQ(text.Layout(text.GetRectTransform()->Geometry()).lineCount, 3);
}

TEST_F(TextTest, FontSizeFollowsTheCanvasScale)
{
    Text& text = MakeText("M", {0, 0, 400, 400}, 20.0f);
    const float small = text.Layout(text.GetRectTransform()->Geometry()).height;
    // MakeText puts the label directly under the canvas object, so its parent holds the Canvas.
    Canvas& canvas = *text.Owner().Parent()->GetComponent<Canvas>();
    canvas.SetScaleFactor(2.0f);
    const float large = text.Layout(text.GetRectTransform()->Geometry()).height;
    // At scale 2 the 20 unit font is laid out at 40 pixels. The height may miss an exact doubling
    // by up to 2 pixels, while the preferred size below stays at the unscaled height.
    EXPECT_NEAR(large, small * 2.0f, 2.0f);
    EXPECT_NEAR(text.PreferredSize().y, small, 1.0f) << "preferred sizes are canvas units";
}

TEST_F(TextTest, MissingFontLogsOneLineNamingTheFileAndDrawsBoxes)
{
    LogCapture log;
    const std::string path = "/nonexistent/fonts/Nothing.ttf";
    std::shared_ptr<Font> missing = FontLibrary::Get(path);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(FontLibrary::Get(path), nullptr);
    EXPECT_EQ(log.Count(path), 1) << "asking again does not log again";

    std::string error;
    // Load hands its reason back through the string, whereas Get writes to the log. It is called
    // after the count above, so it cannot disturb that check.
    EXPECT_EQ(Font::Load(path, error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos);
}

TEST_F(TextTest, TextWithoutAnyFontStillShowsBoxes)
{
    const std::vector<RichTextItem> items = ParseRichText("ab c", true, {1, 1, 1, 1}, false);
    TextLayout::Settings settings;
    settings.box = {0, 0, 400, 100};
    settings.pixelSize = 20;
    // Both font arguments are null. The letters a, b and c still get a box each, without an image,
    // and the space gets none.
    const TextLayout::Result result = TextLayout::Layout(items, settings, nullptr, nullptr, *DefaultSpriteSheet::Get());
    ASSERT_EQ(result.quads.size(), 3u);
    for (const TextLayout::Quad& quad : result.quads) {
        EXPECT_EQ(quad.image, nullptr);
        EXPECT_GT(quad.pixels.width, 0.0f);
    }
}

TEST_F(TextTest, GroupAlphaAndColourTagsReachGlyphColours)
{
    Text& text = MakeText("a<color=#FF000080>b</color>c", {0, 0, 400, 100});
    text.SetColor({1, 1, 1, 0.5f});
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(list.quads[1].color.g, 0.0f);
    // The tag's alpha 80 is hexadecimal for 128, so the b ends up at 0.5 * 128 / 255, about 0.25.
    // The closing tag then brings the label's own colour back for the c.
    EXPECT_NEAR(list.quads[1].color.a, 0.5f * 128.0f / 255.0f, 1e-4f) << "a faded label fades its coloured words too";
    EXPECT_EQ(list.quads[2].color, (Color{1, 1, 1, 0.5f}));
}

// The expected string may also hold ?, which stands for U+FFFD, the character that replaces broken
// UTF-8.
struct ParseCase {
    const char* name;
    const char* text;
    bool richText;
    std::string expected; // C = character, S:name = sprite, N = line break, B = bold character
};

class RichTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextTest, ParsesTagsAndCharacters)
{
    const ParseCase& c = GetParam();
    std::string kinds;
    for (const RichTextItem& item : ParseRichText(c.text, c.richText, {1, 1, 1, 1}, false)) {
        switch (item.kind) {
        case RichTextItem::EKind::CHARACTER:
            // The replacement character is tested first, so it reads as ? even inside bold text.
            kinds += item.codepoint == 0xFFFD ? '?' : item.bold ? 'B' : 'C';
            break;
        // The space after the name marks where it ends; without it, a following character's C
        // would look like part of the name.
        case RichTextItem::EKind::SPRITE: kinds += "S:" + item.spriteName + " "; break;
        case RichTextItem::EKind::LINE_BREAK: kinds += 'N'; break;
        }
    }
    EXPECT_EQ(kinds, c.expected);
}

// A tag that is unknown, unclosed or malformed comes out as plain characters, one C each:
// <color=#GG0000> gives 15. In Utf8, two bytes and then three make two characters. In BrokenUtf8
// the byte C3 needs a continuation byte, but the bracket is not one, so C3 becomes ? and the
// bracket survives as its own character. The two overlong bytes give a single ?.
INSTANTIATE_TEST_SUITE_P(Tags, RichTextTest,
    ::testing::Values(ParseCase{"Plain", "ab", true, "CC"}, ParseCase{"QuotedSprite", "<sprite name=\"skull\">", true, "S:skull "},
        ParseCase{"BareSprite", "x<sprite name=coin>y", true, "CS:coin C"},
        ParseCase{"Bold", "a<b>b</b>c", true, "CBC"}, ParseCase{"Breaks", "a\nb<br>c", true, "CNCNC"},
        ParseCase{"UnknownTagIsText", "<i>", true, "CCC"}, ParseCase{"UnclosedTagIsText", "<b", true, "CC"},
        ParseCase{"RichTextOff", "<b>", false, "CCC"}, ParseCase{"BadColourIsText", "<color=#GG0000>", true, "CCCCCCCCCCCCCCC"},
        ParseCase{"Utf8", "\xC3\x97\xE2\x82\xAC", true, "CC"}, ParseCase{"BrokenUtf8", "a\xC3(", true, "C?C"},
        ParseCase{"OverlongUtf8", "\xC0\xAF", true, "?"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quillmont::Engine
