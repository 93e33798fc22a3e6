// Freezing and burning kills: the kind's body stands in for the character, ramps its material
// and bursts; the hits that must not start it do not.
#include "RampedBullets.h"
#include "ReactionsFixture.h"

#include "engine/puppet/PuppetMaster.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/burning/BurningCharactersController.h"
#include "game/reactions/burning/HittableBurnableCharacterItem.h"
#include "game/reactions/freezing/FreezingCharactersController.h"
#include "game/reactions/freezing/HittableFreezableCharacterItem.h"
#include "game/reactions/rampedbodies/RampedBodiesRegistration.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// One reaction as content names it, and the bullet that starts it.
struct Reaction {
    const char* name;
    // Written into the character's template as a component type, and into its path as well, so two
    // reactions never share a cached template.
    const char* hitItem;
    // The reaction's own component on the character. MakeTomato looks for "Puppet" in this name to
    // decide whether to wire in a puppet.
    const char* characterItem;
    // JSON field of the hit item that points at `characterItem`. The puppet rows keep the plain
    // kind's field name though their component types differ.
    const char* itemField;
    // Must begin with "Freez" for a freezing reaction: GiveBody picks the config set by that
    // prefix and treats other names as burning.
    const char* bodyItem;
    const char* ramp;
    const char* rampField;
    std::unique_ptr<FakeBullet> (*bullet)(float damage, Engine::Material* material);
    // The opposite kind's ball, which deals damage but must not start this reaction.
    std::unique_ptr<FakeBullet> (*otherBullet)(float damage, Engine::Material* material);
};

std::unique_ptr<FakeBullet> Freezeball(float damage, Engine::Material* material)
{
    return std::make_unique<FakeFreezeBullet>(damage, material);
}
std::unique_ptr<FakeBullet> Fireball(float damage, Engine::Material* material)
{
    return std::make_unique<FakeFireBullet>(damage, material);
}

const Reaction kFreeze{"freeze", "HittableFreezableCharacterItem", "FreezableCharacterItem", "freezableCharacterItem",
    "FreezableBodyCharacterItem", "CharacterFreezer", "characterFreezer", &Freezeball, &Fireball};
const Reaction kBurn{"burn", "HittableBurnableCharacterItem", "BurnableCharacterItem", "burnableCharacterItem",
    "BurnableBodyCharacterItem", "CharacterBurner", "characterBurner", &Fireball, &Freezeball};
const Reaction kFreezePuppet{"puppet freeze", "HittableFreezablePuppetCharacterItem", "FreezablePuppetCharacterItem",
    "freezableCharacterItem", "FreezableBodyPuppetCharacterItem", "PuppetCharacterFreezer", "characterFreezer", &Freezeball, &Fireball};
const Reaction kBurnPuppet{"puppet burn", "HittableBurnablePuppetCharacterItem", "BurnablePuppetCharacterItem",
    "burnableCharacterItem", "BurnableBodyPuppetCharacterItem", "PuppetCharacterBurner", "characterBurner", &Fireball, &Freezeball};

// Holds both controllers with their configs and builds bodies and characters as JSON templates. A
// test normally calls GiveBody, MakeTomato and Strike in that order, then runs frames until
// Bodies() shows the result.
class RampedBodiesTest : public ReactionsFixture {
protected:
    RampedBodiesTest()
    {
        // Registers the ramped body components just when the registry does not have them yet, so
        // they are not registered twice.
        if (!components.Contains("FreezableBodyCharacterItem")) {
            RegisterRampedBodiesComponents(components);
        }
        // The body templates name this mesh, so it has to be written before one of them is
        // instantiated.
        Write("Meshes/Cube", R"({"type": "MeshRecipe", "parts": [{"name": "Cube", "shape": "box", "size": [0.6, 1.0, 0.6]}]})");
        // The configs are still empty here. GiveBody fills them afterwards, so the tests rely on
        // the controller seeing entries added after this call.
        freezing.Initialize(freezingConfigs);
        freezing.Initialize();
        burning.Initialize(burningConfigs);
        burning.Initialize();
        plain = Engine::Material::Create(Engine::EBuiltinShader::LIT, "Plain");
        // Uses another shader than the body's own look, so comparing shader names tells whether a
        // bullet's material was put on.
        effect = Engine::Material::Create(Engine::EBuiltinShader::DISSOLVE, "Effect");
    }
    ~RampedBodiesTest() override
    {
        // Runs in the destructor body, while the configs, the materials and the stage reference
        // are still there; the controllers are let go in the reverse of their set-up order.
        burning.LateDispose();
        freezing.LateDispose();
    }

