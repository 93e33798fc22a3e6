/*
 * Checks the material ramps that freeze, burn and dissolve a character: copies are put on the
 * renderers, a dissolve value runs from 0 to 1 on them, and a callback reports the end. Freeze,
 * Burn and Dissolve are called on one body, and RunFrames moves the ramp on. Much of the checking
 * concerns ownership: the bullet's material and the character's skin stay unchanged, and a copy is
 * freed when its ramp is replaced, destroyed or followed by a final look. Handles of type
 * Engine::Ref show whether a copy still exists.
 */
#include "ReactionsFixture.h"

#include "engine/puppet/PuppetMaster.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/reactions/ramps/CharacterBurner.h"
#include "game/reactions/ramps/CharacterDissolver.h"
#include "game/reactions/ramps/CharacterFreezer.h"
#include "game/reactions/ramps/PuppetCharacterDissolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// Two renderers with a plain look and the ramp components on one object; frames of 0.02 s.
class MaterialRampTest : public ReactionsFixture {
protected:
    MaterialRampTest()
    {
        plain = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Plain");
        ice = Engine::Material::Create(Engine::EBuiltinShader::FROZEN, "Ice");
        // The value 0.25 is neither the start nor the end of a ramp, so a ramp that wrote to this
        // material instead of a copy would be noticed.
        ice->SetFloat(BaseCharacterMaterialRamp::DissolveValueId(), 0.25f);
        Engine::SceneObject& body = GetWorld().CreateObject("Body");
        // Both parts share one material and so have one look; the test with two skins covers
        // renderers that differ.
        for (int i = 0; i < 2; ++i) {
            auto& renderer = body.CreateChild("Part").AddComponent<Engine::MeshRenderer>();
            renderer.SetSharedMaterial(plain.get());
            renderers.emplace_back(&renderer);
        }
        // The three ramp components sit on the same object, so destroying the owner of one removes
        // the others and the parts as well.
        freezer = &body.AddComponent<CharacterFreezer>();
        burner = &body.AddComponent<CharacterBurner>();
        dissolver = &body.AddComponent<PuppetCharacterDissolver>();
        RunFrames(1);
    }

    [[nodiscard]] Engine::Material* Shown(std::size_t index = 0) const { return renderers[index]->SharedMaterial(); }
    // Reads the first renderer only, and needs a material to be on it.
    [[nodiscard]] float ShownValue() const { return Shown()->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()); }

    /// Frames until `done` holds, at most `limit`; the values shown after each frame go to `values`.
    int FramesUntil(const bool& done, std::vector<float>* values = nullptr, int limit = 1000)
    {
        // `done` is a reference to the caller's flag, which a ramp callback sets during RunFrames;
        // a copy would never change and the loop would run to its limit.
        int frames = 0;
        while (!done && frames < limit) {
            RunFrames(1);
            ++frames;
            // The finishing frame is left out, since its callback may already have put another
            // material on.
            if (values != nullptr && !done) {
                values->push_back(ShownValue());
            }
        }
        return frames;
    }

    std::unique_ptr<Engine::Material> plain;
    std::unique_ptr<Engine::Material> ice;
    RampRenderers renderers;
    CharacterFreezer* freezer = nullptr;
    CharacterBurner* burner = nullptr;
    PuppetCharacterDissolver* dissolver = nullptr;
};

TEST_F(MaterialRampTest, FreezeAndBurnPutACopyOnAtOnceAndRampItFromZeroToExactlyOneOverTheirLength)
{
    // Nothing restores the plain look between the rounds, so the burn starts on renderers that
    // still show the finished frozen copy.
    for (const bool burn : {false, true}) {
        SCOPED_TRACE(burn ? "burn" : "freeze");
        bool started = false;
        bool finished = false;
        if (burn) {
            burner->Burn(renderers, ice.get(), [&] { started = true; }, [&] { finished = true; });
        } else {
            freezer->Freeze(renderers, ice.get(), [&] { started = true; }, [&] { finished = true; });
        }
        EXPECT_TRUE(started);
        ASSERT_NE(Shown(), plain.get());
        EXPECT_NE(Shown(), ice.get()) << "the bullet's material is never changed";
        EXPECT_EQ(Shown(1), Shown(0)) << "one copy on every renderer";
        // No frame has run yet: the copy has to start at 0 and not at the 0.25 it would take over
        // from the bullet's material.
        EXPECT_EQ(ShownValue(), 0.0f);

        std::vector<float> values;
        const int frames = FramesUntil(finished, &values);
        // 1 s of 0.02 s frames; the float sum may fall just short of 1 on the 50th.
        EXPECT_NEAR(frames, 50, 1);
        ASSERT_GE(values.size(), 2u);
        // Over a length of 1 s each 0.02 s frame adds 0.02.
        EXPECT_NEAR(values[0], 0.02f, 1e-5f);
        EXPECT_NEAR(values[1], 0.04f, 1e-5f);
        // Compared exactly, because a sum of 0.02f steps need not come to 1 while the final look
        // has to.
        EXPECT_EQ(ShownValue(), 1.0f);
        EXPECT_NE(Shown(), plain.get()) << "the frozen or burnt look stays";
        EXPECT_FLOAT_EQ(ice->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 0.25f);
    }
}

