/*
 * Drives trigger zones in the real physics world and checks how they treat the characters, props
 * and plain bodies that overlap them. Each test builds a trigger box and some bodies, runs physics
 * steps, then reads the effect from life state, active flags or an event log. The interactive
 * tests share one zone at the origin and a log that keeps single arrivals and departures apart
 * from the change between empty and occupied. Interactive zones must be initialized after
 * creation.
 */
#include "LevelFixture.h"

#include "engine/asset/Archive.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/items/zones/EnemyInteractiveZone.h"
#include "game/levels/items/zones/LevelItemLimitZone.h"
#include "game/levels/items/zones/LevelStageDeadZone.h"
#include "game/levels/items/zones/PlayerInteractiveZone.h"
#include "game/levels/items/zones/SimpleLevelZoneItem.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::LevelFixture;
using Testing::TestHostage;

/// Zones and characters built in code, in the real physics world.
class LevelZonesTest : public LevelFixture {
public:
    // Counts physics steps, not frames: a frame adds however many steps the loop ran in it, so the
    // total can pass `steps` when a frame runs several. A frame without a step adds nothing and
    // the loop goes on.
    void RunSteps(int steps)
    {
        for (int done = 0; done < steps; done += GetRuntime().GetLoop().LastStepCount()) {
            RunFrames(1);
        }
    }

    /// A static trigger box of `size` at `position`.
    template <class Zone>
    Zone& MakeZone(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size)
    {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        // Size and trigger flag are set before the zone component is added and before a step runs,
        // so bodies pass through the box from the start.
        box.SetIsTrigger(true);
        return object.AddComponent<Zone>();
    }

    /// A character root with a body (dynamic, or kinematic when it should stay put) whose
    /// collider sits on a child, so zones must look up the hierarchy to find the character.
    template <class Character>
    Character& MakeCharacter(const std::string& name, const Engine::Vec3& position, bool dynamic,
        const Engine::Json& fields = Engine::Json::object())
    {
        Engine::SceneObject& root = GetWorld().CreateObject(name);
        root.GetTransform().SetPosition(position);
        root.AddComponent<Engine::Rigidbody>().SetIsKinematic(!dynamic);
        root.CreateChild("Body").AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        // Health goes on the root before the character, so it is already there when Initialize
        // runs below.
        if constexpr (std::is_same_v<Character, SimpleEnemyCharacterController>) {
            root.AddComponent<CharacterHealthController>();
        }
        auto& character = root.AddComponent<Character>();
        // The fields are read before Initialize, so a type such as ENEMY_BOSS is in place by then.
        // An error while reading them fails the test instead of leaving a half-configured
        // character.
        Engine::ReadArchive reader(fields, "test");
        character.Visit(reader);
        EXPECT_FALSE(reader.HasErrors());
        character.Initialize();
        return character;
    }
};

// The pit spans -1 to 1 on each axis. The enemy's sphere starts with its lowest point at 2.75 and
// must fall 1.75 before it touches, while the kinematic bystander at x = 5 stays clear.
TEST_F(LevelZonesTest, ADeadZoneKillsAnEnemyThatFallsIntoIt)
{
    MakeZone<LevelStageDeadZone>("Pit", Engine::Vec3(0.0f), Engine::Vec3(2.0f));
    auto& enemy = MakeCharacter<SimpleEnemyCharacterController>("Enemy", Engine::Vec3(0.0f, 3.0f, 0.0f), true);
    auto& bystander = MakeCharacter<SimpleEnemyCharacterController>("Bystander", Engine::Vec3(5.0f, 0.0f, 0.0f), false);
    int deaths = 0;
    enemy.onDead.Add([&](IDamageableItem& item) {
        EXPECT_EQ(&item, &enemy);
        ++deaths;
    });

    RunSteps(10);
    EXPECT_TRUE(enemy.IsAlive()) << "still falling";
    RunSteps(50);
    EXPECT_FALSE(enemy.IsAlive());
    // Exactly one event, although the body overlaps the pit for more than the moment of entry.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bystander.IsAlive());
}

