/*
 * Checks how a health part, and an enemy that relies on one, respond to damage, healing, death and
 * restart. Parts are filled from JSON through a read archive, initialised, and only then listened
 * to, because Initialize drops subscribers. Events go as text into one shared log that Take
 * empties, so a test can compare their exact order as well as the resulting health. The enemy
 * tests reuse the log but record only the enemy's own death event.
 */
#include "EngineFixture.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/enemies/SimpleEnemyCharacterController.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// A health part of the given starting health, initialised, with every event it raises
/// written to `log` ("set 0/4", "change 0/-5", "dead").
class CharacterHealthTest : public Engine::Testing::EngineFixture {
protected:
    // Each call creates a new object, so parts made in one test do not share health, though they
    // do share the log.
    CharacterHealthController& MakeHealth(float health)
    {
        Engine::SceneObject& object = GetWorld().CreateObject("Character");
        auto& part = object.AddComponent<CharacterHealthController>();
        Read(part, {{"health", health}});
        part.Initialize();
        Listen(part);
        return part;
    }
    // The handlers hold the fixture, and for death also the part, by reference, so both must
    // outlive the subscriptions.
    void Listen(CharacterHealthController& part)
    {
        part.onHealthSet.Add([this](float current, float max) { log.push_back("set " + Text(current) + "/" + Text(max)); });
        part.onHealthChange.Add([this](float current, float delta) { log.push_back("change " + Text(current) + "/" + Text(delta)); });
        part.onDead.Add([this, &part](IDamageableItem& item) {
            EXPECT_EQ(&item, &part) << "raised with the health part itself";
            log.push_back("dead");
        });
    }
    static void Read(Engine::Component& component, const Engine::Json& fields)
    {
        Engine::ReadArchive reader(fields, "test");
        component.Visit(reader);
        EXPECT_FALSE(reader.HasErrors());
    }
    // The six decimals of to_string are cut back for short log lines: 2.5 gives "2.500000" and
    // then "2.5", while 10 gives "10.000000", "10." and then "10". The decimal point stops the
    // stripping, so zeros of the whole part survive.
    static std::string Text(float value)
    {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    // Leaves the log empty, so the next comparison sees only later events.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(CharacterHealthTest, DamageAndHealingStayWithinZeroAndTheMaximum)
{
    struct Case {
        const char* what;
        float health;
        std::function<void(CharacterHealthController&)> act;
        float expected;
        Lines events;
    };
    // The expected order is set, then dead if health ran out, then change. The set event carries
    // the clamped value, but change carries the amount asked for: healing 10 from 1 with a maximum
    // of 4 gives "set 4/4" and "change 4/10". SetHealth raises set alone.
    const Case cases[] = {
        {"damage", 4, [](auto& h) { h.AddDamage(1.5f); }, 2.5f, {"set 2.5/4", "change 2.5/-1.5"}},
        {"exact kill", 4, [](auto& h) { h.AddDamage(4); }, 0, {"set 0/4", "dead", "change 0/-4"}},
        {"overkill reports the full amount", 4, [](auto& h) { h.AddDamage(10); }, 0, {"set 0/4", "dead", "change 0/-10"}},
        {"a negative damage heals within the maximum", 4, [](auto& h) { h.DecHealth(2); h.AddDamage(-1); }, 3,
            {"set 2/4", "change 2/-2", "set 3/4", "change 3/1"}},
        {"healing stops at the maximum", 4, [](auto& h) { h.DecHealth(3); h.AddHealth(10); }, 4,
            {"set 1/4", "change 1/-3", "set 4/4", "change 4/10"}},
        {"a negative heal hurts", 4, [](auto& h) { h.AddHealth(-1); }, 3, {"set 3/4", "change 3/-1"}},
        {"a negative DecHealth heals within the maximum", 4, [](auto& h) { h.DecHealth(2); h.DecHealth(-5); }, 4,
            {"set 2/4", "change 2/-2", "set 4/4", "change 4/5"}},
        {"SetHealth clamps", 4, [](auto& h) { h.SetHealth(9); }, 4, {"set 4/4"}},
        {"not a number is ignored", 4, [](auto& h) {
             // NaN fails every ordered comparison, so range checks alone need not stop it; neither
             // call may alter the health or raise an event.
             h.AddDamage(std::numeric_limits<float>::quiet_NaN());
             h.SetHealth(std::numeric_limits<float>::quiet_NaN());
         }, 4, {}},
        {"an authored negative health is none at all", -3, [](auto& h) { h.AddHealth(1); }, 0, {}},
    };
    for (const Case& c : cases) {
        CharacterHealthController& health = MakeHealth(c.health);
        c.act(health);
        EXPECT_FLOAT_EQ(health.GetCurrentHealth(), c.expected) << c.what;
        // Take runs even when the check above fails, so one case's events cannot spill into the
        // next.
        EXPECT_EQ(Take(), c.events) << c.what;
    }
}

TEST_F(CharacterHealthTest, TheDeadIgnoreEverythingUntilRestarted)
{
    CharacterHealthController& health = MakeHealth(2);
    health.AddDamage(2);
    // Discards the events of the first death, so the next Take shows only what the dead part
    // raises.
    Take();
    health.AddDamage(1);
    health.AddHealth(1);
    health.SetHealth(2);
    EXPECT_EQ(Take(), Lines{}) << "one death per life, and no healing it away";
    EXPECT_FALSE(health.IsAlive());

    health.Restart(false);
    EXPECT_TRUE(health.IsAlive()) << "a restart of the part itself ignores full";
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 2);
    // The listeners are still attached after Restart, unlike after Initialize, so this second
    // death is logged.
    health.AddDamage(5);
    EXPECT_EQ(Take(), (Lines{"set 0/2", "dead", "change 0/-5"})) << "a new life, a new death";
}

TEST_F(CharacterHealthTest, InitializeDropsEverySubscriberAndInitializeHealthSetsAllThree)
{
    CharacterHealthController& health = MakeHealth(3);
    health.Initialize();
    // The damage is enough to kill, yet nothing is logged because the second Initialize removed
    // the listeners.
    health.AddDamage(3);
    EXPECT_EQ(Take(), Lines{});

    // Current health is zero at this point, so reading 7 afterwards cannot be a leftover value.
    health.InitializeHealth(7);
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 7);
    EXPECT_FLOAT_EQ(health.GetMaxHealth(), 7);
    EXPECT_FLOAT_EQ(health.GetStartHealth(), 7);
    health.SetActive(true, false);
    EXPECT_TRUE(health.IsActive());
}

