/*
 * Checks how the start-up controllers hold on to a FrameLoopController: Initialize subscribes them
 * to its events, Dispose takes them off again, and a load asked for after the dispatcher is gone
 * has no effect. The dispatcher belongs to the fixture's world, while the controllers are locals
 * of the test.
 */
#include "EngineFixture.h"

#include "app/startup/InitializeController.h"
#include "app/startup/LoadingController.h"
#include "core/frame/FrameLoopController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Quillmont::Project::Game {
namespace {

class SceneLoaderTest : public Engine::Testing::EngineFixture {
protected:
    Tools::FrameLoopController& MakeDispatcher()
    {
        return GetWorld().CreateObject("FrameLoop").AddComponent<Tools::FrameLoopController>();
    }
};

TEST_F(SceneLoaderTest, DisposingEndsTheDispatcherSubscriptionOfEitherController)
{
    Tools::FrameLoopController& dispatcher = MakeDispatcher();
    InitializeController initialize;
    LoadingController loading;
    initialize.Initialize(dispatcher);
    // Repeated on purpose: the handler counts below must still be one.
    initialize.Initialize(dispatcher);
    loading.Initialize(dispatcher);
    EXPECT_EQ(dispatcher.onLateStart.HandlerCount(), 1u) << "a second injection does not subscribe twice";
    EXPECT_EQ(dispatcher.onStart.HandlerCount(), 1u);
    initialize.Dispose();
    loading.Dispose();
    EXPECT_EQ(dispatcher.onLateStart.HandlerCount(), 0u);
    EXPECT_EQ(dispatcher.onStart.HandlerCount(), 0u);
}

TEST_F(SceneLoaderTest, ALoadAfterTheDispatcherIsDestroyedDoesNothing)
{
    Tools::FrameLoopController& dispatcher = MakeDispatcher();
    InitializeController initialize;
    initialize.Initialize(dispatcher);
    GetWorld().DestroyImmediate(dispatcher.Owner());
    bool called = false;
    // Both callbacks set the same flag, so neither may run, and the frames that follow would catch
    // a delayed call.
    initialize.LoadScene(1, [&] { called = true; }, [&] { called = true; });
    RunFrames(2);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Quillmont::Project::Game
