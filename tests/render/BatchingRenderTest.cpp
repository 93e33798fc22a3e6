// Draws that the GL device merges: one instanced draw per mesh across materials that differ only
// in colour, emission or specular, and UI runs over several pictures. Each case checks both the
// draw count and that every item still shows its own look.
#include "GlRenderFixture.h"

#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::GlRenderFixture;
using Testing::PixelNear;

class BatchingRenderTest : public GlRenderFixture {
protected:
    /// Pixel of `world` as the first camera sees it.
    std::pair<int, int> PixelOf(const Vec3& world)
    {
        // Needs a camera added beforehand, as it reads index 0. The fraction of the screen
        // position is cut off to get a pixel index.
        const Vec3 p = GetRenderer().Cameras()[0]->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    /// A solid-colour texture.
    Texture& MakeTexture(const Color& color)
    {
        // Each texture has its own allocation, so references handed out earlier stay valid when
        // the vector grows.
        _textures.push_back(std::make_unique<Texture>(2, 2));
        _textures.back()->Fill(color);
        _textures.back()->Apply();
        return *_textures.back();
    }

private:
    // Keeps the textures alive for as long as the test's materials point to them.
    std::vector<std::unique_ptr<Texture>> _textures;
};

TEST_F(BatchingRenderTest, MaterialsDifferingInValuesShareOneDrawPerMeshAndShader)
{
    namespace SP = ShaderProperty;
    AddCamera({0, 0, -12});
    // Black ambient light leaves a lit box with nothing but its emission.
    GetRenderer().Settings().ambientColor = {0, 0, 0, 1};
    const std::vector<Color> unlit = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    std::vector<Vec3> positions;
    for (std::size_t i = 0; i < unlit.size(); ++i) {
        // Places the four boxes at (-1, -3), (1, -3), (-1, -1) and (1, -1). At 0.8 wide and 2
        // apart they do not overlap, so each centre pixel belongs to one box.
        positions.emplace_back(static_cast<float>(i % 2) * 2 - 1, static_cast<float>(i / 2) * 2 - 3, 0);
        AddBox(positions.back(), &MakeMaterial(EBuiltinShader::UNLIT, unlit[i]), Vec3(0.8f));
    }
    // Lit with no light at all: only the emission shows, one per material.
    const std::vector<Color> glow = {{0.2f, 0.4f, 0.6f, 1}, {0.8f, 0.1f, 0.3f, 1}};
    for (std::size_t i = 0; i < glow.size(); ++i) {
        Material& lit = MakeMaterial(EBuiltinShader::LIT, {1, 1, 1, 1});
        lit.SetColor(SP::EmissionColor(), glow[i]);
        // Gives specular 0 to one material and 1 to the other, so that value differs within the
        // batch too; with no light it adds nothing to the picture.
        lit.SetFloat(SP::Specular(), static_cast<float>(i));
        positions.emplace_back(static_cast<float>(i) * 2 - 1, 3, 0);
        AddBox(positions.back(), &lit, Vec3(0.8f));
    }

    const CapturedFrame frame = Capture();
    EXPECT_EQ(GetRenderer().LastStats().drawCalls, 2) << "one draw for the unlit boxes, one for the lit";
    EXPECT_EQ(GetRenderer().LastStats().instancedItems, 6);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto [x, y] = PixelOf(positions[i]);
        // Positions were added unlit first, so index 4 maps to glow[0] and index 5 to glow[1].
        const Color expected = i < unlit.size() ? unlit[i] : glow[i - unlit.size()];
        EXPECT_TRUE(PixelNear(frame, x, y, expected)) << "box " << i;
    }
}

TEST_F(BatchingRenderTest, DifferentPicturesAndRampValuesStaySeparateDraws)
{
    namespace SP = ShaderProperty;
    AddCamera({0, 0, -8});
    struct Case {
        const char* what;
        Material* left;
        Material* right;
        Color leftColor;
        Color rightColor;
        int tolerance;
    };
    Material& red = MakeMaterial(EBuiltinShader::UNLIT);
    red.SetTexture(SP::MainTex(), &MakeTexture({1, 0, 0, 1}));
    Material& blue = MakeMaterial(EBuiltinShader::UNLIT);
    blue.SetTexture(SP::MainTex(), &MakeTexture({0, 0, 1, 1}));
    // This pair shares a shader and differs only in the dissolve value, 0 against 1, which must be
    // enough to keep the draws apart.
    Material& fresh = MakeMaterial(EBuiltinShader::FROZEN);
    fresh.SetFloat(SP::DissolveValue(), 0.0f);
    Material& frozen = MakeMaterial(EBuiltinShader::FROZEN);
    frozen.SetFloat(SP::DissolveValue(), 1.0f);
    for (const Case& c : {Case{"textures", &red, &blue, {1, 0, 0, 1}, {0, 0, 1, 1}, 3},
             Case{"ramp values", &fresh, &frozen, {1, 1, 1, 1}, {0.62f, 0.86f, 1.0f, 1}, 12}}) {
        MeshRenderer& left = AddBox({-1, 0, 0}, c.left, Vec3(0.8f));
        MeshRenderer& right = AddBox({1, 0, 0}, c.right, Vec3(0.8f));
        const CapturedFrame frame = Capture();
        EXPECT_EQ(GetRenderer().LastStats().drawCalls, 2) << c.what;
        // Samples the centre of the near face, half of 0.8 in front of z 0. Off the camera's axis,
        // perspective puts that point on a different pixel from the box's centre.
        const auto [lx, ly] = PixelOf({-1, 0, -0.4f});
        const auto [rx, ry] = PixelOf({1, 0, -0.4f});
        EXPECT_TRUE(PixelNear(frame, lx, ly, c.leftColor, c.tolerance)) << c.what;
        EXPECT_TRUE(PixelNear(frame, rx, ry, c.rightColor, c.tolerance)) << c.what;
        // Both cases run in one world, so this pair is switched off to keep the next case's count
        // at its own two boxes.
        left.Owner().SetActive(false);
        right.Owner().SetActive(false);
    }
}

