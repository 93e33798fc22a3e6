// What reactions look like in a real GL context: a body turning from its own skin to ice, a
// body charring half way through its burn, the ramp copies drawing exactly as the live skin at
// their start, the shipped freezing and burning bodies through their ramps, and the shipped
// debris of a broken box and the shipped hit, explosion and lightning effects, checked by
// pixels. With PB_SCREENSHOTS_DIR set, the frames of the ramps and effects are also kept there
// as PNG files.
#include "GlRenderFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/burning/BurnableBodyCharacterItem.h"
#include "game/reactions/freezing/FreezableBodyCharacterItem.h"
#include "game/reactions/ramps/CharacterBurner.h"
#include "game/reactions/ramps/CharacterFreezer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Engine::Testing::GlRenderFixture;
using Engine::Testing::PixelNear;

constexpr int CentreX = GlRenderFixture::Width / 2;
constexpr int CentreY = GlRenderFixture::Height / 2;

// Does nothing when the variable is unset. A frame that cannot be written fails the test but lets
// it carry on.
void Keep(const Engine::CapturedFrame& frame, const std::string& name)
{
    if (const char* dir = std::getenv("PB_SCREENSHOTS_DIR")) {
        std::string error;
        EXPECT_TRUE(frame.SavePng(std::string(dir) + "/" + name + ".png", &error)) << error;
    }
}

/// Every pixel of `a` within `tolerance` (0..255 units) of the one of `b`.
::testing::AssertionResult SameFrame(const Engine::CapturedFrame& a, const Engine::CapturedFrame& b, int tolerance)
{
    // The sizes must match before the loops, which read both frames at the same coordinates. Pass
    // the reference as `a`: the message prints its pixel as the expected one and stops at the
    // first mismatch.
    if (a.width != b.width || a.height != b.height) {
        return ::testing::AssertionFailure() << "frames of different sizes";
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const auto p = a.PixelBytes(x, y);
            const auto q = b.PixelBytes(x, y);
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(p[c] - q[c]) > tolerance) {
                    return ::testing::AssertionFailure()
                        << "pixel (" << x << ", " << y << ") is (" << int(q[0]) << ", " << int(q[1]) << ", " << int(q[2])
                        << "), expected about (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ")";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// The shipped content, read from the source tree.
class ShippedContent {
public:
    // Builds the store on the first call and returns the same one afterwards. Both registries are
    // filled before the store is constructed with them.
    Engine::AssetStore& Shipped()
    {
        if (_store == nullptr) {
            Project::Game::RegisterComponents(_components);
            Project::Game::RegisterAssetTypes(_assetTypes);
            _store = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, _components, _assetTypes);
        }
        return *_store;
    }

private:
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    // Declared after the registries so that it is destroyed before them.
    std::unique_ptr<Engine::AssetStore> _store;
};

/// An unlit-looking body (full ambient, no sun) in front of the camera, in a tomato red.
class ReactionsRenderTest : public GlRenderFixture, public ShippedContent {
protected:
    void SetUp() override
    {
        GlRenderFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // scene would still be built for a test that will not run.
        if (IsSkipped()) {
            return;
        }
        AddCamera({0, 0, -5}, {0, 0, 0, 1});
        body = &AddBox({0, 0, 0}, &MakeMaterial(Engine::EBuiltinShader::LIT, Skin), Engine::Vec3(1.5f));
        // The same list is handed to the freezer and the burner, which ramp the renderers in it.
        renderers.emplace_back(body);
    }

    /// A bullet's ramp material turning to `rampColor`. Its own colour is a grey that must
    /// never show: the ramp starts from the body's skin.
    Engine::Material& RampMaterial(Engine::EBuiltinShader shader, const Engine::Color& rampColor)
    {
        // The fixture owns the material through a pointer, so the reference stays valid when more
        // materials are added.
        Engine::Material& material = MakeMaterial(shader, {0.5f, 0.5f, 0.5f, 1.0f});
        material.SetColor(Engine::ShaderProperty::RampColor(), rampColor);
        return material;
    }

    // With full ambient light and no sun the lit shader shows this colour nearly unchanged, so
    // tests can compare pixels with it directly.
    static constexpr Engine::Color Skin{0.86f, 0.16f, 0.12f, 1.0f};
    // Owned by its scene object, and null when the test is skipped.
    Engine::MeshRenderer* body = nullptr;
    RampRenderers renderers;
};

