/*
 * Drives a whole puppet character through losing balance, getting up, dying and restarting, and
 * checks when its movement part may run. Each test gets a puppet from MakePuppet, then acts on it
 * through the physics side (the behaviour's state or events), the animator (playing a get-up
 * state) or the character's own calls. The outcome is read back from IsUnpinned, the move
 * controller's activity and the callbacks gathered by the test. Frames must run where an animation
 * or the state checker has to catch up; other effects are checked straight after the call. Tests
 * that build several puppets destroy each one before making the next.
 */
#include "PuppetCharacterFixture.h"

#include "game/characters/puppet/PuppetCharacterStateChecker.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Googletest builds a new fixture for each test, so `dead` starts empty every time. Within one
// test `root` follows only the latest puppet, while `dead` gathers the deaths of all puppets made.
class PuppetCharacterTest : public PuppetCharacterFixture {
protected:
    PuppetCharacterTest()
        : PuppetCharacterFixture("pb_puppet_character_tests")
    {
        Write("Test/Puppet", PuppetCharacterTemplate("TestPuppetCharacter", "TestPuppetMoveController",
                                 "TestPuppetAnimatorController", "", ""));
    }

    /// A puppet standing at `position`, initialised and switched on.
    TestPuppetCharacter& MakePuppet(const Engine::Vec3& position = Engine::Vec3(0.0f))
    {
        root = &Instantiate("Test/Puppet");
        // The position is set before the first frame and before Initialize, so the puppet starts
        // its life there; the death test expects a full restart to come back to this point.
        root->GetTransform().SetPosition(position);
        RunFrames(1);
        auto& puppet = *root->GetComponent<TestPuppetCharacter>();
        puppet.Initialize();
        puppet.onDead.Add([this](IDamageableItem& item) { dead.push_back(&item); });
        puppet.SetActive(true, false);
        return puppet;
    }

    // These helpers dereference the parts without a null check, so they need a puppet whose
    // template is complete, as MakePuppet gives.
    static Engine::PuppetBehaviour& Behaviour(const TestPuppetCharacter& puppet) { return *puppet.GetPuppetBehaviour(); }
    static BasePuppetCharacterAnimatorController& Animation(const TestPuppetCharacter& puppet)
    {
        return *puppet.GetPuppetCharacterAnimatorController();
    }
    static bool Moving(const TestPuppetCharacter& puppet) { return puppet.GetMoveController()->IsActive(); }

    /// Long enough for a get-up animation (0.5 s) and its way out (0.2 s) to end.
    void RunGetUp() { RunFrames(60); }

    Engine::SceneObject* root = nullptr;
    std::vector<IDamageableItem*> dead;
};

TEST_F(PuppetCharacterTest, LosingBalanceStopsMovementAndALooseCharacterCannotBeMadeToWalk)
{
    TestPuppetCharacter& puppet = MakePuppet();
    ASSERT_TRUE(Moving(puppet));

    // No frame runs between this and the checks: the character must react to the behaviour's
    // change at once, not on a later poll.
    Behaviour(puppet).SetState(Engine::EPuppetState::UNPINNED);
    EXPECT_TRUE(puppet.IsUnpinned());
    EXPECT_FALSE(Moving(puppet));

    puppet.SetActive(true, false);
    EXPECT_FALSE(Moving(puppet)) << "switching on passes the movement part by while loose";
    EXPECT_TRUE(puppet.IsActive());

    puppet.SetActive(false, false);
    EXPECT_FALSE(Moving(puppet)) << "switching off always passes";
}