    /// The body of `reaction` for `ENEMY_TOMATO`, its ramp `speed` seconds long: a cube drawn in
    /// `plain` and a hidden particle object.
    void GiveBody(const Reaction& reaction, float speed)
    {
        // The speed is part of the path in hundredths of a second, so bodies with different ramps
        // get their own cached templates: 0.2 gives "Bodies/FreezableBodyCharacterItem20", 0 gives
        // "...Item0". Two speeds that truncate to the same hundredth would share a path.
        const std::string path = std::string("Bodies/") + reaction.bodyItem + std::to_string(static_cast<int>(speed * 100.0f));
        // "#Type" refers to a component on the same object and "Look#MeshRenderer" to one on a
        // child. "Particles" starts inactive, so the tests can read its switching on as the burst.
        Write(path, std::string(R"({"type": "Template", "name": "Body", "components": [{"type": ")") + reaction.bodyItem +
                R"(", ")" + reaction.rampField + R"(": "#)" + reaction.ramp +
                R"(", "renderers": ["Look#MeshRenderer"], "particles": "Particles"}, {"type": ")" + reaction.ramp +
                R"(", "speed": )" + std::to_string(speed) + R"(}], "children": [
                {"name": "Look", "components": [{"type": "MeshRenderer", "mesh": "Meshes/Cube"}]},
                {"name": "Particles", "active": false}]})");
        if (std::string(reaction.bodyItem).starts_with("Freez")) {
            FreezingCharacterItemConfig config;
            config.SetAssetPath(path);
            freezingConfigs.SetItemConfig(ECharacterId::ENEMY_TOMATO, config);
        } else {
            BurningCharacterItemConfig config;
            config.SetAssetPath(path);
            burningConfigs.SetItemConfig(ECharacterId::ENEMY_TOMATO, config);
        }
    }

    /// A tomato of `health` under the stage at `feet`, carrying `reaction`'s hit item.
    ReactionsTestCharacter& MakeTomato(const Reaction& reaction, const Engine::Vec3& feet, float health = 1.0f)
    {
        // Plain and puppet characters share one template text; this flag adds just the reference
        // from the character item to the puppet.
        const bool puppet = std::string(reaction.characterItem).find("Puppet") != std::string::npos;
        // Templates are cached by path: one per reaction and health.
        const std::string path = std::string("Characters/Tomato") + reaction.hitItem + std::to_string(static_cast<int>(health));
        // The "Puppet" child is present for plain reactions too, merely unreferenced. It must stay
        // the first child, because the puppet test fetches it with GetChild(0). Its pose sits at
        // (0, 0.2, 0.3), away from the feet, so taking the pose and taking the character's
        // position give different results.
        Write(path, std::string(R"({"type": "Template", "name": "Tomato", "components": [
            {"type": "ReactionsTestCharacter", "healthController": "#CharacterHealthController", "characterItem": "ENEMY_TOMATO"},
            {"type": "CharacterHealthController", "health": )") + std::to_string(health) + R"(},
            {"type": ")" + reaction.hitItem + R"(", "characterController": "#ReactionsTestCharacter", ")" + reaction.itemField +
            R"(": "#)" + reaction.characterItem + R"("},
            {"type": ")" + reaction.characterItem + R"(", "characterController": "#ReactionsTestCharacter")" +
            (puppet ? R"(, "puppet": "Puppet#PuppetMaster")" : "") + R"(}],
            "children": [{"name": "Puppet", "components": [{"type": "PuppetMaster", "targetRoot": "Puppet/Pose"}],
                "children": [{"name": "Pose", "position": [0, 0.2, 0.3]}]}]})");
        Engine::SceneObject& object = Instantiate(path);
        // Parent first, then the local position, so `feet` is measured from the stage. Bodies()
        // searches the stage's children, so the tests count on a body being placed beside its
        // character.
        object.SetParent(&stage, false);
        object.GetTransform().SetLocalPosition(feet);
        auto& character = *object.GetComponent<ReactionsTestCharacter>();
        character.Initialize();
        character.SetActive(true, true);
        return character;
    }

    // The character must carry one of the two hit items. The puppet variants are found through the
    // same lookups, so these tests depend on GetComponent matching base types.
    static IHittableItem& HitItem(ReactionsTestCharacter& character)
    {
        auto* freeze = character.Owner().GetComponent<HittableFreezableCharacterItem>();
        if (freeze != nullptr) {
            return *static_cast<IFreezableHittableItem*>(freeze);
        }
        return *static_cast<IBurnableHittableItem*>(character.Owner().GetComponent<HittableBurnableCharacterItem>());
    }
    // Hands the hit straight to the item, with no flight or collision. The test records no raycast
    // in `shot`, and the same object serves all strikes of a test.
    void Strike(ReactionsTestCharacter& character, FakeBullet& bullet) { HitItem(character).SetHit(bullet, shot); }

    /// The reaction bodies under the stage.
    std::vector<RampedBodyItem*> Bodies()
    {
        // Looks at direct children and keeps their order, which the two-kill test uses to tell the
        // earlier body from the later. Bodies waiting to be destroyed are left out, so a
        // cleaned-up pass does not count towards the next.
        std::vector<RampedBodyItem*> found;
        for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
            if (auto* body = stage.GetChild(i).GetComponent<RampedBodyItem>(); body != nullptr && !stage.GetChild(i).IsDestroyPending()) {
                found.push_back(body);
            }
        }
        return found;
    }

    // Tests the condition before each frame, so a condition that already holds costs no frame and
    // the world stops at the first frame that meets it. The last call also counts a condition met
    // by the final frame. `done` is called repeatedly and must not change anything.
    template <class Done>
    bool RunUntil(Done done, int frames = 120)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            RunFrames(1);
        }
        return done();
    }

    // Needs a body with at least one renderer, the first being a MeshRenderer; GiveBody's template
    // lists exactly that one.
    static Engine::MeshRenderer& Look(RampedBodyItem& body)
    {
        return *dynamic_cast<Engine::MeshRenderer*>(body.GetRenderers().front().Get());
    }

    Engine::SceneObject& stage = GetWorld().CreateObject("Stage");
    // Each config set is declared before its controller, so it is destroyed after it.
    FreezingCharactersItemsConfigs freezingConfigs;
    FreezingCharactersController freezing;
    BurningCharactersItemsConfigs burningConfigs;
    BurningCharactersController burning;
    std::unique_ptr<Engine::Material> plain;
    // Bullets keep a raw pointer to this material, so it has to outlive them; the tests create
    // their bullets as locals.
    std::unique_ptr<Engine::Material> effect;
    FakeShotInfo shot;
};

