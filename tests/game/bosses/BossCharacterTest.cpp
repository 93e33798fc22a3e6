// A boss built like the game's: hurt only through its parts, whose damage counts in full
// against it; twins break together into flying pieces; phases end at each share of its
// health; a hit's face lasts a second; a full restart starts the fight over.
#include "../puppet/PuppetCharacterFixture.h"
#include "../reactions/ReactionsFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/bosses/BossEnemyCharacterSelfPartItem.h"
#include "game/reactions/hits/HittableBossCharacterItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A part: its id (twins share one) and its health.
struct PartSpec {
    // Parts with the same id break together. Tests address parts by their place in the list, not
    // by this id.
    int id;
    int health;
};

// Each test describes its boss as a list of parts; `MakeBoss` turns that into a template file,
// instantiates it and brings it to a running fight.
class BossCharacterTest : public PuppetCharacterFixture {
protected:
    BossCharacterTest()
        : PuppetCharacterFixture("pb_boss_tests")
    {
        // Every part made by `MakeBoss` names this template as its `selfPartItem`. Gravity is off,
        // so a piece that moves does so because of the blast and not because it falls.
        Write("Test/Piece", R"({"type": "Template", "name": "Piece", "layer": 10, "components": [
            {"type": "BossEnemyCharacterSelfPartItem", "rigidbody": "#Rigidbody", "explosionForce": 150, "explosionRadius": 5},
            {"type": "Rigidbody", "mass": 0.3, "useGravity": false},
            {"type": "SphereCollider", "radius": 0.1}]})");
    }

    /// A boss with `parts` around its body (in list order), initialised, in phase 1 of
    /// `stages`, switched on.
    BossEnemyCharacterController& MakeBoss(const std::vector<PartSpec>& parts, int stages = 3)
    {
        // Two JSON fragments grow side by side: `fields` holds the boss's references and
        // `children` the objects they point to. Part 1, for example, is referenced as
        // `Character/Part_1#BossEnemyCharacterPartItem`, so the names in both must match.
        std::string fields = R"(, "emotionItem": "Character/Emotion#TestEmotionItem", "partItems": [)";
        std::string children = R"(, {"name": "Emotion", "position": [0, 1.6, 0], "components": [{"type": "TestEmotionItem"}]})";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string name = "Part_" + std::to_string(i);
            fields += (i > 0 ? ", " : "") + std::string("\"Character/") + name + "#BossEnemyCharacterPartItem\"";
            // Parts stand 0.3 apart with a radius of 0.1, which leaves a gap of 0.1 between
            // neighbours.
            children += R"(, {"name": ")" + name + R"(", "layer": 14, "position": [)" + std::to_string(0.3 * static_cast<double>(i)) +
                R"(, 1.0, 0.6], "components": [
                {"type": "BossEnemyCharacterPartItem", "id": )" + std::to_string(parts[i].id) + R"(, "health": )" +
                std::to_string(parts[i].health) + R"(, "selfPartItem": "Test/Piece"},
                {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                {"type": "SphereCollider", "radius": 0.1}]})";
        }
        fields += "]";
        std::string text = PuppetCharacterTemplate("BossEnemyCharacterController", "BossEnemyCharacterMoveController",
            "BossEnemyCharacterAnimatorController", fields, children);
        // The body's own hit receiver, which takes no damage.
        const std::string health = R"({"type": "CharacterHealthController", "health": 2})";
        // Relies on the fixture's template holding exactly this text. If it changes, `find`
        // returns npos and `replace` throws, so the boss is never built without its body receiver.
        text.replace(text.find(health), health.size(),
            health + R"(, {"type": "HittableBossCharacterItem", "characterController": "#BossEnemyCharacterController"})");
        // The counter gives each boss its own file, as one test may build several.
        const std::string path = "Test/Boss" + std::to_string(_made++);
        Write(path, text);
        // The boss needs a parent: broken pieces are put beside it under this object, and `Pieces`
        // searches from there.
        Engine::SceneObject& level = GetWorld().CreateObject("Level");
        Engine::SceneObject& root = Instantiate(path);
        root.SetParent(&level, true);
        RunFrames(1);
        auto& boss = *root.GetComponent<BossEnemyCharacterController>();
        boss.Initialize();
        boss.SetBossFightLevelStagesCount(stages);
        boss.Restart(true);
        // Each such call moves the boss on by one phase. A full restart leaves the state at 0, so
        // this one makes it 1.
        boss.SetBossFightLevelStagesItem(nullptr);
        boss.SetActive(true, false);
        // Added last, so nothing raised during the set-up is counted.
        boss.onBossStageComplete.Add([this](BossEnemyCharacterController&) { ++stageCompletes; });
        return boss;
    }

    static BossEnemyCharacterPartItem& Part(const BossEnemyCharacterController& boss, std::size_t index)
    {
        return *boss.GetPartItem(index);
    }
    static std::vector<BossEnemyCharacterSelfPartItem*> Pieces(const BossEnemyCharacterController& boss)
    {
        std::vector<BossEnemyCharacterSelfPartItem*> pieces;
        // The search starts at the parent because thrown pieces are no longer below the boss.
        boss.GetHostObject().Parent()->GetComponentsInChildren(pieces, true);
        return pieces;
    }
    static TestEmotionItem& Face(const BossEnemyCharacterController& boss)
    {
        // The cast holds because `MakeBoss` wires a `TestEmotionItem` as the boss's emotion item.
        return *dynamic_cast<TestEmotionItem*>(boss.GetEmotionItem());
    }

    int stageCompletes = 0;