TEST_F(PuppetCharacterTest, StandingUpNeedsTheGetUpTransitionAndThenAStandingState)
{
    struct Case {
        const char* name;
        const char* getUpState;
        bool standsUp;
    };
    const Case cases[] = {
        {"a get-up animation ending through \"GetUp Out\"", "GetUpProne", true},
        {"the other get-up animation", "GetUpSupine", true},
        {"an idle state reached without the get-up transition", "Lying", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPuppetCharacter& puppet = MakePuppet();
        int standUps = 0;
        // The callback holds a reference to a local of this pass, so the puppet has to go before
        // the pass ends.
        Animation(puppet).onStandUpCallback.Add([&standUps] { ++standUps; });
        Behaviour(puppet).SetState(Engine::EPuppetState::UNPINNED);
        // The prone event is raised for all rows, even the supine one; what differs between them
        // is the animator state played below.
        Behaviour(puppet).onGetUpProne.Invoke();
        EXPECT_TRUE(Animation(puppet).IsFalling());
        EXPECT_TRUE(puppet.IsUnpinned()) << "still loose while getting up";

        AnimatorOf(puppet).Play(c.getUpState, 0, 0.0f);
        // The 60 frames have to cover 0.5 s + 0.2 s = 0.7 s, so a frame must last at least about
        // 0.012 s.
        RunGetUp();
        // The "Lying" row reaches idle as well, so the tag alone cannot decide the outcome:
        // without the get-up transition `standUps` stays 0, the puppet stays loose and movement
        // stays off.
        EXPECT_TRUE(AnimatorOf(puppet).CurrentState(0).HasTag("Idle")) << "the animation itself came back to idle";
        EXPECT_EQ(standUps, c.standsUp ? 1 : 0);
        EXPECT_EQ(puppet.IsUnpinned(), !c.standsUp);
        EXPECT_EQ(Moving(puppet), c.standsUp);
        // MakePuppet overwrites `root`, so a puppet not destroyed here would be left in the world
        // beside the next one.
        GetWorld().Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(PuppetCharacterTest, GettingUpBringsMovementBackOnlyToALivingActiveCharacter)
{
    struct Case {
        const char* name;
        void (*between)(TestPuppetCharacter&);
        bool moves;
    };
    const Case cases[] = {
        {"active and alive", [](TestPuppetCharacter&) {}, true},
        {"its stage was switched off meanwhile", [](TestPuppetCharacter& p) { p.SetActive(false, false); }, false},
        {"restarted (inactive) meanwhile", [](TestPuppetCharacter& p) { p.Restart(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPuppetCharacter& puppet = MakePuppet();
        Behaviour(puppet).SetState(Engine::EPuppetState::UNPINNED);
        Behaviour(puppet).onGetUpSupine.Invoke();
        // The interruption falls after the get-up has begun but before its animation plays, so the
        // end of that animation is what must not switch movement on again. In both interrupted
        // rows the puppet also stays loose.
        c.between(puppet);
        AnimatorOf(puppet).Play("GetUpSupine", 0, 0.0f);
        RunGetUp();
        EXPECT_EQ(Moving(puppet), c.moves);
        EXPECT_EQ(puppet.IsUnpinned(), !c.moves);
        GetWorld().Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(PuppetCharacterTest, DeathCollapsesThePuppetForGoodUntilAFullRestart)
{
    Write("Test/Target", R"({"type": "Template", "name": "Target"})");
    Engine::SceneObject& target = Instantiate("Test/Target");
    target.GetTransform().SetPosition(Engine::Vec3(4.0f, 0.0f, 0.0f));
    TestPuppetCharacter& puppet = MakePuppet(Engine::Vec3(0.0f, 0.0f, 2.0f));
    puppet.SetTargetPoint(&target);

    // One hit of 2 must be enough to kill; the assertion stops the test otherwise, since the rest
    // is about a dead puppet.
    puppet.AddDamage(2.0f);
    ASSERT_FALSE(puppet.IsAlive());
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_EQ(Behaviour(puppet).State(), Engine::EPuppetState::UNPINNED);
    EXPECT_FALSE(Behaviour(puppet).CanGetUp());
    EXPECT_FALSE(Moving(puppet));
    EXPECT_FALSE(puppet.GetAnimatorController()->IsActive());
    EXPECT_TRUE(puppet.IsUnpinned());

    // The body is knocked away; a full restart must bring it back to where it started.
    puppet.GetMoveTransform().SetPosition(Engine::Vec3(-3.0f, 0.0f, 7.0f));
    RunFrames(5);
    puppet.Restart(false);
    EXPECT_FALSE(puppet.IsAlive()) << "a partial restart leaves the dead down";
    EXPECT_EQ(Behaviour(puppet).State(), Engine::EPuppetState::UNPINNED);

    puppet.Restart(true);
    EXPECT_TRUE(puppet.IsAlive());
    EXPECT_FALSE(puppet.IsUnpinned());
    EXPECT_EQ(Behaviour(puppet).State(), Engine::EPuppetState::PUPPET);
    EXPECT_TRUE(Behaviour(puppet).CanGetUp());
    EXPECT_LT(glm::distance(puppet.GetMoveTransform().Position(), Engine::Vec3(0.0f, 0.0f, 2.0f)), 1e-4f)
        << "back at the start point";
    // Target (4, 0, 0) minus start (0, 0, 2) gives (4, 0, -2), about (0.894, 0, -0.447) at length
    // 1. A dot product above 0.999 allows the facing some 2.5 degrees of error, while the move
    // vector must match exactly and keeps its full length.
    const Engine::Vec3 facing = puppet.GetMoveController()->GetRotationTransform().Forward();
    EXPECT_GT(glm::dot(facing, glm::normalize(Engine::Vec3(4.0f, 0.0f, -2.0f))), 0.999f) << "facing its target";
    EXPECT_EQ(puppet.GetMoveController()->GetCurrentMoveVector(), Engine::Vec3(4.0f, 0.0f, -2.0f));
    // Neither restart may report a death: the count stays at 1, and the next fatal hit makes it 2.
    EXPECT_EQ(dead.size(), 1u);

    puppet.AddDamage(2.0f);
    EXPECT_EQ(dead.size(), 2u) << "a new life dies again";
}

TEST_F(PuppetCharacterTest, StateSwitchesMatterOnlyForALivingActiveCharacter)
{
    struct Case {
        const char* name;
        bool active;
        bool alive;
        bool looseBefore;
        Engine::EPuppetState state;
        bool looseAfter;
        bool movingAfter;
    };
    const Case cases[] = {
        {"standing, goes loose", true, true, false, Engine::EPuppetState::UNPINNED, true, false},
        {"loose, pinned again", true, true, true, Engine::EPuppetState::PUPPET, false, true},
        {"standing, pinned again (no change)", true, true, false, Engine::EPuppetState::PUPPET, false, true},
        {"inactive, goes loose: ignored", false, true, false, Engine::EPuppetState::UNPINNED, false, false},
        {"dead, pinned: ignored", true, false, true, Engine::EPuppetState::PUPPET, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPuppetCharacter& puppet = MakePuppet();
        // The balance is lost first, while the puppet is still alive and active; only then is it
        // killed or switched off.
        if (c.looseBefore) {
            Behaviour(puppet).onLoseBalance.Invoke();
        }
        if (!c.alive) {
            puppet.AddDamage(10.0f);
        }
        if (!c.active) {
            puppet.SetActive(false, false);
        }
        // Called directly and with no frame before the checks, so the state checker has no part in
        // the result. In the dead row PUPPET leaves the puppet loose and still; in the inactive
        // row UNPINNED leaves it standing.
        puppet.OnPuppetStateSwitch(c.state);
        EXPECT_EQ(puppet.IsUnpinned(), c.looseAfter);
        EXPECT_EQ(Moving(puppet), c.movingAfter);
        GetWorld().Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(PuppetCharacterTest, InitialisingDropsTheMastersAfterLateCallbacks)
{
    TestPuppetCharacter& puppet = MakePuppet();
    int lateCallbacks = 0;
    // MakePuppet has initialised the puppet once already, so it is the later Initialize calls that
    // must remove this listener. Had they kept it, the two frames below would raise the count.
    puppet.GetPuppetMaster()->onPostLateStep.Add([&lateCallbacks] { ++lateCallbacks; });
    puppet.Initialize();
    puppet.Initialize();
    RunFrames(2);
    EXPECT_EQ(lateCallbacks, 0);
}

TEST_F(PuppetCharacterTest, TheStateCheckerReportsEachChangeOnce)
{
    TestPuppetCharacter& puppet = MakePuppet();
    PuppetCharacterStateChecker& checker = *puppet.GetPuppetStateChecker();
    std::vector<Engine::EPuppetState> seen;
    checker.onStateSwitch.Add([&seen](Engine::EPuppetState state) { seen.push_back(state); });
    // Two quiet frames first: the state the puppet already has must not be reported as a change.
    RunFrames(2);
    EXPECT_TRUE(seen.empty());

    Behaviour(puppet).SetState(Engine::EPuppetState::UNPINNED);
    // Each state is held for three frames, so a checker that reported the state on every frame
    // would add more than the two entries expected.
    RunFrames(3);
    Behaviour(puppet).SetState(Engine::EPuppetState::PUPPET);
    RunFrames(3);
    EXPECT_EQ(seen, (std::vector<Engine::EPuppetState>{Engine::EPuppetState::UNPINNED, Engine::EPuppetState::PUPPET}));
    EXPECT_EQ(checker.CurrentState(), Engine::EPuppetState::PUPPET);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
