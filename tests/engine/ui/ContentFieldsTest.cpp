/*
 * Feeds small JSON texts to UI components through the same Visit call that content loading and
 * saving rely on, then checks the component's state, the reported errors and the log. Read drives
 * the loading direction with a ReadArchive, and one test also runs a WriteArchive over the result.
 * Values out of range are clamped without an error, while an unknown enum name is reported.
 */
#include "LogCapture.h"
#include "UiFixture.h"

#include "engine/asset/Archive.h"
#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmont::Engine {
namespace {

using Testing::LogCapture;
using Testing::UiFixture;

class ContentFieldsTest : public UiFixture {
protected:
    // Returns the errors the archive gathered during the visit; an empty list means each field was
    // accepted. The JSON comes from the string, and the path just labels the errors.
    template <class T>
    std::vector<ContentError> Read(T& component, const char* json)
    {
        const Json document = Json::parse(json);
        ReadArchive reader(document, "content/Ui/Test.json");
        component.Visit(reader);
        return reader.TakeErrors();
    }
};

TEST_F(ContentFieldsTest, AuthoredFieldsReachTheComponents)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& object = canvas.Owner().CreateChild("Bar");
    RectTransform& rect = object.AddComponent<RectTransform>();
    Image& image = object.AddComponent<Image>();
    EXPECT_TRUE(Read(rect, R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60]})").empty());
    EXPECT_TRUE(Read(image, R"({"sprite": "coin", "color": [1, 0, 0], "imageType": "FILLED", "fillMethod": "RADIAL_360",
                                "fillOrigin": "TOP", "fillAmount": 3})").empty());
    // The anchors span the full width at the top edge, so a sizeDelta of 0 gives the canvas width
    // of 400. The pivot at y = 1 hangs the 60 high bar down from 800, which puts its lower edge at
    // 740.
    EXPECT_EQ(rect.PixelRect(), (Rect{0, 740, 400, 60}));
    EXPECT_EQ(image.GetSprite().name, "coin");
    // Three colour numbers are enough; alpha is then 1.
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.FillMethod(), EFillMethod::RADIAL_360);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f) << "an authored fill past full reads as full";

    WriteArchive writer;
    image.Visit(writer);
    EXPECT_EQ(writer.Result()["sprite"], "coin");
    EXPECT_EQ(writer.Result()["fillOrigin"], "TOP");
}

TEST_F(ContentFieldsTest, MissingSpriteAndBadEnumsAreReported)
{
    // Made before the read, so the message about the sprite falls within its lifetime.
    LogCapture log;
    Image& image = MakeCanvas("Canvas").Owner().CreateChild("Icon").AddComponent<Image>();
    const std::vector<ContentError> errors = Read(image, R"({"sprite": "unicorn", "imageType": "STRETCHED"})");
    // The two mistakes take different routes: the bad enum becomes a content error with its JSON
    // path, while the unknown sprite goes to the log and adds no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "content/Ui/Test.json: /imageType: unknown EImageType 'STRETCHED'");
    EXPECT_EQ(image.GetSprite().pixelRect, SpriteSheet::Placeholder().pixelRect) << "a missing sprite shows the placeholder";
    EXPECT_EQ(log.Count("no sprite named 'unicorn'"), 1);
}

TEST_F(ContentFieldsTest, SliderValueIsClampedWhenRead)
{
    Slider& slider = MakeCanvas("Canvas").Owner().CreateChild("Slider").AddComponent<Slider>();
    EXPECT_TRUE(Read(slider, R"({"minValue": 0, "maxValue": 10, "value": 12, "wholeNumbers": true})").empty());
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Text& text = slider.Owner().AddComponent<Text>();
    EXPECT_TRUE(Read(text, R"({"text": "Level {0}", "fontSize": 48, "alignment": "MIDDLE_CENTER", "fontStyle": "BOLD"})").empty());
    // The {0} stays as written, since reading the field fills in no arguments.
    EXPECT_EQ(text.GetText(), "Level {0}");
    EXPECT_EQ(text.Alignment(), EUiAlignment::MIDDLE_CENTER);
    EXPECT_EQ(text.FontStyle(), EFontStyle::BOLD);
}

} // namespace
} // namespace Quillmont::Engine
