/*
 * Drives the renderer on a real 64 by 128 context and checks three outputs: the pixels it
 * captures, the PNG it saves and the statistics of its frame loop. Each test builds its scene in a
 * fresh world and then either calls Capture, which draws without advancing time, or RunFrames,
 * which steps the engine. Overlay tests hand the renderer a pointer to a local draw list, so they
 * detach it before the list goes out of scope. Window coordinates start at the bottom left, with y
 * going up.
 */
#include "GlRenderFixture.h"
#include "TempFolder.h"

#include "engine/render/IParticleSystemStoppedReceiver.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiDrawList.h"

#include <cstdio>
#include <filesystem>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace Quillmont::Engine {
namespace {

using Testing::GlRenderFixture;
using Testing::PixelNear;

class OverlayAndCaptureTest : public GlRenderFixture {};

UiQuad Quad(Vec2 min, Vec2 max, Color color, const UiImage* image = nullptr)
{
    UiQuad quad;
    quad.min = min;
    quad.max = max;
    quad.color = color;
    quad.image = image;
    return quad;
}

TEST_F(OverlayAndCaptureTest, UiQuadsBlendClipAndFollowTheirImage)
{
    AddCamera({0, 0, -5}, {0, 0, 0, 1});
    UiImage image;
    image.width = 2;
    image.height = 2;
    // Rows bottom to top: red, green / blue, white.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    image.version = 1;
    // The list points at the image and the renderer at the list, so both must outlive every
    // capture made while the overlay is set.
    UiDrawList list;
    list.quads.push_back(Quad({0, 0}, {32, 128}, {1, 0, 0, 0.5f}));
    list.quads.push_back(Quad({32, 0}, {64, 64}, {1, 1, 1, 1}, &image));
    UiQuad clipped = Quad({32, 64}, {64, 128}, {1, 1, 1, 1});
    clipped.clipMin = {48, 64};
    clipped.clipMax = {64, 128};
    list.quads.push_back(clipped);
    GetRenderer().SetOverlay(&list);

    CapturedFrame frame = Capture();
    // The quad covers the left half with alpha 0.5, so red 1 over black 0 gives 0.5.
    EXPECT_TRUE(PixelNear(frame, 16, 64, {0.5f, 0, 0})) << "half-transparent red over black";
    // Sampled inside the outer half of each texel, where clamping keeps bilinear filtering pure.
    EXPECT_TRUE(PixelNear(frame, 36, 8, {1, 0, 0})) << "bottom-left texel";
    // The image spans x 32 to 64 and y 0 to 64, so one texel is 16 by 32 pixels. Pixel 60 lies at
    // u = 28.5 / 32 = 0.89, beyond the last texel's centre at 0.75, where no neighbour is mixed
    // in.
    EXPECT_TRUE(PixelNear(frame, 60, 56, {1, 1, 1})) << "top-right texel";
    EXPECT_TRUE(PixelNear(frame, 60, 8, {0, 1, 0})) << "bottom-right texel";
    EXPECT_TRUE(PixelNear(frame, 40, 100, {0, 0, 0})) << "outside the clip rectangle";
    EXPECT_TRUE(PixelNear(frame, 56, 100, {1, 1, 1})) << "inside it";

    image.rgba[0] = 255;
    image.rgba[1] = 255; // bottom-left becomes yellow
    // The pixels change in place behind the same pointer, so the version is what marks the image
    // as changed.
    image.version = 2;
    frame = Capture();
    EXPECT_TRUE(PixelNear(frame, 36, 8, {1, 1, 0})) << "a new version is uploaded";
    GetRenderer().SetOverlay(nullptr);
}

class BurstListener : public Component, public IParticleSystemStoppedReceiver {
public:
    void OnParticleSystemStopped() override { ++calls; }
    int calls = 0;
};

TEST_F(OverlayAndCaptureTest, ParticleBurstShowsThenStopsOnce)
{
    AddCamera();
    SceneObject& effect = GetWorld().CreateObject("Burst");
    // The object stays inactive until the settings and the listener are in place, so the burst
    // cannot begin half configured.
    effect.SetActive(false);
    auto& particles = effect.AddComponent<ParticleSystem>();
    ParticleSettings& s = particles.Settings();
    s.looping = false;
    s.duration = 0.2f;
    // With no steady rate the burst is the only source, and zero speed keeps its particles over
    // the centre pixel.
    s.rateOverTime = 0;
    s.bursts = {{0.0f, 30, 1, 0.0f}};
    s.startLifetime = {0.5f, 0.5f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.5f, 1.5f};
    s.startColor = {0, 1, 0, 1};
    s.shape = EParticleShape::POINT;
    s.stopAction = EParticleStopAction::CALLBACK;
    auto& listener = effect.AddComponent<BurstListener>();
    effect.SetActive(true);

    RunFrames(2);
    CapturedFrame frame = Capture();
    const auto lit = frame.PixelBytes(Width / 2, Height / 2);
    EXPECT_GT(lit[1], 200) << "the burst is on screen";
    EXPECT_LT(lit[0], 40);
    EXPECT_EQ(listener.calls, 0);

    // Together with the first two frames this makes 42, or 0.7 s at 1/60 s each, past both the 0.2
    // s duration and the 0.5 s lifetime.
    RunFrames(40);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(PixelNear(Capture(), Width / 2, Height / 2, {0, 0, 0})) << "and gone";
    RunFrames(10);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(OverlayAndCaptureTest, SavePngWritesTheFrameTopRowFirst)
{
    AddCamera({0, 0, -5}, {0, 0, 1, 1});
    UiDrawList list;
    list.quads.push_back(Quad({0, 120}, {8, 128}, {1, 0, 0, 1})); // top-left corner on screen
    GetRenderer().SetOverlay(&list);
    const Testing::TempFolder folder("pb_render_png");
    const std::string path = (folder / "frame.png").string();
    std::string error;
    ASSERT_TRUE(GetRenderer().SavePng(path, &error)) << error;
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, Width);
    EXPECT_EQ(h, Height);
    EXPECT_EQ(pixels[0], 255) << "the file's first pixel is the screen's top-left";
    EXPECT_EQ(pixels[2], 0);
    // Row 127 is the last in the file: 127 * 64 * 4 = 32512 is its first byte, and two further on
    // is blue. The 4 passed to stbi_load forces four bytes per pixel whatever the file holds.
    const std::size_t bottomLeft = static_cast<std::size_t>(Height - 1) * Width * 4;
    EXPECT_EQ(pixels[bottomLeft + 2], 255) << "blue background at the bottom";
    stbi_image_free(pixels);
    // A failed save must return false and name the path in its error.
    EXPECT_FALSE(GetRenderer().SavePng("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
    GetRenderer().SetOverlay(nullptr);
}

TEST_F(OverlayAndCaptureTest, TheFrameLoopDrawsIntoTheWindow)
{
    AddCamera();
    AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT));
    RunFrames(3);
    // The renderer is new for each test, so its count starts from zero and three frames give
    // exactly three.
    EXPECT_EQ(GetRenderer().RenderedFrames(), 3u);
    EXPECT_GE(GetRenderer().LastStats().drawCalls, 1);
    EXPECT_EQ(GetRenderer().LastStats().cameras, 1);
}

} // namespace
} // namespace Quillmont::Engine
