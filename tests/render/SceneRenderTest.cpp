/*
 * Builds small scenes of boxes, skies, a skinned mesh or a decal, draws them with the real
 * renderer and compares single pixels with colours worked out by hand. A test fills the fixture's
 * world, adjusts renderer settings, materials or transforms, then calls Capture, which draws the
 * scene as it stands at that moment. Whatever affects the picture must therefore be set before the
 * capture that checks it. Pixel rows count upwards from the bottom of the frame, and the expected
 * values depend on the camera's position and its 60° vertical field of view.
 */
#include "GlRenderFixture.h"
#include "LogCapture.h"

#include "engine/render/DecalRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <spdlog/spdlog.h>

#include <cmath>

namespace Quillmont::Engine {
namespace {

using Testing::GlRenderFixture;
using Testing::PixelNear;

// With an even frame size this is the pixel just right of the true middle, so a ray through its
// centre is half a pixel off the view axis. The tolerance of PixelNear absorbs that.
constexpr int CentreX = GlRenderFixture::Width / 2;
constexpr int CentreY = GlRenderFixture::Height / 2;

class SceneRenderTest : public GlRenderFixture {};

TEST_F(SceneRenderTest, UnlitBoxShowsItsMaterialColour)
{
    // The clear colour differs from the box's colour, so the sample near the corner can tell
    // background from box.
    AddCamera({0, 0, -5}, {0, 0, 0.25f, 1});
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {0.2f, 0.6f, 0.4f, 1}));
    const CapturedFrame frame = Capture();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);
    EXPECT_TRUE(PixelNear(frame, CentreX, CentreY, {0.2f, 0.6f, 0.4f}));
    EXPECT_TRUE(PixelNear(frame, 2, 2, {0, 0, 0.25f})) << "the clear colour around it";
    // The colours above are given without alpha, so opacity gets its own check on the raw bytes.
    EXPECT_EQ(frame.PixelBytes(CentreX, CentreY)[3], 255);
}

TEST_F(SceneRenderTest, LitBoxIsAmbientPlusTheSunByAngle)
{
    AddCamera();
    GetRenderer().Settings().ambientColor = {0.2f, 0.2f, 0.2f, 1};
    SceneObject& sun = GetWorld().CreateObject("Sun");
    Light& light = sun.AddComponent<Light>();
    light.SetColor({1, 1, 1, 1});
    light.SetIntensity(0.5f);
    const Color albedo{0.8f, 0.4f, 0.2f, 1};
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::LIT, albedo));
    struct Case {
        float pitch;
        // Cosine of the angle between the sunlight and the face's normal: 1 at 0° and 0.5 at 60°.
        // At 180° the cosine is -1, but light from behind adds nothing, so the expected value is
        // 0.
        float facing;
    };
    // The sun shines along its +Z, straight onto the face the camera sees, then 60° off it.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{60.0f, 0.5f}, Case{180.0f, 0.0f}}) {
        sun.GetTransform().SetEulerAngles({c.pitch, 0, 0});
        // Ambient plus intensity times the cosine: k is 0.7, 0.45 and 0.2 in the three cases, so
        // red should be 0.8 * k, that is 0.56, 0.36 and 0.16.
        const float k = 0.2f + 0.5f * c.facing;
        EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {albedo.r * k, albedo.g * k, albedo.b * k})) << "pitch " << c.pitch;
    }
}

TEST_F(SceneRenderTest, FogReachesItsColourAtTheFarEnd)
{
    Camera& camera = AddCamera();
    // The wall stands about 55 units away, so the far plane has to lie beyond it or the wall would
    // be clipped.
    camera.SetFarClipPlane(100);
    const Color fog{0.9f, 0.1f, 0.5f, 1};
    AddBox({0, 0, 50}, &MakeMaterial(EBuiltinShader::UNLIT), {200, 200, 1}); // a white wall far away
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {0, 1, 0, 1}));   // a green box near
    FogSettings& settings = GetRenderer().Settings().fog;
    settings.enabled = true;
    settings.color = fog;
    settings.mode = EFogMode::LINEAR;
    // The green box's near face is at depth 4.5, just short of the start, so it gets no fog. The
    // wall at 54.5 is well past the end and shows pure fog colour.
    settings.start = 5;
    settings.end = 20;
    CapturedFrame frame = Capture();
    EXPECT_TRUE(PixelNear(frame, 2, 2, fog)) << "the wall, past the end of linear fog";
    EXPECT_TRUE(PixelNear(frame, CentreX, CentreY, {0, 1, 0})) << "the box, before its start";

    settings.mode = EFogMode::EXPONENTIAL;
    settings.density = 0.05f;
    frame = Capture();
    // exp(-2.725) is about 0.066, so some 7% of the white wall is left and the expected colour is
    // roughly {0.91, 0.16, 0.53}.
    const float clear = std::exp(-0.05f * 54.5f); // the wall's face is 54.5 m along the view
    EXPECT_TRUE(PixelNear(frame, CentreX, 2, {fog.r + (1 - fog.r) * clear, fog.g + (1 - fog.g) * clear, fog.b + (1 - fog.b) * clear}));
    // The same wall turns plain white without fog, so the tints above came from the fog and not
    // from the material.
    settings.enabled = false;
    EXPECT_TRUE(PixelNear(Capture(), 2, 2, {1, 1, 1})) << "fog off";
}