private:
    int _made = 0;
};

TEST_F(BossCharacterTest, TheBossHasItsPartsHealthAndLosesAllTheDamageAPartTakes)
{
    // Health is the sum of the parts: 1 + 3 + 2 + 2 = 8, with both twins counted.
    BossEnemyCharacterController& boss = MakeBoss({{0, 1}, {1, 3}, {2, 2}, {2, 2}});
    EXPECT_FLOAT_EQ(boss.GetMaxHealth(), 8.0f);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 8.0f);
    std::vector<float> changes;
    boss.onHealthChange.Add([&](BossEnemyCharacterController&, float, float delta) { changes.push_back(delta); });

    // Three points on a part with one: the surplus is not cut off, so the boss goes from 8 to 5 in
    // a single change of -3.
    Part(boss, 0).AddDamage(3.0f);
    EXPECT_FALSE(Part(boss, 0).IsAlive());
    EXPECT_FLOAT_EQ(boss.GetHealth(), 5.0f) << "a 1-health part hit for 3 costs the boss 3";
    EXPECT_EQ(changes, std::vector<float>{-3.0f});
}

TEST_F(BossCharacterTest, TwinsBreakTogetherIntoFlyingPiecesAndBrokenPartsTakeNothingMore)
{
    BossEnemyCharacterController& boss = MakeBoss({{0, 1}, {1, 3}, {2, 2}, {2, 2}});
    // The hit costs 2 and the unhurt twin's health another 2, so 8 falls to 4.
    Part(boss, 2).AddDamage(2.0f);
    EXPECT_FALSE(Part(boss, 3).IsAlive()) << "its twin breaks at once";
    EXPECT_FLOAT_EQ(boss.GetHealth(), 4.0f) << "and the boss takes the twin's remaining health too";
    EXPECT_TRUE(Part(boss, 2).GetHostObject().ActiveSelf()) << "shown until the puppet's late step";

    RunFrames(2);
    EXPECT_FALSE(Part(boss, 2).GetHostObject().ActiveSelf());
    EXPECT_FALSE(Part(boss, 3).GetHostObject().ActiveSelf());
    EXPECT_TRUE(Part(boss, 1).GetHostObject().ActiveSelf());
    const std::vector<BossEnemyCharacterSelfPartItem*> pieces = Pieces(boss);
    // One piece for each broken twin, although only one of them was hit.
    ASSERT_EQ(pieces.size(), 2u);
    for (const BossEnemyCharacterSelfPartItem* piece : pieces) {
        EXPECT_EQ(piece->Owner().Parent(), boss.GetHostObject().Parent()) << "thrown loose into the level";
    }
    RunFrames(10);
    for (const BossEnemyCharacterSelfPartItem* piece : pieces) {
        EXPECT_GT(glm::length(piece->GetRigidbody()->Velocity()), 0.1f) << "blown away from the boss";
    }

    // Both ways of hurting a part are tried on broken ones, and the boss must stay at 4.
    Part(boss, 3).Kill();
    Part(boss, 2).AddDamage(5.0f);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 4.0f) << "a broken part neither hurts nor heals the boss";
}

TEST_F(BossCharacterTest, BulletsHurtTheBossOnlyThroughItsParts)
{
    BossEnemyCharacterController& boss = MakeBoss({{0, 3}, {1, 2}});
    FakeShotInfo shot;
    FakeBullet onBody(1.0f);
    // The boss starts with 3 + 2 = 5 and must keep all of it after a hit on the body.
    boss.Owner().GetComponent<HittableBossCharacterItem>()->SetHit(onBody, shot);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 5.0f) << "the body takes no damage";

    Engine::SceneObject& node = GetWorld().CreateObject("KnifeNode");
    FakeKnife knife(1.0f, node.GetTransform());
    // As a bullet strikes: through the general entry.
    Part(boss, 0).SetHit(static_cast<IBulletItem&>(knife), shot);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 4.0f);
    EXPECT_EQ(knife.stuck, 1) << "a knife stays in a part that survives";
    EXPECT_FALSE(knife.SwitchedOff());

    FakeBullet killer(-1.0f);
    // The knife left this part with 2 of its 3 points. The damage of -1 takes those 2, so the boss
    // goes from 4 to 2.
    Part(boss, 0).SetHit(killer, shot);
    EXPECT_FALSE(Part(boss, 0).IsAlive());
    EXPECT_FLOAT_EQ(boss.GetHealth(), 2.0f) << "a negative damage takes all the part has left";
    EXPECT_TRUE(killer.SwitchedOff());

    FakeBullet late(1.0f);
    Part(boss, 0).SetHit(late, shot);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 2.0f);
    EXPECT_TRUE(late.SwitchedOff()) << "a broken part switches bullets off";
}