TEST_F(LevelZonesTest, ADeadZoneSparesTheDeadTheBossesAndWhatIsNoCharacter)
{
    // `killed` says whether the zone itself must cause a death, so it is false for the enemy that
    // is dead before it enters.
    struct Case {
        const char* what;
        std::function<ICharacterController*(LevelZonesTest&)> make;
        bool killed;
    };
    const Case cases[] = {
        {"enemy", [](LevelZonesTest& t) { return &t.MakeCharacter<SimpleEnemyCharacterController>("E", Engine::Vec3(0, 3, 0), false); }, true},
        {"hostage", [](LevelZonesTest& t) { return &t.MakeCharacter<TestHostage>("H", Engine::Vec3(0, 3, 0), false); }, true},
        {"boss", [](LevelZonesTest& t) {
             return &t.MakeCharacter<SimpleEnemyCharacterController>("B", Engine::Vec3(0, 3, 0), false, {{"characterType", "ENEMY_BOSS"}});
         }, false},
        {"dead enemy", [](LevelZonesTest& t) {
             auto& enemy = t.MakeCharacter<SimpleEnemyCharacterController>("D", Engine::Vec3(0, 3, 0), false);
             // This death comes before the loop subscribes to onDead, so it is not counted there.
             // With aliveBefore false, the later check expects the enemy to be still dead.
             enemy.AddDamage(1.0e6f);
             return &enemy;
         }, false},
    };
    MakeZone<LevelStageDeadZone>("Pit", Engine::Vec3(0.0f), Engine::Vec3(2.0f));
    for (const Case& c : cases) {
        ICharacterController* character = c.make(*this);
        const bool aliveBefore = character->IsAlive();
        int deaths = 0;
        character->onDead.Add([&](IDamageableItem&) { ++deaths; });
        // The character first spends two steps outside, at y = 3, so the move to the origin is a
        // real entry into the pit.
        RunSteps(2);
        character->GetMoveTransform().SetPosition(Engine::Vec3(0.0f));
        RunSteps(2);
        EXPECT_EQ(deaths, c.killed ? 1 : 0) << c.what;
        EXPECT_EQ(character->IsAlive(), aliveBefore && !c.killed) << c.what;
        // The interface is not a component, hence the cast to reach the owner. Destroying it
        // inside the iteration also ends the handler that refers to the local `deaths`, and the
        // pit is empty for the next case.
        GetWorld().Destroy(dynamic_cast<Engine::Component*>(character)->Owner());
        RunSteps(1);
    }

    // A plain body falling in is no character: nothing to kill, nothing breaks.
    Engine::SceneObject& rock = GetWorld().CreateObject("Rock");
    rock.AddComponent<Engine::Rigidbody>();
    rock.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    RunSteps(2);
}

TEST_F(LevelZonesTest, ALimitZoneHidesTheZoneItemThatEntersIt)
{
    // The zone fills y from -11 to -9 and reaches 20 units out on x and z. Prop and enemy both
    // start with their lowest point at -0.25, so each falls 8.75 before touching it.
    MakeZone<LevelItemLimitZone>("Limit", Engine::Vec3(0.0f, -10.0f, 0.0f), Engine::Vec3(40.0f, 2.0f, 40.0f));
    Engine::SceneObject& prop = GetWorld().CreateObject("Prop");
    prop.AddComponent<SimpleLevelZoneItem>();
    prop.AddComponent<Engine::Rigidbody>();
    // The collider sits on a child, so the zone has to find the item on the parent, and it is the
    // parent that gets hidden.
    prop.CreateChild("Shape").AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(0.5f));
    auto& enemy = MakeCharacter<SimpleEnemyCharacterController>("Enemy", Engine::Vec3(3.0f, 0.0f, 0.0f), true);

    RunSteps(120);
    EXPECT_FALSE(prop.ActiveSelf()) << "a prop that fell off the level is hidden";
    EXPECT_FALSE(enemy.Owner().ActiveSelf()) << "so is a character";
    EXPECT_TRUE(enemy.IsAlive()) << "hidden, not killed";
}

/// A static detection zone at the origin, and enemies carried in and out of it.
class InteractiveZoneTest : public LevelZonesTest {
protected:
    InteractiveZoneTest()
        : zone(MakeZone<PlayerInteractiveZone>("Zone", Engine::Vec3(0.0f), Engine::Vec3(2.0f)))
    {
        // MakeZone does not initialize the zone. Handlers are added here before a test creates its
        // first enemy, so the log misses no entry.
        zone.Initialize();
        zone.onDetectComponent.Add([this](Engine::Component& component, bool entered) {
            log.push_back(component.Owner().Name() + (entered ? " in" : " out"));
        });
        zone.onDetectComponents.Add([this](bool any) { log.push_back(any ? "any" : "none"); });
    }

    void Place(Engine::SceneObject& object, const Engine::Vec3& position)
    {
        object.GetTransform().SetPosition(position);
        // Overlaps are found by physics steps, so the move alone changes nothing in the log. Two
        // steps let the entry or exit arrive before the caller checks it.
        RunSteps(2);
    }

    PlayerInteractiveZone& zone;
    std::vector<std::string> log;
};