UiImage SolidImage(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    UiImage image;
    image.width = 1;
    image.height = 1;
    image.rgba = {r, g, b, 255};
    // Takes a new version number for each image, although all of them have the same size.
    image.version = Texture::NextVersion();
    return image;
}

TEST_F(BatchingRenderTest, UiQuadsOverSeveralPicturesGoOutTogetherUntilTheUnitsRunOut)
{
    AddCamera({0, 0, -5}, {0, 0, 0, 1});
    std::vector<UiImage> images;
    for (std::uint8_t k = 0; k < 5; ++k) {
        // The low three bits of k choose the channels, giving five different colours: (0, 0, 60),
        // (255, 0, 60), (0, 255, 60), (255, 255, 60) and (0, 0, 255). The vector is complete
        // before the rows take addresses into it.
        images.push_back(SolidImage(k & 1 ? 255 : 0, k & 2 ? 255 : 0, k & 4 ? 255 : 60));
    }
    // Eight rows 16 pixels apart, back to front; each but the last reaches 4 pixels into the next.
    struct Row {
        const UiImage* image;
        Color tint;
    };
    const std::vector<Row> rows = {{&images[0], {1, 1, 1, 1}}, {nullptr, {0.5f, 0.5f, 0.5f, 1}}, {&images[1], {1, 1, 1, 1}},
        {&images[0], {1, 1, 1, 1}}, {&images[2], {1, 1, 1, 1}}, {nullptr, {1, 1, 1, 1}}, {&images[3], {1, 1, 1, 1}},
        {&images[4], {1, 1, 1, 0.5f}}};
    UiDrawList list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UiQuad quad;
        const auto y = static_cast<float>(i) * 16.0f;
        quad.min = {0, y};
        // Row 3, for example, covers y 48 to 68 and so overlaps row 4, which starts at 64. Row 7
        // ends at 128.
        quad.max = {64, y + (i == 7 ? 16.0f : 20.0f)};
        quad.color = rows[i].tint;
        quad.image = rows[i].image;
        list.quads.push_back(quad);
    }
    // The overlay is passed by pointer, so the list must outlive its use, and the later clip edits
    // reach the next capture without another call.
    GetRenderer().SetOverlay(&list);
    const CapturedFrame frame = Capture();
    // Pictures 0, white, 1 and 2 fill the four units; picture 3 starts a second draw.
    EXPECT_EQ(GetRenderer().LastStats().drawCalls, 2);
    auto colorOf = [](const UiImage* image, const Color& tint) {
        if (image == nullptr) {
            return tint;
        }
        return Color{image->rgba[0] / 255.0f * tint.r, image->rgba[1] / 255.0f * tint.g, image->rgba[2] / 255.0f * tint.b, 1};
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // Samples 8 pixels into each row, past the 4 covered by its predecessor. The
        // half-transparent last row is left out and checked separately.
        EXPECT_TRUE(PixelNear(frame, 32, static_cast<int>(i) * 16 + 8, colorOf(rows[i].image, rows[i].tint))) << "row " << i;
    }
    const Color under = colorOf(rows[6].image, rows[6].tint);
    const Color over = colorOf(rows[7].image, {1, 1, 1, 1});
    // At y 114 row 6, which reaches 116, lies under row 7. With alpha 0.5 the result is the plain
    // average: yellowish (1, 1, 0.24) and blue (0, 0, 1) give about (0.5, 0.5, 0.62).
    EXPECT_TRUE(PixelNear(frame, 32, 7 * 16 + 2, {(under.r + over.r) / 2, (under.g + over.g) / 2, (under.b + over.b) / 2, 1}))
        << "the last quad blends over the one before it, in list order";

    list.quads[3].clipMin = {0, 0};
    list.quads[3].clipMax = {32, 128};
    const CapturedFrame clipped = Capture();
    // Rows 0 to 2 form one run and the clipped row 3 another. Rows 4 to 7 use picture 2, white, 3
    // and 4, exactly four units, so they fit in the third.
    EXPECT_EQ(GetRenderer().LastStats().drawCalls, 3) << "a quad with a clip rectangle of its own is a run of its own";
    // Rows 2 and 3 both cover y 50. At x 16, inside the clip, row 3 shows; at x 48 it is cut away.
    EXPECT_TRUE(PixelNear(clipped, 16, 3 * 16 + 2, colorOf(rows[3].image, rows[3].tint)));
    EXPECT_TRUE(PixelNear(clipped, 48, 3 * 16 + 2, colorOf(rows[2].image, rows[2].tint))) << "clipped away: the row below shows";
    // The list is local to this test, so the renderer has to let go of it before it is destroyed.
    GetRenderer().SetOverlay(nullptr);
}

} // namespace
} // namespace Quillmont::Engine
