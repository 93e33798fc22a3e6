// The escape at the end of a level: figures made from the scene's templates, sent off one by
// one with random pauses, each walking to its car point and reporting in.
#include "GameContentFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/hostages/HostageEscapeCharacterController.h"
#include "game/characters/hostages/HostageExitCharacterMoveController.h"
#include "game/characters/hostages/HostagesEscapeController.h"
#include "game/characters/hostages/LevelStageHostagesEscapeController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <optional>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Each test starts with one source of figures and one initialized escape. Arrivals and completion
// are recorded from the escape's events, while departures are found by polling in `RunEscape`.
class HostagesEscapeTest : public GameContentFixture {
protected:
    HostagesEscapeTest()
        : GameContentFixture("pb_hostages_escape_tests")
    {
        // The speed of 2 and the car four metres from the start give a walk of two seconds, which
        // the first test relies on. Changing either number means changing that expectation as
        // well.
        Write("Test/Figure", R"({"type": "Template", "name": "Figure", "layer": 5,
            "components": [
                {"type": "HostageEscapeCharacterController", "characterType": "HOSTAGE",
                 "moveController": "#HostageExitCharacterMoveController"},
                {"type": "HostageExitCharacterMoveController", "body": "#Rigidbody", "movingSpeed": 2},
                {"type": "Rigidbody", "useGravity": false, "constraints": "FREEZE_ROTATION"},
                {"type": "SphereCollider", "isTrigger": true, "radius": 0.3}]})");
        // Both kinds share one figure template. HOSTAGE_DEFAULT has no entry, which gives the
        // tests an id that produces no figure.
        Write("Test/Source", R"({"type": "Template", "name": "Source",
            "components": [{"type": "HostagesEscapeController",
                "charactersDictionary": {"HOSTAGE_WOMAN": "Test/Figure", "HOSTAGE_CHEF": "Test/Figure"}}]})");
        Write("Test/Escape", R"({"type": "Template", "name": "Escape",
            "components": [{"type": "LevelStageHostagesEscapeController", "rootItems": "Figures"}],
            "children": [{"name": "Figures"}, {"name": "Start", "position": [0, 0, 0]},
                         {"name": "Car", "position": [0, 0, 4]}, {"name": "OtherCar", "position": [3, 0, 0]}]})");
        // The source and the escape both exist, and a frame has run, before `Initialize` is called
        // below.
        Instantiate("Test/Source");
        Engine::SceneObject& root = Instantiate("Test/Escape");
        RunFrames(1);
        escape = root.GetComponent<LevelStageHostagesEscapeController>();
        // With a single start and a single car every draw has one possible result. The test about
        // drawing points adds a second car itself.
        starts = {root.Find("Start")};
        finishes = {root.Find("Car")};
        escape->Initialize();
        escape->onHostageComplete.Add([this] { ++arrivals; });
        // The time doubles as the stop signal for `RunEscape`, which runs only while it is empty.
        escape->onHostagesComplete.Add([this] { completedAt = GetTime().FrameTime(); });
    }

    /// Runs frames until every figure is switched on and has arrived, or `limit` seconds pass;
    /// records when each figure was first seen on.
    void RunEscape(double limit)
    {
        // The limit is measured in the engine's frame time, so an escape that never completes ends
        // the loop instead of hanging the test.
        const double end = GetTime().FrameTime() + limit;
        while (GetTime().FrameTime() < end && !completedAt) {
            RunFrames(1);
            const auto& figures = escape->GetCharactersControllers();
            for (std::size_t i = 0; i < figures.size(); ++i) {
                // Only the first sighting is stored, so the entry survives the figure being
                // switched off on arrival. A departure is noticed at the end of a frame, which
                // makes these times accurate to one frame.
                if (figures[i].Get() != nullptr && figures[i].Get()->IsActive() && !departures.contains(i)) {
                    departures[i] = GetTime().FrameTime();
                }
            }
        }
    }

    LevelStageHostagesEscapeController* escape = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> starts;
    std::vector<Engine::Ref<Engine::SceneObject>> finishes;
    int arrivals = 0;
    std::optional<double> completedAt;
    std::map<std::size_t, double> departures;
};