TEST_F(InteractiveZoneTest, OnlyTheFirstInAndTheLastOutAreReportedAsAny)
{
    auto& a = MakeCharacter<SimpleEnemyCharacterController>("A", Engine::Vec3(5, 0, 0), false);
    auto& b = MakeCharacter<SimpleEnemyCharacterController>("B", Engine::Vec3(-5, 0, 0), false);
    RunSteps(2);

    // The spheres have radius 0.25, so at 0.3 and -0.3 they cover 0.05 to 0.55 and its mirror
    // image: both inside the zone, without touching each other.
    Place(a.Owner(), Engine::Vec3(0.3f, 0, 0));
    Place(b.Owner(), Engine::Vec3(-0.3f, 0, 0));
    EXPECT_EQ(zone.CountComponents(), 2);
    EXPECT_EQ(zone.GetComponents().front().Get(), &a) << "in order of entry";
    Place(a.Owner(), Engine::Vec3(5, 0, 0));
    // B is still inside, so A's exit logs "A out" but no "none".
    EXPECT_TRUE(zone.HasComponents());
    Place(b.Owner(), Engine::Vec3(-5, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"A in", "any", "B in", "A out", "B out", "none"}));
    EXPECT_FALSE(zone.HasComponents());
}

TEST_F(InteractiveZoneTest, AnEnemyWithTwoCollidersIsListedOnceAndLeavesWithTheFirstExit)
{
    auto& enemy = MakeCharacter<SimpleEnemyCharacterController>("C", Engine::Vec3(5, 0, 0), false);
    // The two colliders sit 0.6 to either side of the root. With the root at the origin they cover
    // 0.35 to 0.85 on each side, both within the zone's edge at 1.
    enemy.Owner().Find("Body")->GetTransform().SetLocalPosition(Engine::Vec3(-0.6f, 0, 0));
    Engine::SceneObject& front = enemy.Owner().CreateChild("Front");
    front.GetTransform().SetLocalPosition(Engine::Vec3(0.6f, 0, 0));
    front.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    RunSteps(2);

    Place(enemy.Owner(), Engine::Vec3(0.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"C in", "any"}));
    // The front sphere now covers 1.35 to 1.85, past the edge at 1, and the body 0.15 to 0.65.
    Place(enemy.Owner(), Engine::Vec3(1.0f, 0, 0)); // the front collider leaves, the body stays inside
    EXPECT_EQ(log, (std::vector<std::string>{"C in", "any", "C out", "none"}));
    Place(enemy.Owner(), Engine::Vec3(5, 0, 0));
    EXPECT_EQ(log.size(), 4u) << "the second exit finds it gone";
}

TEST_F(InteractiveZoneTest, AnEnemyDestroyedInsideDropsOutOfTheList)
{
    auto& enemy = MakeCharacter<SimpleEnemyCharacterController>("D", Engine::Vec3(5, 0, 0), false);
    RunSteps(2);
    Place(enemy.Owner(), Engine::Vec3(0.0f));
    GetWorld().Destroy(enemy.Owner());
    RunSteps(2);
    EXPECT_FALSE(zone.HasComponents()) << "no exit comes for it, yet it is gone";

    auto& next = MakeCharacter<SimpleEnemyCharacterController>("E", Engine::Vec3(5, 0, 0), false);
    RunSteps(2);
    Place(next.Owner(), Engine::Vec3(0.0f));
    // D leaves no "D out", only the "none" that marks the zone as empty. The second "any" shows
    // that the next arrival counts as a first one again.
    EXPECT_EQ(log, (std::vector<std::string>{"D in", "any", "none", "E in", "any"}));

    // E is still standing inside, so it is Restart that empties the list, not an exit.
    zone.Restart(false);
    EXPECT_FALSE(zone.HasComponents());
}

TEST_F(LevelZonesTest, AnEnemysAttackZoneSeesOnlyThePlayer)
{
    auto& zone = MakeZone<EnemyInteractiveZone>("Attack", Engine::Vec3(0.0f), Engine::Vec3(2.0f));
    zone.Initialize();
    MakeCharacter<SimpleEnemyCharacterController>("Enemy", Engine::Vec3(0.3f, 0, 0), false);
    // Both characters are of the same class and both overlap the zone. Only the characterType
    // field differs, so that is what the zone must go by.
    auto& player = MakeCharacter<SimpleEnemyCharacterController>("Player", Engine::Vec3(-0.3f, 0, 0), false,
        {{"characterType", "PLAYER"}});
    RunSteps(2);
    ASSERT_EQ(zone.CountComponents(), 1);
    EXPECT_EQ(zone.GetComponents().front().Get(), &player);

    zone.SetActive(false, false);
    EXPECT_FALSE(zone.Owner().ActiveSelf());
    EXPECT_FALSE(zone.IsActive());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
