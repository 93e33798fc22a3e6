/*
 * Checks what the renderer sends to its device: which objects are drawn, in what order, with which
 * materials, light and bones. Tests place cameras and cubes in the world, draw a frame and inspect
 * the views the recording device kept. Renderers and cameras join and leave the renderer's lists
 * as they are enabled, disabled or destroyed, and a renderer created late picks up those already
 * present. The returned views are a reference into the device, so the next frame replaces their
 * contents.
 */
#include "RenderFixture.h"

#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Quillmont::Engine {
namespace {

using Testing::RenderFixture;

// Returns a mesh its caller must keep alive, since renderers are given a plain pointer to it.
std::unique_ptr<Mesh> Cube()
{
    MeshBuilder builder;
    builder.AddBox(Vec3(1.0f), {});
    return builder.Build("cube");
}

class RendererTest : public RenderFixture {
protected:
    // Leaves the material unset when none is given, instead of passing null on, so that the "never
    // set" fallback can be tested apart from a destroyed material.
    MeshRenderer& AddCube(const Vec3& position, Material* material = nullptr, const char* name = "Cube")
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(_cube.get());
        if (material != nullptr) {
            renderer.SetSharedMaterial(material);
        }
        return renderer;
    }

    // Shared by all cubes of a test. Using one mesh leaves material and distance as the
    // differences that can affect draw order.
    std::unique_ptr<Mesh> _cube = Cube();
};

TEST_F(RendererTest, WalksOnlyEnabledRenderers)
{
    AddCamera();
    MeshRenderer& a = AddCube({0, 0, 0}, nullptr, "A");
    MeshRenderer& b = AddCube({1, 0, 0}, nullptr, "B");
    EXPECT_EQ(GetRenderer().Renderers().size(), 2u);
    b.SetEnabled(false);
    EXPECT_EQ(GetRenderer().Renderers().size(), 1u);
    ASSERT_EQ(DrawFrame().size(), 1u);
    EXPECT_EQ(Device().views[0].items.size(), 1u);
    a.Owner().SetActive(false);
    EXPECT_TRUE(GetRenderer().Renderers().empty());
    // a is inactive by now, so re-enabling b makes it the one registered renderer. The empty list
    // that follows then shows that destruction removes it.
    b.SetEnabled(true);
    GetWorld().Destroy(b.Owner());
    // Destroy is paired with a flush here, so the check runs after pending destruction has been
    // carried out.
    GetWorld().FlushDestroys();
    EXPECT_TRUE(GetRenderer().Renderers().empty());
    EXPECT_TRUE(DrawFrame()[0].items.empty());
}

TEST_F(RendererTest, CullingMaskSelectsLayersAndZeroDrawsNothingButStillClears)
{
    Camera& camera = AddCamera();
    AddCube({0, 0, 0}).Owner().SetLayer(3);
    AddCube({1, 0, 0}).Owner().SetLayer(5);
    struct Case {
        std::uint32_t mask;
        std::size_t drawn;
    };
    // The cubes are on layers 3 and 5, and a layer is drawn when its bit is set. Mask 1 << 4
    // selects a layer neither uses, and 0 selects none, yet both must still produce a view.
    for (const Case& c : {Case{~0u, 2}, Case{1u << 3, 1}, Case{(1u << 3) | (1u << 5), 2}, Case{1u << 4, 0}, Case{0u, 0}}) {
        camera.SetCullingMask(c.mask);
        const auto& views = DrawFrame();
        ASSERT_EQ(views.size(), 1u) << "a camera that draws nothing still clears its viewport";
        EXPECT_EQ(views[0].items.size(), c.drawn) << "mask " << c.mask;
    }
}

