/*
 * Checks that a character dissolves only when the hit that kills it comes from a bullet carrying
 * dissolve materials. Hit passes the bullet on as a plain IBulletItem, so the hit item itself has
 * to find out whether it can dissolve. The renderer's shared material tells the stages apart:
 * plain before, a separate copy during the dissolve, the dissolved material at the end. Each pass
 * makes a new character, and the frames run after the hit give a dissolve time to finish.
 */
#include "ReactionsFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/dissolve/HittableDissolveCharacterItem.h"
#include "game/reactions/ramps/CharacterDissolver.h"
#include "game/weapons/bullets/IDissolveBulletItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The splitter ball: dissolves what it kills.
class FakeDissolveBullet : public FakeBullet, public virtual IDissolveBulletItem {
public:
    // The bullet only borrows the materials; the fixture owns them and has to outlive it.
    FakeDissolveBullet(float damage, Engine::Material* dissolve, Engine::Material* dissolved, bool disable)
        : FakeBullet(damage)
        , _dissolve(dissolve)
        , _dissolved(dissolved)
        , _disable(disable)
    {
    }
    Engine::Material* GetDissolveMaterial() const override { return _dissolve; }
    Engine::Material* GetDissolvedMaterial() const override { return _dissolved; }
    bool GetDisableAfterDissolve() const override { return _disable; }

private:
    Engine::Material* _dissolve;
    Engine::Material* _dissolved;
    bool _disable;
};

class DissolveHitTest : public ReactionsFixture {
protected:
    DissolveHitTest()
    {
        plain = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Plain");
        dissolving = Engine::Material::Create(Engine::EBuiltinShader::DISSOLVE, "Dissolving");
        dissolved = Engine::Material::Create(Engine::EBuiltinShader::DISSOLVE, "Dissolved");
    }

    /// A character of `health` whose one renderer shows `plain`, with a dissolve hit item.
    ReactionsTestCharacter& MakeDissolvable(float health)
    {
        // The speed of 0.1 must let a dissolve end within the 10 frames the tests run after a hit.
        auto& character = MakeCharacter(health, R"(
            {"type": "HittableDissolveCharacterItem", "characterController": "#ReactionsTestCharacter",
             "renderers": ["#MeshRenderer"], "characterDissolver": "#CharacterDissolver"},
            {"type": "CharacterDissolver", "speed": 0.1},
            {"type": "MeshRenderer"})");
        // `renderer` and `item` are replaced on each call, so Hit and the checks concern the
        // latest character only.
        renderer = character.Owner().GetComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(plain.get());
        item = character.Owner().GetComponent<HittableDissolveCharacterItem>();
        return character;
    }

    void Hit(IBulletItem& bullet) { static_cast<IHittableItem*>(item)->SetHit(bullet, shot); }

    std::unique_ptr<Engine::Material> plain;
    std::unique_ptr<Engine::Material> dissolving;
    std::unique_ptr<Engine::Material> dissolved;
    Engine::MeshRenderer* renderer = nullptr;
    HittableDissolveCharacterItem* item = nullptr;
    FakeShotInfo shot;
};

TEST_F(DissolveHitTest, ASplitterKillDissolvesTheCharacterIntoTheFinalLookAndHidesItWhenTheBulletSaysSo)
{
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "hidden afterwards" : "left visible");
        ReactionsTestCharacter& character = MakeDissolvable(1.0f);
        FakeDissolveBullet splitter(1.0f, dissolving.get(), dissolved.get(), disable);
        Hit(splitter);
        EXPECT_FALSE(character.IsAlive());
        EXPECT_TRUE(splitter.SwitchedOff());
        EXPECT_NE(renderer->SharedMaterial(), plain.get()) << "the ramp copy goes on at once";
        // Both passes hand over the same `dissolving`, so showing it directly would let one
        // character's dissolve change the look of another.
        EXPECT_NE(renderer->SharedMaterial(), dissolving.get());

        RunFrames(10);
        EXPECT_EQ(renderer->SharedMaterial(), dissolved.get());
        EXPECT_EQ(character.GetHostObject().ActiveSelf(), !disable);
    }
}

TEST_F(DissolveHitTest, OnlyTheHitThatKillsWithASplitterDissolves)
{
    struct Case {
        const char* name;
        float health;
        bool splitter;
        bool alreadyDead;
    };
    // Each row breaks just one condition. A damage of 1 against a health of 3 leaves the character
    // alive, and in the last row AddDamage takes the whole health before the bullet arrives.
    const Case cases[] = {
        {"a splitter that only hurts", 3.0f, true, false},
        {"another bullet that kills", 1.0f, false, false},
        {"a splitter on a dead character", 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReactionsTestCharacter& character = MakeDissolvable(c.health);
        if (c.alreadyDead) {
            character.AddDamage(c.health);
        }
        // The splitter also asks for hiding, so a dissolve that ran in the wrong case would show
        // in both the material and the active flag.
        std::unique_ptr<FakeBullet> bullet = c.splitter
            ? std::make_unique<FakeDissolveBullet>(1.0f, dissolving.get(), dissolved.get(), true)
            : std::make_unique<FakeBullet>(1.0f);
        Hit(*bullet);
        // The bullet is used up in every row, even on a character already dead.
        EXPECT_TRUE(bullet->SwitchedOff());
        // These are as many frames as a real dissolve gets to finish, so one that started late
        // would still be caught.
        RunFrames(10);
        EXPECT_EQ(renderer->SharedMaterial(), plain.get());
        EXPECT_TRUE(character.GetHostObject().ActiveSelf());
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