/// An enemy whose health part (3) sits on its own object, which is where it looks when the
/// content names none.
class SimpleEnemyTest : public CharacterHealthTest {
protected:
    // The health part is added and filled before the enemy is initialised, and the death listener
    // is attached last, since the enemy's Initialize also drops outside listeners. The test never
    // initialises the health part directly.
    SimpleEnemyTest()
    {
        Engine::SceneObject& root = GetWorld().CreateObject("Enemy");
        Read(root.AddComponent<CharacterHealthController>(), {{"health", 3}});
        enemy = &root.AddComponent<SimpleEnemyCharacterController>();
        Read(*enemy, {{"characterItem", "ENEMY_GRAPES_GREEN"}});
        enemy->Initialize();
        enemy->onDead.Add([this](IDamageableItem& item) {
            EXPECT_EQ(&item, enemy);
            log.push_back("enemy dead");
        });
    }

    SimpleEnemyCharacterController* enemy = nullptr;
};

TEST_F(SimpleEnemyTest, DamageBeyondItsHealthKillsItOncePerLife)
{
    EXPECT_EQ(enemy->CharacterId(), ECharacterId::ENEMY_GRAPES_GREEN);
    EXPECT_EQ(enemy->CharacterType(), ECharacterType::ENEMY);
    enemy->SetActive(true, false);
    // Far more than the 3 health it has, so the first hit kills and the next two must add no
    // further death event.
    enemy->AddDamage(1.0e6f);
    enemy->AddDamage(1.0e6f);
    enemy->AddDamage(2.0f);
    EXPECT_EQ(Take(), Lines{"enemy dead"});
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 0.0f);
    EXPECT_TRUE(enemy->IsActive()) << "death does not switch the character off; its owner does";

    // Unlike the health part's own Restart, the enemy heeds the flag: false leaves a dead enemy
    // dead, and it takes Reborn to bring it back with full health.
    enemy->Restart(false);
    EXPECT_FALSE(enemy->IsAlive()) << "a partial restart keeps it dead";
    EXPECT_FALSE(enemy->IsActive());

    int reborn = 0;
    enemy->onReborn.Add([&](ICharacterController&) { ++reborn; });
    enemy->Reborn();
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 3.0f);
    EXPECT_EQ(reborn, 1);
    enemy->AddDamage(1.0f);
    // The hits of 1 and 2 add up to exactly 3, so reaching zero without overkill also counts as
    // death.
    enemy->AddDamage(2.0f);
    EXPECT_EQ(Take(), Lines{"enemy dead"}) << "the second life ends once too";
}