/// A shipped body close up on a black background, large enough to look at.
class ShippedBodiesRenderTest : public Engine::Testing::GlRenderFixtureOf<180, 360>, public ShippedContent {
protected:
    void SetUp() override
    {
        GlRenderFixtureOf::SetUp();
        if (IsSkipped()) {
            return;
        }
        AddCamera({0, 0, -2.2f}, {0, 0, 0, 1});
    }

    /// The mean colour of the pixels the body covers (those brighter than the background),
    /// and how many there are.
    struct Drawn {
        // Stays black with a count of zero when nothing is drawn.
        Engine::Color mean{0, 0, 0, 1};
        int pixels = 0;
    };
    static Drawn DrawnPixels(const Engine::CapturedFrame& frame)
    {
        Drawn drawn;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Engine::Color c = frame.Pixel(x, y);
                // A pixel counts when its brightest channel is above 0.02, about 5 of 255. This
                // works only on a black background, and fully black parts of a body are left out.
                if (std::max({c.r, c.g, c.b}) > 0.02f) {
                    drawn.mean.r += c.r;
                    drawn.mean.g += c.g;
                    drawn.mean.b += c.b;
                    ++drawn.pixels;
                }
            }
        }
        if (drawn.pixels > 0) {
            const auto n = static_cast<float>(drawn.pixels);
            drawn.mean = {drawn.mean.r / n, drawn.mean.g / n, drawn.mean.b / n, 1.0f};
        }
        return drawn;
    }

    /// The share of the pixels `mask` draws that are charred dark in `frame`.
    static float CharredShare(const Engine::CapturedFrame& mask, const Engine::CapturedFrame& frame)
    {
        // The mask is a frame of the unburnt body, because char can be too dark to tell from the
        // background by brightness alone. Both frames must have the same size. A masked pixel
        // where nothing is drawn any more is also below 0.2 and counts as charred, so a caller has
        // to show separately that the body is still there.
        int covered = 0;
        int charred = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Engine::Color m = mask.Pixel(x, y);
                if (std::max({m.r, m.g, m.b}) <= 0.02f) {
                    continue;
                }
                ++covered;
                const Engine::Color c = frame.Pixel(x, y);
                charred += std::max({c.r, c.g, c.b}) < 0.2f ? 1 : 0;
            }
        }
        // An empty mask gives 0 instead of dividing by zero.
        return covered > 0 ? static_cast<float>(charred) / static_cast<float>(covered) : 0.0f;
    }

    /// Pixels of the tomato's green leaves.
    static int LeafPixels(const Engine::CapturedFrame& frame)
    {
        int leaves = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Engine::Color c = frame.Pixel(x, y);
                // Green must lead red by 0.15 and blue by 0.1. An ice blue such as (0.66, 0.86,
                // 1.0) passes the first condition but fails the second, so frozen parts are not
                // taken for leaves.
                leaves += c.g > c.r + 0.15f && c.g > c.b + 0.1f ? 1 : 0;
            }
        }
        return leaves;
    }
};

TEST_F(ReactionsRenderTest, AFrozenBodyTurnsFromItsSkinToIce)
{
    const Engine::Color ice{0.66f, 0.86f, 1.0f, 1.0f};
    auto& freezer = body->Owner().AddComponent<CharacterFreezer>();
    bool finished = false;
    // The last argument is called when the ramp is done, and the loop below waits for it.
    freezer.Freeze(renderers, &RampMaterial(Engine::EBuiltinShader::FROZEN, ice), nullptr, [&] { finished = true; });
    // No frame has run since Freeze, so this shows the ramp at its very start.
    const Engine::CapturedFrame start = Capture();
    Keep(start, "freeze-box-0-start");
    EXPECT_TRUE(PixelNear(start, CentreX, CentreY, Skin, 8)) << "the ramp starts from the skin";
    RunFrames(30);
    Keep(Capture(), "freeze-box-1-half");
    // The limit of 200 frames makes a ramp that never finishes fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 200 && !finished; ++i) {
        RunFrames(1);
    }
    ASSERT_TRUE(finished);
    const Engine::CapturedFrame end = Capture();
    Keep(end, "freeze-box-2-end");
    EXPECT_TRUE(PixelNear(end, CentreX, CentreY, ice, 8)) << "frozen through";
}

