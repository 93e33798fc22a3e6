/*
 * Pins down when the puppet master's onPostLateStep callbacks run and how the list copes with
 * changes made while it is being walked. Each test builds a character, adds callbacks that write
 * to a shared log or a local variable, steps frames and compares the result. The callbacks capture
 * locals by reference, so frames are stepped only while those locals are in scope.
 */
#include "PuppetFixture.h"

namespace Quillmont::Engine {
namespace {

using Testing::PuppetCharacter;
using Testing::PuppetFixture;

class LateUpdateRecorder : public Component {
public:
    // Must be set before the first frame, because LateUpdate writes through it.
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late"); }
};

class PostLateCallbackTest : public PuppetFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(PostLateCallbackTest, CallbacksRunOncePerFrameAfterLateUpdateAndMayRemoveThemselves)
{
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    c.root->AddComponent<LateUpdateRecorder>().log = &log;
    EventToken once = 0;
    // The lambda reads the token by reference when the frame runs, by which time Add has returned
    // and filled it in.
    once = c.master->onPostLateStep.Add([&] {
        log.push_back("once");
        c.master->onPostLateStep.Remove(once);
    });
    c.master->onPostLateStep.Add([&] { log.push_back("every"); });
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "once", "every", "late", "every", "late", "every"}));

    log.clear();
    c.master->onPostLateStep.Clear();
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(PostLateCallbackTest, AddedCallbacksWaitForTheNextFrameAndClearingEndsThemForGood)
{
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    c.master->onPostLateStep.Add([&] {
        log.push_back("first");
        if (log.size() == 1) {
            c.master->onPostLateStep.Add([&] { log.push_back("added"); });
        }
    });
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));

    // An emptied log makes the first callback see size 1 again, so it registers a second "added"
    // in the coming frame. The Clear later in that frame drops this one too, and the second frame
    // logs nothing.
    log.clear();
    c.master->onPostLateStep.Add([&] {
        log.push_back("clearing");
        c.master->onPostLateStep.Clear();
    });
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added", "clearing"})) << "and clearing empties the list for good";
}

TEST_F(PostLateCallbackTest, CallbacksSeeTheFramesFinalRagdollPose)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    // Stays at -1 if the callback never runs, which the check for at least 0 catches.
    float worst = -1.0f;
    c.master->onPostLateStep.Add([&] {
        worst = 0.0f;
        for (const Muscle& muscle : c.master->Muscles()) {
            worst = std::max(worst, glm::length(muscle.target->GetTransform().Position() - muscle.rigidbody->GetTransform().Position()));
        }
    });
    c.behaviour->SetCanGetUp(false);
    c.behaviour->SetState(EPuppetState::UNPINNED);
    RunSeconds(0.5f);
    EXPECT_GE(worst, 0.0f);
    EXPECT_LT(worst, 1e-4f) << "the bones already show the falling muscles";
    EXPECT_LT(c.MusclePosition("Head").y, 1.5f) << "and they are falling";
}

TEST_F(PostLateCallbackTest, ADisabledPuppetRunsNoCallbacks)
{
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    int runs = 0;
    c.master->onPostLateStep.Add([&] { ++runs; });
    c.master->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(runs, 0);
    c.master->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace Quillmont::Engine