TEST_F(SimpleEnemyTest, ANegativeDamageHealsItWithinItsMaximumAsItsHealthPartDoes)
{
    // Killing outright on a negative bullet damage is the hit item's business; the character
    // passes the sign on untouched.
    enemy->SetActive(true, false);
    enemy->AddDamage(2.0f);
    enemy->AddDamage(-1.0f);
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 2.0f);
    // Health goes from 3 to 1, then to 2, and healing 5 more is capped at 3.
    enemy->AddDamage(-5.0f);
    EXPECT_FLOAT_EQ(enemy->GetHealth(), 3.0f) << "no healing beyond the maximum";
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(SimpleEnemyTest, InitializingTwiceListensToItsHealthOnceButDropsOutsideListeners)
{
    // This drops the fixture's own listener, so "enemy dead" must not appear, and a single "after"
    // shows that one death is passed on once.
    enemy->Initialize();
    enemy->onDead.Add([this](IDamageableItem&) { log.push_back("after"); });
    enemy->AddDamage(3.0f);
    EXPECT_EQ(Take(), Lines{"after"});
}

TEST_F(SimpleEnemyTest, SwitchingItOnShowsItAndHidingLeavesItsHealthAlone)
{
    enemy->SetVisible(false);
    EXPECT_FALSE(enemy->Owner().ActiveSelf());
    enemy->SetActive(true, false);
    EXPECT_TRUE(enemy->Owner().ActiveSelf());
    EXPECT_TRUE(enemy->GetHealthController()->IsActive());
    enemy->SetVisible(false);
    // The enemy is hidden but alive here, so even a partial restart shows it again and keeps it
    // alive.
    enemy->Restart(false);
    EXPECT_TRUE(enemy->Owner().ActiveSelf()) << "a restart shows it";
    EXPECT_TRUE(enemy->IsAlive());
}

TEST_F(SimpleEnemyTest, WithoutAHealthPartItIsNeverAlive)
{
    Engine::SceneObject& bare = GetWorld().CreateObject("Bare");
    auto& ghost = bare.AddComponent<SimpleEnemyCharacterController>();
    // With no health part on the object, initialising, damaging and querying must all still work,
    // and the health values read as zero.
    ghost.Initialize();
    ghost.AddDamage(1.0f);
    EXPECT_FALSE(ghost.IsAlive());
    EXPECT_FLOAT_EQ(ghost.GetHealth(), 0.0f);
    EXPECT_FLOAT_EQ(ghost.GetMaxHealth(), 0.0f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