TEST_F(BossCharacterTest, ThePhaseEndsAtEachShareOfHealthLostAndNeverInTheLastPhase)
{
    struct Case {
        int stages;
        /// After how many one-point parts broken (of six) each phase is over, in order.
        std::vector<int> leaves;
    };
    // Six one-point parts give a health of 6. With three stages a share is 2, so phases end after
    // 2 and 4 broken parts; with two stages it is 3. A single stage is already the last one and
    // never ends this way.
    for (const Case& c : {Case{1, {}}, Case{3, {2, 4}}, Case{2, {3}}}) {
        SCOPED_TRACE(c.stages);
        stageCompletes = 0;
        BossEnemyCharacterController& boss = MakeBoss({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, c.stages);
        std::vector<int> leaves;
        // Stops at five, so the boss is still alive at the end and its death cannot be mistaken
        // for the end of a phase.
        for (int broken = 1; broken <= 5; ++broken) {
            Part(boss, static_cast<std::size_t>(broken - 1)).Kill();
            RunFrames(2);
            if (stageCompletes > 0) {
                leaves.push_back(broken);
                // Cleared so that the next step records only a completion of its own.
                stageCompletes = 0;
                // The level lands the boss in its next stage.
                boss.SetBossFightLevelStagesItem(nullptr);
            }
        }
        EXPECT_EQ(leaves, c.leaves) << "at exactly one share lost (greater than or equal)";
        // Removes the whole level, boss and pieces included, before the next case builds its own.
        GetWorld().Destroy(*boss.GetHostObject().Parent());
        RunFrames(1);
    }
}

TEST_F(BossCharacterTest, AHitShowsTheHitFaceUntilASecondAfterTheLastHit)
{
    BossEnemyCharacterController& boss = MakeBoss({{0, 5}});
    Part(boss, 0).AddDamage(1.0f);
    EXPECT_EQ(Face(boss).Emotion(), ECharacterEmotion::HIT);
    // A frame is 0.02 s here. The first check comes 65 frames after the first hit but only 35
    // after the second, so it fails if the second hit does not restart the second. The last check
    // is 55 frames, or 1.1 s, after the second hit.
    RunFrames(30);
    Part(boss, 0).AddDamage(1.0f);
    RunFrames(35);
    EXPECT_EQ(Face(boss).Emotion(), ECharacterEmotion::HIT) << "1.3 s after the first hit, 0.7 s after the second";
    RunFrames(20);
    EXPECT_EQ(Face(boss).Emotion(), ECharacterEmotion::DEFAULT);
}

TEST_F(BossCharacterTest, AFullRestartRestoresEveryPartAndTheFirstPhase)
{
    BossEnemyCharacterController& boss = MakeBoss({{0, 1}, {1, 3}, {2, 2}, {2, 2}});
    Part(boss, 0).Kill();
    // Breaks its twin as well, so only part 1 is still whole before the restart.
    Part(boss, 2).Kill();
    RunFrames(2);
    // `MakeBoss` left the boss in phase 1, and this call takes it to 2, so the restart has a later
    // phase to undo.
    boss.SetBossFightLevelStagesItem(nullptr);
    ASSERT_EQ(boss.GetCurrentState(), 2);

    boss.Restart(true);
    EXPECT_EQ(boss.GetCurrentState(), 0) << "the level's placement makes it phase 1 again";
    EXPECT_FLOAT_EQ(boss.GetHealth(), 8.0f);
    for (std::size_t i = 0; i < boss.GetPartItemsCount(); ++i) {
        EXPECT_TRUE(Part(boss, i).IsAlive()) << i;
        EXPECT_TRUE(Part(boss, i).GetHostObject().ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(Part(boss, i).GetHealth(), static_cast<float>(Part(boss, i).GetStartHealth())) << i;
    }
}

TEST_F(BossCharacterTest, TheBossDiesOnceItsPartsHaveTakenAllItsHealthAndCollapsesForGood)
{
    BossEnemyCharacterController& boss = MakeBoss({{0, 2}, {1, 2}});
    int deaths = 0;
    boss.onDead.Add([&](IDamageableItem&) { ++deaths; });
    // The two kills take 2 points each, the boss's full 4. No frame runs before the checks, so
    // death must follow at once and be announced only once.
    Part(boss, 0).Kill();
    Part(boss, 1).Kill();
    EXPECT_FALSE(boss.IsAlive());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Face(boss).Emotion(), ECharacterEmotion::DEAD);
    // 70 frames are 1.4 s, longer than the second a hit face lasts, so a reset still pending from
    // the last hit would show by now.
    RunFrames(70);
    EXPECT_EQ(Face(boss).Emotion(), ECharacterEmotion::DEAD) << "no face reset after death";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