TEST_F(SceneRenderTest, SkyGradientRunsFromHorizonToZenithAndFallsBackToTheClearColour)
{
    Camera& camera = AddCamera({0, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
    // Sky clearing needs a sky material. The first capture runs before one is set, to check that
    // the camera's grey is used instead.
    camera.SetClearFlags(ECameraClear::SKYBOX);
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {0.3f, 0.3f, 0.3f})) << "no sky material: the clear colour";

    namespace SP = ShaderProperty;
    Material& sky = MakeMaterial(EBuiltinShader::SKY);
    sky.SetColor(SP::TopColor(), {0, 0, 1, 1});
    sky.SetColor(SP::HorizonColor(), {1, 1, 1, 1});
    sky.SetColor(SP::BottomColor(), {1, 0, 0, 1});
    // With exponent 1 the blend follows the height of the view direction directly, so the expected
    // colours need no power function.
    sky.SetFloat(SP::Exponent(), 1);
    GetRenderer().Settings().skyMaterial = &sky;
    const CapturedFrame frame = Capture();
    // Height of the view direction through a pixel row's centre (60° vertical field of view).
    auto up = [](int row) {
        // The row's centre is mapped to -1..1 and scaled by tan 30°, half the field of view, which
        // gives the ray's height at depth 1. Rows below the middle come out negative.
        const float y = ((static_cast<float>(row) + 0.5f) / Height * 2 - 1) * std::tan(glm::radians(30.0f));
        // The extra 0.5 is the frame's width divided by its height and must match the fixture's
        // size. In the middle column x is almost zero, so it hardly changes the result.
        const float x = ((static_cast<float>(CentreX) + 0.5f) / Width * 2 - 1) * std::tan(glm::radians(30.0f)) * 0.5f;
        // Dividing by the ray's length leaves the y part of a unit direction: at the top edge
        // about 0.577 / sqrt(1.333) = 0.5.
        return y / std::sqrt(1 + x * x + y * y);
    };
    const float top = up(Height - 1);
    // The bottom row looks down, so its height is negative; the sign is turned to make it a blend
    // weight.
    const float bottom = -up(0);
    EXPECT_TRUE(PixelNear(frame, CentreX, CentreY, {1, 1, 1})) << "horizon";
    // White turns to blue by losing red and green, so a weight near 0.5 gives about {0.5, 0.5, 1}
    // in the top row.
    EXPECT_TRUE(PixelNear(frame, CentreX, Height - 1, {1 - top, 1 - top, 1})) << "towards the zenith";
    EXPECT_TRUE(PixelNear(frame, CentreX, 0, {1, 1 - bottom, 1 - bottom})) << "towards the nadir";

    // A panorama texture replaces the gradient: its lower half (below the horizon) is green.
    Texture panorama(4, 4, "Panorama");
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Texture rows count up from the bottom as frame rows do, so rows 0 and 1 are the half
            // below the horizon.
            panorama.SetPixel(x, y, y < 2 ? Color{0, 1, 0, 1} : Color{1, 1, 0, 1});
        }
    }
    // Point sampling keeps green and yellow from mixing where the two halves meet.
    panorama.SetFilter(EFilterMode::POINT);
    panorama.Apply();
    sky.SetTexture(SP::MainTex(), &panorama);
    const CapturedFrame textured = Capture();
    EXPECT_TRUE(PixelNear(textured, CentreX, 8, {0, 1, 0}));
    EXPECT_TRUE(PixelNear(textured, CentreX, Height - 8, {1, 1, 0}));
}

TEST_F(SceneRenderTest, CullingMaskZeroDrawsNothingButTheClear)
{
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 1, 1});
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {1, 0, 0, 1}));
    // Shows that the box is in view at first; without this capture, the blue below could also come
    // from a box that was never visible.
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {1, 0, 0}));
    camera.SetCullingMask(0);
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {0, 0, 1}));
}