TEST_F(RampedBodiesTest, AKillSpawnsTheKindsBodyWhereTheCharacterStoodRampsItsOwnCopyAndBursts)
{
    for (const Reaction* reaction : {&kFreeze, &kBurn}) {
        SCOPED_TRACE(reaction->name);
        // The burst body of the previous pass is still under the stage. Without this, the second
        // pass would find it at once and check the wrong reaction.
        for (RampedBodyItem* old : Bodies()) {
            GetWorld().Destroy(old->Owner());
        }
        RunFrames(1);
        GiveBody(*reaction, 0.2f);
        const Engine::Vec3 feet(3.0f, 0.0f, 1.0f);
        ReactionsTestCharacter& tomato = MakeTomato(*reaction, feet);
        // A start value that is neither 0 nor the ramp's end of 1, so the check at the end can
        // tell an untouched material from a ramped one.
        effect->SetFloat(BaseCharacterMaterialRamp::DissolveValueId(), 0.25f);
        std::unique_ptr<FakeBullet> ball = reaction->bullet(1.0f, effect.get());
        Strike(tomato, *ball);
        EXPECT_FALSE(tomato.IsAlive());
        EXPECT_TRUE(ball->SwitchedOff());
        EXPECT_TRUE(tomato.Owner().ActiveSelf()) << "shown, dead, until its body's ramp starts";

        ASSERT_TRUE(RunUntil([&] { return !Bodies().empty(); }));
        RampedBodyItem& body = *Bodies().front();
        EXPECT_FALSE(tomato.Owner().ActiveSelf()) << "hidden in the frame the ramp starts";
        EXPECT_LT(glm::distance(body.Owner().GetTransform().Position(), feet), 1e-4f);
        Engine::MeshRenderer& look = Look(body);
        // Three checks together show a copy: there is a material, it is not the bullet's object,
        // yet it has the same shader.
        const Engine::Material* copy = look.SharedMaterial();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, effect.get()) << "the bullet's material is never changed";
        EXPECT_EQ(copy->GetShader().Name(), effect->GetShader().Name());
        EXPECT_FALSE(body.GetParticles()->ActiveSelf());

        // The 0.2 second ramp has to finish within RunUntil's 120 frames, which holds while a
        // frame lasts at least about 1.7 ms (0.2 / 120).
        ASSERT_TRUE(RunUntil([&] { return body.GetParticles()->ActiveSelf(); }));
        EXPECT_FALSE(look.Enabled()) << "the renderers go off as the particles come on";
        // Compared exactly: the last step has to land on 1, not stop just short of it.
        EXPECT_EQ(look.SharedMaterial()->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 1.0f);
        EXPECT_EQ(effect->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), 0.25f);
        EXPECT_EQ(Bodies().size(), 1u);
    }
}