TEST_F(RendererTest, ObjectsOutsideTheViewAreCulled)
{
    AddCamera();
    // The camera is at z = -10 looking along +Z. The first cube is 15 units ahead, the second 10
    // units behind, and the third 2010 units ahead, beyond the far plane.
    MeshRenderer& front = AddCube({0, 0, 5});
    MeshRenderer& behind = AddCube({0, 0, -20});
    MeshRenderer& far = AddCube({0, 0, 2000});
    ASSERT_EQ(DrawFrame()[0].items.size(), 1u);
    // Column 3 of the model matrix is the translation, which identifies the cube that was drawn.
    EXPECT_EQ(Device().views[0].items[0].model[3].z, 5.0f);
    EXPECT_TRUE(front.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(far.IsVisible());
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirRectangles)
{
    // The overlay is created first but has the larger depth, so creation order alone would give
    // the wrong sequence.
    Camera& overlay = AddCamera({0, 0, -10}, "Overlay");
    overlay.SetDepth(5);
    overlay.SetRect({0.0f, 0.5f, 1.0f, 0.5f});
    overlay.SetClearFlags(ECameraClear::DEPTH_ONLY);
    Camera& main = AddCamera({0, 0, -10}, "Main");
    main.SetDepth(-1);
    const auto& views = DrawFrame();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].view.clear, ECameraClear::SKYBOX);
    EXPECT_EQ(views[1].view.clear, ECameraClear::DEPTH_ONLY);
    // The rectangle is in fractions of the 400 × 800 target: y is 0.5 × 800 = 400, height 0.5 ×
    // 800 = 400 and width 1 × 400 = 400.
    EXPECT_EQ(views[1].view.viewportY, 400);
    EXPECT_EQ(views[1].view.viewportHeight, 400);
    EXPECT_EQ(views[1].view.viewportWidth, 400);
}

TEST_F(RendererTest, MissingMaterialsFallBackVisibly)
{
    AddCamera();
    auto red = Material::Create(EBuiltinShader::UNLIT, "Red");
    MeshRenderer& unset = AddCube({-1, 0, 0});
    MeshRenderer& destroyed = AddCube({1, 0, 0}, red.get());
    // Destroyed after being assigned, so the renderer once had a material. That must look
    // different from a cube that was never given one.
    red.reset();
    const auto& items = DrawFrame()[0].items;
    ASSERT_EQ(items.size(), 2u);
    const BuiltinAssets& builtins = GetRenderer().Builtins();
    // Finds an item by its exact x, because the draw order isn't fixed here. An item at that x
    // must exist; -1 and 1 are exact as floats, so the comparison is reliable.
    auto materialAt = [&](float x) {
        return std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.model[3].x == x; })->material;
    };
    EXPECT_EQ(materialAt(-1), &builtins.DefaultLit()) << "never set: the default lit material";
    EXPECT_EQ(materialAt(1), &builtins.Missing()) << "destroyed while in use: the magenta placeholder";
    EXPECT_EQ(unset.SharedMaterial(), nullptr);
    EXPECT_EQ(destroyed.SharedMaterial(), nullptr) << "a destroyed material reads absent";
}

TEST_F(RendererTest, OpaqueFirstGroupedThenTransparentBackToFront)
{
    AddCamera();
    auto glass = Material::Create(EBuiltinShader::TRANSPARENT, "Glass");
    auto stone = Material::Create(EBuiltinShader::LIT, "Stone");
    auto wood = Material::Create(EBuiltinShader::LIT, "Wood");
    // Materials and distances are interleaved on purpose, so neither creation order nor distance
    // alone gives the expected result.
    AddCube({0, 0, 2}, glass.get());
    AddCube({0, 0, 5}, stone.get());
    AddCube({0, 0, 9}, glass.get());
    AddCube({0, 0, 1}, wood.get());
    AddCube({0, 0, 7}, stone.get());
    AddCube({0, 0, 4}, glass.get());
    const auto& items = DrawFrame()[0].items;
    ASSERT_EQ(items.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(items[static_cast<std::size_t>(i)].material, glass.get()) << "opaque first";
    }
    // Of the three opaque slots, stone may take the first two or the last two. The arrangement
    // ruled out is wood between the stones.
    const bool stoneTogether = (items[0].material == stone.get() && items[1].material == stone.get())
        || (items[1].material == stone.get() && items[2].material == stone.get());
    EXPECT_TRUE(stoneTogether) << "the same material is drawn in one run, so the device can merge it";
    // With the camera at z = -10 the glass cubes are 19, 14 and 12 units away, and blending needs
    // the farthest drawn first.
    EXPECT_EQ(items[3].model[3].z, 9.0f);
    EXPECT_EQ(items[4].model[3].z, 4.0f);
    EXPECT_EQ(items[5].model[3].z, 2.0f);
}

