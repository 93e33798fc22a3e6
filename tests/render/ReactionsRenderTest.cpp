// What reactions look like in a real GL context: a body turning to ice, a body charring half
// way through its burn, the shipped freezing and burning bodies mid-ramp, and the shipped
// debris of a broken box, checked by pixels.
#include "GlRenderFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/burning/BurnableBodyCharacterItem.h"
#include "game/reactions/freezing/FreezableBodyCharacterItem.h"
#include "game/reactions/ramps/CharacterBurner.h"
#include "game/reactions/ramps/CharacterFreezer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Engine::Testing::GlRenderFixture;
using Engine::Testing::PixelNear;

constexpr int CentreX = GlRenderFixture::Width / 2;
constexpr int CentreY = GlRenderFixture::Height / 2;

/// An unlit-looking body (full ambient, no sun) in front of the camera, in a tomato red.
class ReactionsRenderTest : public GlRenderFixture {
protected:
    void SetUp() override
    {
        GlRenderFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        AddCamera({0, 0, -5}, {0, 0, 0, 1});
        body = &AddBox({0, 0, 0}, &MakeMaterial(Engine::EBuiltinShader::LIT, Skin), Engine::Vec3(1.5f));
        renderers.emplace_back(body);
    }

    /// The ramp material: the skin colour under `rampColor`.
    Engine::Material& RampMaterial(Engine::EBuiltinShader shader, const Engine::Color& rampColor)
    {
        Engine::Material& material = MakeMaterial(shader, Skin);
        material.SetColor(Engine::PropertyId("_RampColor"), rampColor);
        return material;
    }

    /// The shipped content, read from the source tree.
    Engine::AssetStore& Shipped()
    {
        if (_store == nullptr) {
            Project::Game::RegisterComponents(_components);
            Project::Game::RegisterAssetTypes(_assetTypes);
            _store = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, _components, _assetTypes);
        }
        return *_store;
    }

    /// The mean colour of the 21 x 21 pixels around the centre.
    static Engine::Color CentreMean(const Engine::CapturedFrame& frame)
    {
        Engine::Color sum{0, 0, 0, 0};
        int count = 0;
        for (int y = CentreY - 10; y <= CentreY + 10; ++y) {
            for (int x = CentreX - 10; x <= CentreX + 10; ++x) {
                const Engine::Color c = frame.Pixel(x, y);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
                ++count;
            }
        }
        const auto n = static_cast<float>(count);
        return {sum.r / n, sum.g / n, sum.b / n, 1.0f};
    }

    static constexpr Engine::Color Skin{0.86f, 0.16f, 0.12f, 1.0f};
    Engine::MeshRenderer* body = nullptr;
    RampRenderers renderers;

private:
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    std::unique_ptr<Engine::AssetStore> _store;
};

TEST_F(ReactionsRenderTest, AFrozenBodyTurnsFromItsSkinToIce)
{
    const Engine::Color ice{0.66f, 0.86f, 1.0f, 1.0f};
    auto& freezer = body->Owner().AddComponent<CharacterFreezer>();
    bool finished = false;
    freezer.Freeze(renderers, &RampMaterial(Engine::EBuiltinShader::FROZEN, ice), nullptr, [&] { finished = true; });
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, Skin, 8)) << "the ramp starts from the skin";
    for (int i = 0; i < 200 && !finished; ++i) {
        RunFrames(1);
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(PixelNear(Capture(), CentreX, CentreY, ice, 8)) << "frozen through";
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
    float red = 0.0f;
    int count = 0;
    for (int y = CentreY - 10; y <= CentreY + 10; ++y) {
        for (int x = CentreX - 10; x <= CentreX + 10; ++x) {
            red += frame.Pixel(x, y).r;
            ++count;
        }
    }
    red /= static_cast<float>(count);
    EXPECT_LT(red, Skin.r - 0.15f) << "darker than the skin";
    EXPECT_GT(red, char_.r + 0.15f) << "not yet charred through";
}

TEST_F(ReactionsRenderTest, ABrokenBoxLeavesItsPlanksScatteredWhereItStood)
{
    body->Owner().SetActive(false);
    Engine::AssetStore& store = Shipped();
    Engine::PhysicsWorld physics;
    Engine::SceneObject& ground = GetWorld().CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -1.5f, 0});
    ground.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
    const auto debris = store.Load<Engine::Template>("Items/Destroyed/Box");
    ASSERT_NE(debris, nullptr);
    Engine::SceneObject* pieces = Engine::Instantiate(*debris, nullptr);
    ASSERT_NE(pieces, nullptr);
    pieces->GetTransform().SetPosition({0, -1.0f, 0});
    RunFrames(60);

    // Wood: warm, red above green above blue.
    const Engine::CapturedFrame frame = Capture();
    int wood = 0;
    int left = Width;
    int right = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Engine::Color c = frame.Pixel(x, y);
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

TEST_F(ReactionsRenderTest, TheShippedTomatoBodiesShowIceAndCharHalfWayThroughTheirRamps)
{
    body->Owner().SetActive(false);
    Engine::AssetStore& store = Shipped();
    const auto frozen = store.Load<Engine::Template>("Characters/Enemies/Tomato/TomatoFreezingBody");
    const auto burnt = store.Load<Engine::Template>("Characters/Enemies/Tomato/TomatoBurningBody");
    const auto ice = store.Load<Engine::Material>("Bullets/Materials/Ice");
    const auto fire = store.Load<Engine::Material>("Bullets/Materials/Burning");
    ASSERT_TRUE(frozen != nullptr && burnt != nullptr && ice != nullptr && fire != nullptr);

    Engine::SceneObject* icy = Engine::Instantiate(*frozen, nullptr);
    ASSERT_NE(icy, nullptr);
    icy->GetTransform().SetPosition({0, -0.7f, 0});
    bool started = false;
    icy->GetComponent<FreezableBodyCharacterItem>()->Freeze(ice.get(), [&] { started = true; }, nullptr);
    EXPECT_TRUE(started);
    RunFrames(30);
    const Engine::Color cold = CentreMean(Capture());
    EXPECT_GT(cold.b, cold.r + 0.1f) << "drawn in ice blue";
    EXPECT_GT(cold.b, 0.3f);
    RunFrames(40);
    const Engine::Color gone = CentreMean(Capture());
    EXPECT_LT(gone.b, cold.b - 0.1f) << "burst: the body is no longer drawn";
    GetWorld().Destroy(*icy);

    Engine::SceneObject* charred = Engine::Instantiate(*burnt, nullptr);
    ASSERT_NE(charred, nullptr);
    charred->GetTransform().SetPosition({0, -0.7f, 0});
    charred->GetComponent<BurnableBodyCharacterItem>()->Burn(fire.get(), nullptr, nullptr);
    RunFrames(30);
    const Engine::Color dark = CentreMean(Capture());
    EXPECT_LT(std::max({dark.r, dark.g, dark.b}), 0.45f) << "charred dark";
    EXPECT_GT(dark.r, dark.b) << "a warm char, not the background";
    EXPECT_GT(dark.r, 0.03f) << "drawn";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