TEST_F(RampedBodiesTest, HitsThatMustNotStartTheReactionLeaveNoBody)
{
    struct Case {
        const char* name;
        float health;
        // Kills the character by plain damage before the ball arrives.
        bool killFirst;
        // Chooses between the reaction's own ball and the other kind's.
        bool ownKind;
        float damage;
        bool aliveAfter;
    };
    // Each row breaks one condition for a reaction: the victim is alive when struck, the ball is
    // of the right kind, the hit kills. In the last row 3 health less 1 damage leaves 2, so the
    // character lives.
    const Case cases[] = {
        {"a ball on a character already dead", 1.0f, true, true, 1.0f, false},
        {"the other reaction's ball kills without it", 1.0f, false, false, 1.0f, false},
        {"a ball that does not kill", 3.0f, false, true, 1.0f, true},
    };
    for (const Reaction* reaction : {&kFreeze, &kBurn}) {
        // The kind does have a body here, so finding none is down to the hit and not to an empty
        // config.
        GiveBody(*reaction, 0.2f);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reaction->name) + ": " + c.name);
            ReactionsTestCharacter& tomato = MakeTomato(*reaction, Engine::Vec3(0.0f), c.health);
            if (c.killFirst) {
                tomato.AddDamage(tomato.GetHealth());
            }
            std::unique_ptr<FakeBullet> ball = (c.ownKind ? reaction->bullet : reaction->otherBullet)(c.damage, effect.get());
            Strike(tomato, *ball);
            // Gives a wrongly started reaction a few frames to show its body before its absence is
            // checked.
            RunFrames(5);
            EXPECT_EQ(tomato.IsAlive(), c.aliveAfter);
            EXPECT_TRUE(ball->SwitchedOff());
            EXPECT_TRUE(tomato.Owner().ActiveSelf());
            EXPECT_TRUE(Bodies().empty());
            GetWorld().Destroy(tomato.Owner());
            RunFrames(1);
        }
    }
}

TEST_F(RampedBodiesTest, AKindWithoutABodyDiesAndStaysShown)
{
    // GiveBody is deliberately not called, so neither config set has an entry for this kind. The
    // kill itself must still go through.
    for (const Reaction* reaction : {&kFreeze, &kBurn}) {
        SCOPED_TRACE(reaction->name);
        ReactionsTestCharacter& tomato = MakeTomato(*reaction, Engine::Vec3(0.0f));
        std::unique_ptr<FakeBullet> ball = reaction->bullet(1.0f, effect.get());
        Strike(tomato, *ball);
        RunFrames(5);
        EXPECT_FALSE(tomato.IsAlive());
        EXPECT_TRUE(tomato.Owner().ActiveSelf());
        EXPECT_TRUE(Bodies().empty());
        GetWorld().Destroy(tomato.Owner());
        RunFrames(1);
    }
}

TEST_F(RampedBodiesTest, ARampOfNoLengthBurstsAtOnceWithTheBodysOwnLook)
{
    for (const Reaction* reaction : {&kFreeze, &kBurn}) {
        SCOPED_TRACE(reaction->name);
        // With a length of 0 there is no ramp to step through. The checks below run in the very
        // frame the body is first seen, so hiding the character and bursting must both have
        // happened by then.
        GiveBody(*reaction, 0.0f);
        ReactionsTestCharacter& tomato = MakeTomato(*reaction, Engine::Vec3(0.0f));
        std::unique_ptr<FakeBullet> ball = reaction->bullet(1.0f, effect.get());
        Strike(tomato, *ball);
        ASSERT_TRUE(RunUntil([&] { return !Bodies().empty(); }));
        RampedBodyItem& body = *Bodies().front();
        EXPECT_FALSE(tomato.Owner().ActiveSelf());
        EXPECT_TRUE(body.GetParticles()->ActiveSelf());
        EXPECT_FALSE(Look(body).Enabled());
        // The template gives "Look" no material, so null is accepted as well as a material with
        // another shader.
        const Engine::Material* kept = Look(body).SharedMaterial();
        EXPECT_TRUE(kept == nullptr || kept->GetShader().Name() != effect->GetShader().Name()) << "no copy went on";
        GetWorld().Destroy(body.Owner());
        RunFrames(1);
    }
}