TEST_F(SceneRenderTest, RampsReachIceCharcoalAndNothingAtOne)
{
    namespace SP = ShaderProperty;
    AddCamera({0, 0, -5}, {0, 0, 0.5f, 1});
    struct Case {
        EBuiltinShader shader;
        Color atOne;
        const char* what;
    };
    for (const Case& c : {Case{EBuiltinShader::FROZEN, {0.62f, 0.86f, 1.0f}, "frozen: ice blue"},
             Case{EBuiltinShader::BURNT, {0.04f, 0.03f, 0.03f}, "burnt: charred black"},
             Case{EBuiltinShader::DISSOLVE, {0, 0, 0.5f}, "dissolve: gone, the clear colour shows"}}) {
        // No colour is passed, so the material is white, and white is what value 0 has to show.
        Material& material = MakeMaterial(c.shader);
        MeshRenderer& box = AddBox({0, 0, 0}, &material);
        material.SetFloat(SP::DissolveValue(), 0.0f);
        EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {1, 1, 1})) << c.what << " at 0 keeps the original look";
        material.SetFloat(SP::DissolveValue(), 1.0f);
        EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, c.atOne, 12)) << c.what;
        // The next shader's box goes to the same place, so this one has to leave the scene.
        // Otherwise the two would overlap, and the dissolved box would reveal an older one instead
        // of the clear colour.
        box.Owner().SetActive(false);
    }
}

TEST_F(SceneRenderTest, TransparentBlendsOverWhatIsBehind)
{
    AddCamera();
    AddBox({0, 0, 3}, &MakeMaterial(EBuiltinShader::UNLIT, {0, 0, 1, 1}), {20, 20, 1});
    // Alpha 0.5 weighs both layers equally: half of the red plus half of the blue wall gives {0.5,
    // 0, 0.5}. This needs the wall to be in the frame before the box is blended.
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::TRANSPARENT, {1, 0, 0, 0.5f}));
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {0.5f, 0, 0.5f}));
}

TEST_F(SceneRenderTest, TheSkyFillsOnlyWhatTheOpaqueSceneLeavesAndTransparentItemsBlendOverIt)
{
    // The black clear colour exposes a wrong drawing order: a transparent box blended before the
    // sky would give {0.5, 0, 0} if kept, or plain blue if the sky then covered it.
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0, 1});
    camera.SetClearFlags(ECameraClear::SKYBOX);
    namespace SP = ShaderProperty;
    Material& sky = MakeMaterial(EBuiltinShader::SKY);
    // One colour for all three parts makes the sky the same blue in every direction, so the
    // samples need no gradient arithmetic.
    for (const PropertyId id : {SP::TopColor(), SP::HorizonColor(), SP::BottomColor()}) {
        sky.SetColor(id, {0, 0, 1, 1});
    }
    GetRenderer().Settings().skyMaterial = &sky;
    // An opaque box left of centre, a half-transparent one right of it in front of the sky.
    AddBox({-1.2f, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {0, 1, 0, 1}));
    AddBox({1.2f, 0, 0}, &MakeMaterial(EBuiltinShader::TRANSPARENT, {1, 0, 0, 0.5f}));
    const CapturedFrame frame = Capture();
    // The points lie on the near faces, half a unit in front of the boxes' centres, so they
    // project to where those faces are seen.
    const Vec3 opaque = camera.WorldToScreenPoint({-1.2f, 0, -0.5f});
    const Vec3 glass = camera.WorldToScreenPoint({1.2f, 0, -0.5f});
    EXPECT_TRUE(PixelNear(frame, static_cast<int>(opaque.x), static_cast<int>(opaque.y), {0, 1, 0})) << "no sky over the scene";
    EXPECT_TRUE(PixelNear(frame, static_cast<int>(glass.x), static_cast<int>(glass.y), {0.5f, 0, 0.5f})) << "blended over the sky";
    EXPECT_TRUE(PixelNear(frame, CentreX, Height - 2, {0, 0, 1})) << "the sky where nothing is";
}