TEST_F(ReactionsRenderTest, AtTheirStartFreezeAndBurnDrawTheBodyExactlyAsItsLiveSkinUnderTheSun)
{
    // A shiny skin lit by ambient light and a sun from near the camera, so that colour, shading
    // and the highlight on the face turned towards both all show.
    GetRenderer().Settings().ambientColor = {0.3f, 0.3f, 0.3f, 1};
    Engine::SceneObject& sun = GetWorld().CreateObject("Sun");
    sun.AddComponent<Engine::Light>().SetIntensity(0.8f);
    sun.GetTransform().SetEulerAngles({-5, -10, 0});
    body->Owner().GetTransform().SetEulerAngles({8, 12, 0});
    // Held by reference because the ramps replace the material on the body, and the second case
    // needs this one again.
    Engine::Material& skin = *body->SharedMaterial();
    skin.SetFloat(Engine::ShaderProperty::Specular(), 0.5f);
    const Engine::CapturedFrame live = Capture();
    Keep(live, "ramp-start-live-skin");

    struct Case {
        const char* name;
        Engine::EBuiltinShader shader;
    };
    for (const Case& c : {Case{"freeze", Engine::EBuiltinShader::FROZEN}, Case{"burn", Engine::EBuiltinShader::BURNT}}) {
        SCOPED_TRACE(c.name);
        // Puts the live skin back, so that the burn starts from it and not from what the freeze
        // left on the body.
        body->SetSharedMaterial(&skin);
        // The bullet differs from the skin in ramp colour, own colour and highlight (0 against
        // 0.5), so a value wrongly taken from it at the start would show as a difference from the
        // live frame.
        Engine::Material& bullet = RampMaterial(c.shader, {0.1f, 0.1f, 0.9f, 1.0f});
        bullet.SetFloat(Engine::ShaderProperty::Specular(), 0.0f);
        if (c.shader == Engine::EBuiltinShader::FROZEN) {
            body->Owner().AddComponent<CharacterFreezer>().Freeze(renderers, &bullet, nullptr, nullptr);
        } else {
            body->Owner().AddComponent<CharacterBurner>().Burn(renderers, &bullet, nullptr, nullptr);
        }
        const Engine::CapturedFrame start = Capture();
        Keep(start, std::string("ramp-start-") + c.name);
        // Two units of 255 allow for rounding between shaders, not for a visible change.
        EXPECT_TRUE(SameFrame(live, start, 2));
    }
}

TEST_F(ReactionsRenderTest, ABurningBodyHalfWayThroughIsPartlyCharred)
{
    const Engine::Color char_{0.1f, 0.06f, 0.04f, 1.0f};
    auto& burner = body->Owner().AddComponent<CharacterBurner>();
    Engine::Material& burning = RampMaterial(Engine::EBuiltinShader::BURNT, char_);
    // Without the glowing front, what is left is the char creeping over the skin.
    burning.SetColor(Engine::PropertyId("_EdgeColor"), {0, 0, 0, 1});
    burner.Burn(renderers, &burning, nullptr, nullptr);
    // Half of its one second, at the fixture's 1/60 s frames.
    RunFrames(30);
    const Engine::CapturedFrame frame = Capture();
    // Char spreads unevenly and one pixel could be either skin or char, so red is averaged over a
    // patch of 21 by 21 pixels, 441 in all, inside the box's face.
    float red = 0.0f;
    int count = 0;
    for (int y = CentreY - 10; y <= CentreY + 10; ++y) {
        for (int x = CentreX - 10; x <= CentreX + 10; ++x) {
            red += frame.Pixel(x, y).r;
            ++count;
        }
    }
    red /= static_cast<float>(count);
    // The mean must lie between 0.25 and 0.71: the char's 0.1 plus 0.15, and the skin's 0.86 minus
    // 0.15.
    EXPECT_LT(red, Skin.r - 0.15f) << "darker than the skin";
    EXPECT_GT(red, char_.r + 0.15f) << "not yet charred through";
}