TEST_F(MaterialRampTest, FreezeAndBurnStartFromEachRenderersOwnLookAndEndOnTheBulletsRampLook)
{
    namespace SP = Engine::ShaderProperty;
    // A textured, shiny skin on the first renderer and a plain matt one on the second; the
    // bullet's material is another colour again, which must not show.
    Engine::Texture skinPicture(2, 2, "SkinPicture");
    auto skin = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Skin");
    skin->SetMainColor({0.86f, 0.16f, 0.12f, 1.0f});
    skin->SetTexture(SP::MainTex(), &skinPicture);
    skin->SetFloat(SP::Specular(), 0.35f);
    auto limbs = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Limbs");
    limbs->SetMainColor({0.2f, 0.5f, 0.1f, 1.0f});
    const Engine::Color rampTo{0.1f, 0.2f, 0.9f, 1.0f};
    ice->SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    ice->SetColor(SP::RampColor(), rampTo);
    ice->SetFloat(SP::RampSpecular(), 0.8f);

    for (const bool burn : {false, true}) {
        SCOPED_TRACE(burn ? "burn" : "freeze");
        // The earlier round left its copies on the renderers, so the skins are put back to give
        // both ramps the same start.
        renderers[0]->SetSharedMaterial(skin.get());
        renderers[1]->SetSharedMaterial(limbs.get());
        bool finished = false;
        if (burn) {
            burner->Burn(renderers, ice.get(), nullptr, [&] { finished = true; });
        } else {
            freezer->Freeze(renderers, ice.get(), nullptr, [&] { finished = true; });
        }
        const Engine::Material* first = Shown(0);
        const Engine::Material* second = Shown(1);
        ASSERT_TRUE(first != nullptr && second != nullptr);
        // Copies are made per look and not per ramp: two renderers with one material share a copy,
        // while these two cannot.
        ASSERT_NE(first, second) << "each look gets its own copy";
        for (const auto& [shown, own] : {std::pair{first, skin.get()}, std::pair{second, limbs.get()}}) {
            SCOPED_TRACE(own->Name());
            // Each copy mixes two sources: the shader and the ramp colour and specular come from
            // the bullet's material, the main colour, texture and specular from the renderer's
            // own.
            EXPECT_EQ(&shown->GetShader(), &ice->GetShader()) << "drawn by the ramp's shader";
            EXPECT_EQ(shown->MainColor(), own->MainColor()) << "at 0 the body looks like the live character";
            EXPECT_EQ(shown->GetTexture(SP::MainTex()), own->GetTexture(SP::MainTex()));
            EXPECT_EQ(shown->GetFloat(SP::Specular()), own->GetFloat(SP::Specular()));
            EXPECT_EQ(shown->GetColor(SP::RampColor()), rampTo) << "and turns to the bullet's ramp look";
            EXPECT_EQ(shown->GetFloat(SP::RampSpecular()), 0.8f);
            EXPECT_EQ(shown->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 0.0f);
        }
        FramesUntil(finished);
        ASSERT_TRUE(finished);
        EXPECT_EQ(Shown(0)->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 1.0f);
        EXPECT_EQ(Shown(1)->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 1.0f) << "every copy ramps together";
        EXPECT_EQ(skin->MainColor(), (Engine::Color{0.86f, 0.16f, 0.12f, 1.0f})) << "the skin itself is untouched";
    }
}

TEST_F(MaterialRampTest, ARampOfNoLengthOrWithoutAMaterialCallsBothCallbacksAtOnceAndLeavesTheLookAlone)
{
    for (const float speed : {0.0f, -1.0f, 1.0f}) {
        SCOPED_TRACE(speed);
        // The value given to SetSpeed acts as a length in seconds, so 0 and -1 leave nothing to
        // ramp.
        freezer->SetSpeed(speed);
        std::vector<std::string> calls;
        // Each round has one reason to skip the ramp: 0 and -1 come with a real material, while
        // the valid length 1 comes with null.
        Engine::Material* material = speed > 0.0f ? nullptr : ice.get();
        freezer->Freeze(renderers, material, [&] { calls.push_back("start"); }, [&] { calls.push_back("finish"); });
        // No frame is run, so both callbacks have to come from inside Freeze, in this order.
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
        EXPECT_EQ(Shown(), plain.get());
    }
}