TEST_F(SceneRenderTest, RepeatedBoxesAreOneInstancedDrawAndAllShow)
{
    Camera& camera = AddCamera({0, 0, -12});
    Material& material = MakeMaterial(EBuiltinShader::UNLIT, {1, 1, 0, 1});
    std::vector<Vec3> positions;
    for (int i = 0; i < 12; ++i) {
        // Remainder and integer division lay out columns at x = -2, 0, 2 and rows at y = -3, -1,
        // 1, 3; for example, i = 7 gives (0, 1).
        positions.emplace_back(static_cast<float>(i % 3) * 2 - 2, static_cast<float>(i / 3) * 2 - 3, 0);
        // Sharing one material lets the boxes be drawn together. At a width of 0.6 and a spacing
        // of 2 they leave gaps, so no box can stand in for its neighbour.
        AddBox(positions.back(), &material, Vec3(0.6f));
    }
    const CapturedFrame frame = Capture();
    // The counts show that the boxes were merged into one call; the pixel checks after them show
    // that each instance kept its own position.
    EXPECT_EQ(GetRenderer().LastStats().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastStats().instancedItems, 12);
    for (const Vec3& p : positions) {
        const Vec3 pixel = camera.WorldToScreenPoint(p);
        EXPECT_TRUE(PixelNear(frame, static_cast<int>(pixel.x), static_cast<int>(pixel.y), {1, 1, 0}));
    }
}

TEST_F(SceneRenderTest, MirroredObjectsStillShowTheirFrontFaces)
{
    AddCamera();
    MeshRenderer& box = AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {0, 1, 1, 1}));
    // A negative scale on one axis reverses the winding of the triangles, so face culling has to
    // allow for it to keep the side that looks at the camera.
    box.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {0, 1, 1}));
}

TEST_F(SceneRenderTest, SkinnedMeshFollowsItsBoneOnGpuAndCpu)
{
    AddCamera();
    MeshBuilder builder;
    ShapeStyle style;
    // Ties the box's vertices to bone 0, the single bone described by the bind poses and names
    // below.
    style.bone = 0;
    builder.AddBox(Vec3(1.0f), style);
    auto mesh = builder.Build("limb");
    // With an identity bind pose the vertices move exactly as the bone does.
    mesh->SetBindPoses({Mat4(1.0f)});
    mesh->SetBoneNames({"Bone"});
    SceneObject& body = GetWorld().CreateObject("Body");
    SceneObject& bone = body.CreateChild("Bone");
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    // The test keeps ownership of the mesh, so it has to live until the last capture.
    skin.SetSharedMesh(mesh.get());
    skin.SetSharedMaterial(&MakeMaterial(EBuiltinShader::UNLIT, {1, 0.5f, 0, 1}));
    // The lookup goes by name, so the name stored in the mesh and that of the child object must
    // agree.
    skin.BindBonesByName(body);
    for (ESkinningMode mode : {ESkinningMode::GPU, ESkinningMode::CPU}) {
        skin.SetSkinningMode(mode);
        // The previous pass left the bone raised, so each mode starts again from the rest
        // position.
        bone.GetTransform().SetLocalPosition({0, 0, 0});
        EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {1, 0.5f, 0})) << static_cast<int>(mode);
        // Raised by 1.8, the box spans y from 1.3 to 2.3 and uncovers the middle of the view. A
        // mesh that ignored its bone would still be seen there.
        bone.GetTransform().SetLocalPosition({0, 1.8f, 0});
        const CapturedFrame moved = Capture();
        EXPECT_TRUE(PixelNear(moved, CentreX, CentreY, {0, 0, 0})) << "the limb went up with its bone";
        EXPECT_TRUE(PixelNear(moved, CentreX, CentreY + 40, {1, 0.5f, 0}));
    }
}

TEST_F(SceneRenderTest, AChangedMeshIsUploadedAgainAndABrokenOneIsSkipped)
{
    AddCamera();
    MeshBuilder builder;
    ShapeStyle red;
    red.color = {1, 0, 0, 1};
    builder.AddBox(Vec3(1.0f), red);
    auto mesh = builder.Build("changing");
    SceneObject& object = GetWorld().CreateObject("Box");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(mesh.get());
    renderer.SetSharedMaterial(&MakeMaterial(EBuiltinShader::UNLIT));
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {1, 0, 0})) << "vertex colours";
    // This changes a mesh that has already been drawn, so the renderer has to notice it and not
    // reuse its earlier GPU copy. The list holds one colour per vertex.
    mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color{0, 0, 1, 1}));
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, {0, 0, 1})) << "the new colours reach the GPU";

    // Created only now, so that the count below covers just the frames with the broken mesh.
    const Testing::LogCapture log;
    std::vector<std::uint32_t> broken = mesh->Triangles();
    // An index far past the vertex count spoils the triangle list while the vertices stay valid.
    broken.back() = 100000;
    mesh->SetTriangles(broken);
    const CapturedFrame first = Capture();
    // Draws the same broken mesh again, so a single log line proves that the report is not
    // repeated for each frame.
    const CapturedFrame second = Capture();
    EXPECT_TRUE(PixelNear(second, CentreX, CentreY, {0, 0, 0})) << "not drawn, and nothing crashed";
    const auto lines = log.Lines();
    // A fatal check, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1u) << "reported once";
    EXPECT_NE(lines[0].find("\"changing\""), std::string::npos) << lines[0];
}