TEST_F(RendererTest, LightFogAndSkyReachTheView)
{
    AddCamera();
    SceneObject& sun = GetWorld().CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    Light& light = sun.AddComponent<Light>();
    light.SetColor({1, 0.5f, 0.25f, 1});
    light.SetIntensity(2);
    auto sky = Material::Create(EBuiltinShader::SKY, "Sky");
    GetRenderer().Settings().skyMaterial = sky.get();
    GetRenderer().Settings().fog.enabled = true;
    GetRenderer().Settings().fog.mode = EFogMode::EXPONENTIAL;
    const RenderView& view = DrawFrame()[0].view;
    EXPECT_TRUE(ApproximatelyEqual(view.lightDirection, {0, -1, 0})) << "pitched down 90°, the sun shines straight down";
    // Colour times intensity: (1, 0.5, 0.25) × 2 = (2, 1, 0.5). Alpha isn't scaled.
    EXPECT_EQ(view.lightColor, (Color{2, 1, 0.5f, 1}));
    EXPECT_EQ(view.sky, sky.get());
    EXPECT_TRUE(view.fog.enabled);
    EXPECT_EQ(view.fog.mode, EFogMode::EXPONENTIAL);
    sky.reset();
    // Reads from a fresh frame, since the view reference above went stale when the device cleared
    // its list.
    EXPECT_EQ(DrawFrame()[0].view.sky, nullptr) << "a destroyed sky falls back to the clear colour";
}

TEST_F(RendererTest, OverlayIsDrawnAfterTheCameras)
{
    // No camera is added, so this also shows that the overlay reaches the device without one.
    UiDrawList list;
    list.quads.push_back({});
    list.quads.push_back({});
    GetRenderer().SetOverlay(&list);
    DrawFrame();
    EXPECT_EQ(Device().overlayQuads, 2);
    // Detaches the list, which is a local and dies before the fixture's renderer does.
    GetRenderer().SetOverlay(nullptr);
    DrawFrame();
    EXPECT_EQ(Device().overlayQuads, 0);
}

TEST_F(RendererTest, TheFrameLoopRendersAndCaptureDrawsOffscreen)
{
    AddCamera();
    // The engine's own loop draws here, without DrawFrame, at one device frame per engine frame.
    RunFrames(3);
    EXPECT_EQ(Device().frames, 3);
    EXPECT_FALSE(Device().lastFrameOffscreen);
    const CapturedFrame frame = GetRenderer().CaptureFrame();
    EXPECT_TRUE(Device().lastFrameOffscreen);
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.height, 800);
}