TEST_F(ReactionsRenderTest, ABrokenBoxLeavesItsPlanksScatteredWhereItStood)
{
    // The fixture's red box must be hidden, since its skin would pass the wood test below: 0.86 is
    // above 0.16 * 1.2, and 0.16 is above 0.12 * 1.2 = 0.144.
    body->Owner().SetActive(false);
    Engine::AssetStore& store = Shipped();
    Engine::PhysicsWorld physics;
    Engine::SceneObject& ground = GetWorld().CreateObject("Ground");
    // The collider is one unit high and centred at -1.5, so its top is at -1, the height at which
    // the pieces are placed. It has no renderer and adds nothing to the picture.
    ground.GetTransform().SetPosition({0, -1.5f, 0});
    ground.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
    const auto debris = store.Load<Engine::Template>("Items/Destroyed/Box");
    ASSERT_NE(debris, nullptr);
    Engine::SceneObject* pieces = Engine::Instantiate(*debris, nullptr);
    ASSERT_NE(pieces, nullptr);
    pieces->GetTransform().SetPosition({0, -1.0f, 0});
    // One second for the pieces to fly apart and fall.
    RunFrames(60);

    // Wood: warm, red above green above blue.
    const Engine::CapturedFrame frame = Capture();
    int wood = 0;
    // The limits start crossed over, so with no wood at all the spread is 0 - 64 = -64 and that
    // check fails too.
    int left = Width;
    int right = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Engine::Color c = frame.Pixel(x, y);
            // Each channel must lead the next by a fifth, which greys and the black background do
            // not. For example (0.6, 0.4, 0.25) passes, as 0.6 > 0.48 and 0.4 > 0.3.
            if (c.r > 0.3f && c.r > c.g * 1.2f && c.g > c.b * 1.2f) {
                ++wood;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(wood, 20) << "the planks are drawn";
    // The whole box is 0.9 m wide, about 20 pixels at this distance.
    EXPECT_GT(right - left, 40) << "spread out rather than one box";
}

TEST_F(ShippedBodiesRenderTest, TheTomatosBodiesStartAsTheLiveTomatoAndTurnToIceOrChar)
{
    Engine::AssetStore& store = Shipped();
    // These handles stay in scope to the end of the test, while the bodies are given raw pointers
    // to the materials.
    const auto frozen = store.Load<Engine::Template>("Characters/Enemies/Tomato/TomatoFreezingBody");
    const auto burnt = store.Load<Engine::Template>("Characters/Enemies/Tomato/TomatoBurningBody");
    const auto ice = store.Load<Engine::Material>("Bullets/Materials/Ice");
    const auto fire = store.Load<Engine::Material>("Bullets/Materials/Burning");
    ASSERT_TRUE(frozen != nullptr && burnt != nullptr && ice != nullptr && fire != nullptr);

    Engine::SceneObject* icy = Engine::Instantiate(*frozen, nullptr);
    ASSERT_NE(icy, nullptr);
    icy->GetTransform().SetPosition({0, -0.45f, 0});
    // The reference for the freeze: the comparison at the start, the colour means and the leaf
    // count all go back to this frame.
    const Engine::CapturedFrame live = Capture();
    Keep(live, "freeze-tomato-0-live");
    const Drawn red = DrawnPixels(live);
    // Guards the means below, which would say nothing about a frame that is nearly empty.
    ASSERT_GT(red.pixels, 2000) << "the tomato fills a good part of the frame";
    EXPECT_GT(red.mean.r, red.mean.b + 0.2f) << "the tomato's own red";
    bool started = false;
    icy->GetComponent<FreezableBodyCharacterItem>()->Freeze(ice.get(), [&] { started = true; }, nullptr);
    // Checked before any frame runs, so the start callback has to come from within Freeze itself.
    EXPECT_TRUE(started);
    const Engine::CapturedFrame start = Capture();
    Keep(start, "freeze-tomato-1-start");
    EXPECT_TRUE(SameFrame(live, start, 2)) << "the ice starts from the tomato as it stood";
    RunFrames(30);
    const Engine::CapturedFrame halfFrozen = Capture();
    Keep(halfFrozen, "freeze-tomato-2-half");
    const Drawn half = DrawnPixels(halfFrozen);
    EXPECT_GT(half.mean.b, red.mean.b + 0.15f) << "the ice creeping over the red";
    EXPECT_LT(half.mean.r, red.mean.r);
    // Brings the total to 59 frames, just short of one second, to catch the body frozen but still
    // whole. Ten frames more take it past the burst, so changing either count can move a capture
    // to the wrong side of it.
    RunFrames(29);
    const Engine::CapturedFrame nearlyFrozen = Capture();
    Keep(nearlyFrozen, "freeze-tomato-3-frozen");
    const Drawn cold = DrawnPixels(nearlyFrozen);
    EXPECT_GT(cold.mean.b, cold.mean.r + 0.1f) << "ice blue through";
    EXPECT_GT(cold.mean.b, half.mean.b);
    RunFrames(10);
    const Engine::CapturedFrame burst = Capture();
    Keep(burst, "freeze-tomato-4-burst");
    // The live tomato must show leaves first, or finding none after the burst would prove nothing.
    EXPECT_GT(LeafPixels(live), 50);
    EXPECT_EQ(LeafPixels(burst), 0) << "burst: the body is no longer drawn, only its ice shards";
    // The frozen body is destroyed and a frame run before the burning one takes the same place, so
    // that the two do not overlap in the next captures.
    GetWorld().Destroy(*icy);
    RunFrames(1);

    Engine::SceneObject* charred = Engine::Instantiate(*burnt, nullptr);
    ASSERT_NE(charred, nullptr);
    charred->GetTransform().SetPosition({0, -0.45f, 0});
    // The burning body is a template of its own, so it gets its own reference frame, which also
    // serves as the mask for the charred shares.
    const Engine::CapturedFrame liveAgain = Capture();
    charred->GetComponent<BurnableBodyCharacterItem>()->Burn(fire.get(), nullptr, nullptr);
    const Engine::CapturedFrame burnStart = Capture();
    Keep(burnStart, "burn-tomato-1-start");
    EXPECT_TRUE(SameFrame(liveAgain, burnStart, 2)) << "the char starts from the tomato as it stood";
    RunFrames(30);
    const Engine::CapturedFrame halfBurnt = Capture();
    Keep(halfBurnt, "burn-tomato-2-half");
    // Shows that no pixel of the unburnt body is dark enough to count as charred, so any share
    // found later comes from the burn.
    EXPECT_EQ(CharredShare(liveAgain, burnStart), 0.0f);
    // Brighter than the live red, even though char is already darkening part of the body: the glow
    // outweighs it at this point.
    EXPECT_GT(DrawnPixels(halfBurnt).mean.r, red.mean.r + 0.1f) << "half way, embers glow along the burning front";
    // Frame 44, about 0.73 s in, when the glow has moved on far enough to leave dark char behind
    // it.
    RunFrames(14);
    const Engine::CapturedFrame charring = Capture();
    Keep(charring, "burn-tomato-3-charring");
    const float share = CharredShare(liveAgain, charring);
    EXPECT_GT(share, 0.1f) << "char spreading behind the front";
    EXPECT_LT(share, 0.9f) << "but not yet through";
    // Frame 59 again, just before the end of the ramp.
    RunFrames(15);
    const Engine::CapturedFrame nearlyBurnt = Capture();
    Keep(nearlyBurnt, "burn-tomato-4-charred");
    EXPECT_GT(CharredShare(liveAgain, nearlyBurnt), 0.85f) << "charred through";
    // Needed beside the charred share, which a body that had vanished would pass as well.
    EXPECT_GT(LeafPixels(nearlyBurnt), 50) << "still drawn, not yet burst";
}

TEST_F(ShippedBodiesRenderTest, AHitBurstAnExplosionAndALightningStrikeAreDrawn)
{
    Engine::AssetStore& store = Shipped();
    for (const char* name : {"HitKnifeDefault", "ExplosionDefault", "LightningStrikeGreen"}) {
        SCOPED_TRACE(name);
        const auto effect = store.Load<Engine::Template>(std::string("Effects/") + name);
        ASSERT_NE(effect, nullptr);
        Engine::SceneObject* played = Engine::Instantiate(*effect, nullptr);
        ASSERT_NE(played, nullptr);
        // Pointing up, as the game plays them at a hit point.
        played->GetTransform().SetEulerAngles({-90, 0, 0});
        // A few frames let particles appear, and stopping at about 0.07 s catches short effects
        // before they fade.
        RunFrames(4);
        const Engine::CapturedFrame frame = Capture();
        Keep(frame, std::string("effect-") + name);
        EXPECT_GT(DrawnPixels(frame).pixels, 100) << "its particles show";
        // Removes the effect and runs a frame before the next one, so that its particles are not
        // counted for its successor.
        GetWorld().Destroy(*played);
        RunFrames(1);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