TEST_F(SceneRenderTest, EachSubMeshDrawsWithItsOwnSlot)
{
    AddCamera();
    MeshBuilder builder;
    ShapeStyle left;
    // The offset is baked into the vertices, so both boxes belong to one mesh on one object at the
    // origin.
    left.transform = glm::translate(Mat4(1.0f), Vec3(-1, 0, 0));
    builder.AddBox(Vec3(1.0f), left);
    ShapeStyle right;
    right.transform = glm::translate(Mat4(1.0f), Vec3(1, 0, 0));
    right.subMesh = 1;
    builder.AddBox(Vec3(1.0f), right);
    auto mesh = builder.Build("pair");
    SceneObject& object = GetWorld().CreateObject("Pair");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(mesh.get());
    // The position in this list is the sub-mesh number: red for 0 on the left, green for 1 on the
    // right. Mixed-up slots would swap the two colours.
    renderer.SetSharedMaterials({&MakeMaterial(EBuiltinShader::UNLIT, {1, 0, 0, 1}), &MakeMaterial(EBuiltinShader::UNLIT, {0, 1, 0, 1})});
    const CapturedFrame frame = Capture();
    const Vec3 l = GetRenderer().Cameras()[0]->WorldToScreenPoint({-1, 0, -0.5f});
    const Vec3 r = GetRenderer().Cameras()[0]->WorldToScreenPoint({1, 0, -0.5f});
    EXPECT_TRUE(PixelNear(frame, static_cast<int>(l.x), static_cast<int>(l.y), {1, 0, 0}));
    EXPECT_TRUE(PixelNear(frame, static_cast<int>(r.x), static_cast<int>(r.y), {0, 1, 0}));
}

/// The default blood decal, and a decal material naming only its colour as the effects' blood
/// materials do: both must draw the splat's shape, not the whole quad.
class DecalRenderTest : public GlRenderFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DecalRenderTest, ADecalLiesOnTheGroundAsASplat)
{
    Camera& camera = AddCamera({0, 5, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0}); // looking straight down
    // The slab is 1 thick and centred at -0.5, so its top lies at y = 0, the height of the decal.
    AddBox({0, -0.5f, 0}, &MakeMaterial(EBuiltinShader::UNLIT, {0.5f, 0.5f, 0.5f, 1}), {20, 1, 20});
    SceneObject& splat = GetWorld().CreateObject("Splat");
    auto& decal = splat.AddComponent<DecalRenderer>();
    // The quad reaches 1 unit each way, so the corner points at 0.9 below are inside it and would
    // turn red if it were filled.
    decal.SetSize({2, 2});
    // The `false` case sets no material and so draws with the component's own default.
    if (GetParam()) {
        decal.SetSharedMaterials({&MakeMaterial(EBuiltinShader::DECAL, {0.8f, 0.08f, 0.06f, 0.85f})});
    }
    const CapturedFrame frame = Capture();
    const auto centre = frame.PixelBytes(CentreX, CentreY);
    // The bounds are loose because they serve both materials. For the one set above, at full
    // cover, red is 0.85 * 0.8 + 0.15 * 0.5 = 0.755, about 193, and green is 0.143, about 36.
    EXPECT_GT(centre[0], 100) << "blood red over the grey ground";
    EXPECT_LT(centre[1], 40);
    EXPECT_TRUE(PixelNear(frame, CentreX, 4, {0.5f, 0.5f, 0.5f})) << "the ground beyond the splat";
    for (const Vec3 corner : {Vec3(0.9f, 0, 0.9f), Vec3(-0.9f, 0, 0.9f), Vec3(0.9f, 0, -0.9f), Vec3(-0.9f, 0, -0.9f)}) {
        const Vec3 at = camera.WorldToScreenPoint(corner);
        EXPECT_TRUE(PixelNear(frame, static_cast<int>(at.x), static_cast<int>(at.y), {0.5f, 0.5f, 0.5f}))
            << "the quad's corner, outside the splat's blots, shows the ground at " << at.x << "," << at.y;
    }
}

// The name function makes the results readable: `false` is reported as DefaultBlood and `true` as
// ColourOnly.
INSTANTIATE_TEST_SUITE_P(Materials, DecalRenderTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ColourOnly" : "DefaultBlood"; });

} // namespace
} // namespace Quillmont::Engine