TEST_F(RendererTest, GpuSkinningPaletteFollowsTheBones)
{
    AddCamera();
    MeshBuilder builder;
    ShapeStyle style;
    style.bone = 0;
    builder.AddBox(Vec3(0.2f), style);
    style.bone = 1;
    builder.AddBox(Vec3(0.2f), style);
    auto mesh = builder.Build("twoBones");
    // Identity bind poses reduce each palette entry to the bone's transform relative to the body,
    // so Hand's entry should carry its local offset (1, 2, 0).
    mesh->SetBindPoses({Mat4(1.0f), Mat4(1.0f)});
    mesh->SetBoneNames({"Root", "Hand"});

    SceneObject& body = GetWorld().CreateObject("Body");
    SceneObject& root = body.CreateChild("Root");
    SceneObject& hand = root.CreateChild("Hand");
    hand.GetTransform().SetLocalPosition({1, 2, 0});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh.get());
    EXPECT_EQ(skin.BindBonesByName(body), 0);

    // Copies the item, but its bones are still a pointer into memory held elsewhere, so they are
    // read before the next frame is drawn.
    const DrawItem item = DrawFrame()[0].items.at(0);
    ASSERT_EQ(item.boneCount, 2);
    EXPECT_TRUE(ApproximatelyEqual(Vec3(item.bones[1][3]), {1, 2, 0}));

    // The CPU path gives the same pose, in the renderer's space.
    body.GetTransform().SetPosition({0, 0, 3});
    Mesh baked;
    skin.BakeMesh(baked);
    // A box has 24 vertices, four per face, so index 24 is the first corner of the Hand box. Using
    // it as both min and max makes the centre that very point. It lies 0.1 from the box centre on
    // each axis, which the 0.11 tolerance allows for.
    const Bounds handBox = Bounds::FromMinMax(baked.Vertices()[24], baked.Vertices()[24]);
    EXPECT_NEAR(handBox.center.x, 1.0f, 0.11f);
    EXPECT_NEAR(handBox.center.y, 2.0f, 0.11f);
    EXPECT_FALSE(baked.IsSkinned());
    EXPECT_EQ(baked.TriangleCount(), mesh->TriangleCount());

    skin.SetSkinningMode(ESkinningMode::CPU);
    const DrawItem cpu = DrawFrame()[0].items.at(0);
    EXPECT_EQ(cpu.bones, nullptr);
    EXPECT_NE(cpu.mesh, mesh.get()) << "the CPU path draws its own baked copy";
}

// Derives from the plain engine fixture, so no renderer exists until the test makes one.
class LateRendererTest : public Testing::EngineFixture {};

TEST_F(LateRendererTest, ARendererMadeAfterTheSceneTakesWhatIsAlreadyEnabled)
{
    auto cube = Cube();
    SceneObject& object = GetWorld().CreateObject("Cube");
    object.AddComponent<MeshRenderer>().SetSharedMesh(cube.get());
    object.AddComponent<MeshRenderer>().SetEnabled(false);
    GetWorld().CreateObject("Camera").AddComponent<Camera>();
    SceneObject& hidden = GetWorld().CreateObject("Hidden");
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);

    Renderer renderer(std::make_unique<Testing::RecordingRenderDevice>());
    EXPECT_EQ(renderer.Renderers().size(), 1u) << "only the enabled renderer on an active object";
    EXPECT_EQ(renderer.Cameras().size(), 1u);
    // Activating the object after the renderer exists must add to its list, which shows that it
    // tracks later changes as well as the initial scan.
    hidden.SetActive(true);
    EXPECT_EQ(renderer.Renderers().size(), 2u);
}

TEST(RendererHeadlessTest, TheNullDeviceSkipsTheFrameEntirely)
{
    // A headless renderer still reports the device's size, but counts no frames, captures nothing
    // and turns SavePng into a failure with a message.
    Renderer renderer(std::make_unique<NullRenderDevice>(glm::ivec2(450, 975)));
    EXPECT_TRUE(renderer.IsHeadless());
    renderer.Render();
    EXPECT_EQ(renderer.RenderedFrames(), 0u);
    EXPECT_TRUE(renderer.CaptureFrame().Empty());
    std::string error;
    EXPECT_FALSE(renderer.SavePng("/tmp/never.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos);
    EXPECT_EQ(renderer.ScreenSize(), glm::ivec2(450, 975));
}

} // namespace
} // namespace Quillmont::Engine