TEST_F(HostagesEscapeTest, FiguresLeaveOneByOneWithPausesInRangeAndTheLastArrivalCompletes)
{
    const double start = GetTime().FrameTime();
    // Four ids give three figures, since the second has no template. The repeated HOSTAGE_WOMAN
    // still gets a figure of its own.
    escape->CreateHostages({ECharacterId::HOSTAGE_WOMAN, ECharacterId::HOSTAGE_DEFAULT, ECharacterId::HOSTAGE_CHEF,
                               ECharacterId::HOSTAGE_WOMAN},
        starts, finishes);
    ASSERT_EQ(escape->GetCharactersControllers().size(), 3u) << "an id without a template is skipped";
    // Two separate switches are checked: `IsActive` belongs to the controller and `ActiveSelf` to
    // its scene object. A waiting figure has the first off and the second on; after arrival both
    // are off.
    for (const auto& figure : escape->GetCharactersControllers()) {
        EXPECT_FALSE(figure.Get()->IsActive()) << "made inactive";
        EXPECT_TRUE(figure.Get()->GetHostObject().ActiveSelf()) << "and visible";
        EXPECT_LT(glm::distance(figure.Get()->GetMoveTransform().Position(), Engine::Vec3(0.0f)), 1e-4f) << "at the start";
    }
    escape->PlayHostages();
    // No frame has run since the call, so the count already includes the figures still waiting for
    // their turn.
    EXPECT_EQ(escape->GetHostagesMoveCount(), 3);
    RunEscape(10.0);

    ASSERT_EQ(departures.size(), 3u);
    EXPECT_LE(departures[0] - start, 0.05) << "the first leaves on the next frame";
    // The pause is drawn between 0.25 and 0.5 seconds. The extra 0.03 on both sides covers
    // departures being seen only at frame ends.
    for (std::size_t i = 1; i < 3; ++i) {
        const double pause = departures[i] - departures[i - 1];
        EXPECT_GE(pause, 0.25 - 0.03) << i;
        EXPECT_LE(pause, 0.5 + 0.03) << i;
    }
    ASSERT_TRUE(completedAt.has_value());
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(escape->GetHostagesMoveCount(), 0);
    // Four metres at two metres a second after the last departure.
    EXPECT_NEAR(*completedAt - departures[2], 2.0, 0.15) << "completion follows the last arrival";
    for (const auto& figure : escape->GetCharactersControllers()) {
        EXPECT_FALSE(figure.Get()->IsActive());
        EXPECT_FALSE(figure.Get()->GetHostObject().ActiveSelf()) << "hidden on arrival";
    }
}

TEST_F(HostagesEscapeTest, NobodyToRescueCompletesAtOnce)
{
    // The only id has no template, so the list of figures stays empty. Completion must then come
    // from inside `PlayHostages`, as no frame runs before the check.
    escape->CreateHostages({ECharacterId::HOSTAGE_DEFAULT}, starts, finishes);
    escape->PlayHostages();
    EXPECT_TRUE(completedAt.has_value()) << "without figures there is nothing to wait for";
    EXPECT_EQ(arrivals, 0);
}

TEST_F(HostagesEscapeTest, FiguresDrawTheirPointsFromTheListsAndMayShareThem)
{
    Engine::SceneObject& other = *escape->Owner().Find("OtherCar");
    finishes.emplace_back(&other);
    // Twelve figures make it very likely that both cars come up: with independent, even draws all
    // twelve would share one car in 2 of 4096 runs.
    escape->CreateHostages(std::vector<ECharacterId>(12, ECharacterId::HOSTAGE_CHEF), starts, finishes);
    std::map<Engine::SceneObject*, int> targets;
    for (const auto& figure : escape->GetCharactersControllers()) {
        ++targets[figure.Get()->GetHostageCharacterMoveController()->GetTargetPoint()];
    }
    EXPECT_EQ(targets.size(), 2u) << "both cars are drawn among twelve figures";
    // The two counts add up to twelve only if no figure was given a target outside the list.
    EXPECT_EQ(targets[finishes[0].Get()] + targets[&other], 12);
}

TEST_F(HostagesEscapeTest, ARestartedFigureIsBackAtItsStartWithItsTarget)
{
    escape->CreateHostages({ECharacterId::HOSTAGE_WOMAN}, starts, finishes);
    HostageEscapeCharacterController& figure = *escape->GetCharactersControllers()[0].Get();
    // The figure is switched on directly rather than through `PlayHostages`, so no random pause
    // delays its walk.
    figure.SetActive(true, false);
    RunFrames(30);
    // At 2 metres a second, 0.3 metres takes 0.15 seconds. The check is fatal because a figure
    // still at its start would make the restart prove nothing.
    ASSERT_GT(figure.GetMoveTransform().Position().z, 0.3f) << "it walked towards the car";
    figure.Restart(true);
    // Read without running a frame, so `Restart` itself has to put the figure back.
    EXPECT_LT(glm::distance(figure.GetMoveTransform().Position(), Engine::Vec3(0.0f)), 1e-4f);
    EXPECT_EQ(figure.GetHostageCharacterMoveController()->GetTargetPoint(), finishes[0].Get());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