TEST_F(MaterialRampTest, ASecondRampOnTheSameComponentStopsTheFirstAndFreesItsCopy)
{
    int firstFinished = 0;
    bool secondFinished = false;
    freezer->Freeze(renderers, ice.get(), nullptr, [&] { ++firstFinished; });
    RunFrames(10);
    // The handle turns invalid when the material is freed, which a plain pointer could not tell.
    const Engine::Ref<Engine::Material> firstCopy(Shown());
    // The first ramp stands at about 0.2 after ten frames. The new one must begin at 0 again and
    // take its full 50 frames, not the 40 that were left.
    freezer->Freeze(renderers, ice.get(), nullptr, [&] { secondFinished = true; });
    EXPECT_FALSE(firstCopy.IsValid()) << "the earlier copy is freed";
    EXPECT_EQ(ShownValue(), 0.0f);
    EXPECT_NEAR(FramesUntil(secondFinished), 50, 1);
    EXPECT_EQ(firstFinished, 0) << "the stopped ramp never finishes";
}

TEST_F(MaterialRampTest, DestroyingARampWhileItRunsFreesTheCopyAndNeverFinishes)
{
    bool finished = false;
    burner->Burn(renderers, ice.get(), nullptr, [&] { finished = true; });
    const Engine::Ref<Engine::Material> copy(Shown());
    RunFrames(5);
    GetWorld().Destroy(burner->Owner());
    // Five frames have passed of about 50, so 60 more would have finished the ramp had it lived
    // on. The renderers went with the body, so only the handle may be read from here on.
    RunFrames(60);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_FALSE(finished);
}

TEST_F(MaterialRampTest, DissolvingTakesItsLengthAndFreesTheCopyOnceTheFinalLookIsOn)
{
    // `speed` is the length in seconds and `frames` what it comes to at 0.02 s a frame, as 2.0
    // gives 100.
    struct Case {
        const char* name;
        float speed;
        bool setFinal;
        int frames;
    };
    const Case cases[] = {
        {"one second, final look set", 1.0f, true, 50},
        {"two seconds, final look set", 2.0f, true, 100},
        {"no final look", 1.0f, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dissolver->SetSpeed(c.speed);
        bool done = false;
        // The callback runs while the copy is still shown at 1, which is the moment to put the
        // final look on. The copy is dealt with only afterwards, so what the callback does decides
        // whether it is freed.
        dissolver->Dissolve(renderers, ice.get(), [&] {
            EXPECT_EQ(ShownValue(), 1.0f);
            if (c.setFinal) {
                BaseCharacterMaterialRamp::SetMaterial(renderers, plain.get());
            }
            done = true;
        });
        const Engine::Ref<Engine::Material> copy(Shown());
        EXPECT_NE(copy.Get(), plain.get()) << "the renderers change at once";
        EXPECT_NEAR(FramesUntil(done), c.frames, 1);
        EXPECT_EQ(copy.IsValid(), !c.setFinal) << "a copy still shown is kept rather than leaving no material";
        if (!c.setFinal) {
            EXPECT_EQ(Shown(), copy.Get());
        }
        // The case without a final look leaves its copy on, so the plain look is put back here for
        // each case alike.
        BaseCharacterMaterialRamp::SetMaterial(renderers, plain.get());
    }
}

TEST_F(MaterialRampTest, APuppetDissolveStartsAtThePuppetsNextLateStepOnlyOnce)
{
    auto& puppet = GetWorld().CreateObject("Puppet").AddComponent<Engine::PuppetMaster>();
    int done = 0;
    dissolver->Dissolve(&puppet, renderers, ice.get(), [&] { ++done; });
    EXPECT_EQ(Shown(), plain.get()) << "nothing before the puppet's step";

    // The test raises the event by hand and runs no frames, so the dissolve can only have been
    // started by this call.
    puppet.onPostLateStep.Invoke();
    const Engine::Material* copy = Shown();
    EXPECT_NE(copy, plain.get());
    // A handler still attached would start a second dissolve and put a new copy on.
    puppet.onPostLateStep.Invoke();
    EXPECT_EQ(Shown(), copy) << "the handler ran once and left";

    // The dissolver goes while its ramp is under way. A later step of the puppet, which lives on,
    // must not reach it, and the callback must not be called.
    GetWorld().Destroy(dissolver->Owner());
    RunFrames(1);
    puppet.onPostLateStep.Invoke();
    EXPECT_EQ(done, 0);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