TEST_F(RampedBodiesTest, TwoKillsOfOneKindRampTheirOwnBodiesApart)
{
    GiveBody(kFreeze, 0.2f);
    ReactionsTestCharacter& first = MakeTomato(kFreeze, Engine::Vec3(-2.0f, 0.0f, 0.0f));
    std::unique_ptr<FakeBullet> firstBall = Freezeball(1.0f, effect.get());
    Strike(first, *firstBall);
    ASSERT_TRUE(RunUntil([&] { return Bodies().size() == 1; }));
    // Gives the first ramp a head start of at least four frames, which the comparison of dissolve
    // values below needs.
    RunFrames(4);
    ReactionsTestCharacter& second = MakeTomato(kFreeze, Engine::Vec3(2.0f, 0.0f, 0.0f));
    std::unique_ptr<FakeBullet> secondBall = Freezeball(1.0f, effect.get());
    Strike(second, *secondBall);
    ASSERT_TRUE(RunUntil([&] { return Bodies().size() == 2; }));
    // Taken once and kept: a burst body stays under the stage, so these pointers remain good until
    // the end of the test.
    const std::vector<RampedBodyItem*> bodies = Bodies();
    Engine::Material* a = Look(*bodies[0]).SharedMaterial();
    Engine::Material* b = Look(*bodies[1]).SharedMaterial();
    ASSERT_NE(a, b);
    // Both copies start from the same bullet material, so the larger value belongs to the ramp
    // that has run longer.
    EXPECT_GT(a->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()), b->GetFloat(BaseCharacterMaterialRamp::DissolveValueId()));
    ASSERT_TRUE(RunUntil([&] { return bodies[0]->GetParticles()->ActiveSelf(); }));
    EXPECT_FALSE(bodies[1]->GetParticles()->ActiveSelf()) << "the later ramp runs on";
    ASSERT_TRUE(RunUntil([&] { return bodies[1]->GetParticles()->ActiveSelf(); }));
}

TEST_F(RampedBodiesTest, APuppetsBodyWaitsForTheRagdollsNextLateStepAndTakesItsPose)
{
    for (const Reaction* reaction : {&kFreezePuppet, &kBurnPuppet}) {
        SCOPED_TRACE(reaction->name);
        GiveBody(*reaction, 0.2f);
        ReactionsTestCharacter& tomato = MakeTomato(*reaction, Engine::Vec3(1.0f, 0.0f, 0.0f));
        auto& puppet = *tomato.Owner().GetChild(0).GetComponent<Engine::PuppetMaster>();
        std::unique_ptr<FakeBullet> ball = reaction->bullet(1.0f, effect.get());
        Strike(tomato, *ball);
        // Stops at the first frame that shows a body, while the ramp is still waiting for the
        // ragdoll.
        ASSERT_TRUE(RunUntil([&] { return !Bodies().empty(); }));
        RampedBodyItem& body = *Bodies().front();
        EXPECT_TRUE(tomato.Owner().ActiveSelf()) << "no ramp before the ragdoll's pose";
        const Engine::Material* before = Look(body).SharedMaterial();
        // Moves the pose from about (1, 0.2, 0.3) to a place that is neither the character's nor
        // the old pose, so the body can match it just by reading the pose at the late step.
        puppet.TargetRoot()->SetPosition(Engine::Vec3(1.0f, 0.5f, 2.0f));
        // Called by hand so the pose is read straight after the move, with no frame in between
        // that could shift it.
        puppet.RunPostLateCallbacks();
        EXPECT_FALSE(tomato.Owner().ActiveSelf());
        EXPECT_LT(glm::distance(body.Owner().GetTransform().Position(), Engine::Vec3(1.0f, 0.5f, 2.0f)), 1e-4f);
        EXPECT_NE(Look(body).SharedMaterial(), before) << "the ramp's copy";
        ASSERT_TRUE(RunUntil([&] { return body.GetParticles()->ActiveSelf(); }));
        GetWorld().Destroy(body.Owner());
        GetWorld().Destroy(tomato.Owner());
        RunFrames(1);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
