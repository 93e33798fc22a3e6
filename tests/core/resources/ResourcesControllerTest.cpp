/*
 * Tests loading through ResourcesController: path clean-up, direct and asynchronous loads,
 * failures, and the release of unused assets. The fixture fills a scratch content folder with
 * small JSON assets of two kinds and opens an AssetStore over it. Asynchronous requests are
 * answered by callbacks in later frames, so those tests alternate between waiting for the workers
 * and running frames. The controller belongs to the active scene, and replacing that scene drops
 * its pending loads.
 */
#include "EngineFixture.h"
#include "LogCapture.h"
#include "ScratchContentFolder.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Template.h"
#include "engine/scene/World.h"


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Tools {

// Named (not in the anonymous namespace): they instantiate the loader's coroutine templates,
// whose frames must not have internal linkage when this file is compiled with others.
class LevelData : public Engine::Asset {
public:
    int index = 0;
    // Binds the "index" field of the JSON to the member, which lets a test tell one loaded level
    // from another.
    void Visit(Engine::Archive& archive) override { archive.Field("index", index); }
};

// A second kind without data, used to request an asset under the wrong type.
class OtherData : public Engine::Asset {};

namespace {

namespace fs = std::filesystem;

/// An engine, a store over a fresh content folder, and the two test kinds.
class ResourcesControllerTest : public Engine::Testing::EngineFixture {
protected:
    ResourcesControllerTest()
    {
        // Both kinds are registered and the files written before the store is opened and asked for
        // them.
        _assetTypes.Register<LevelData>();
        _assetTypes.Register<OtherData>();
        Write("Levels/Level 1", R"({"type": "LevelData", "index": 1})");
        Write("Levels/Level 2", R"({"type": "LevelData", "index": 2})");
        Write("Levels/Other", R"({"type": "OtherData"})");
        _store = std::make_unique<Engine::AssetStore>(_content.Root(), _components, _assetTypes);
    }
    ~ResourcesControllerTest() override
    {
        _store.reset();
    }

    void Write(const std::string& path, const std::string& text)
    {
        _content.Write(path, text);
    }
    /// One frame, after letting the parse workers finish (the virtual clock outruns them).
    void FinishFrame()
    {
        GetRuntime().GetWorkers().WaitIdle();
        RunFrames(1);
    }
    // Repeats the wait as well as the frame, because a load may need several rounds of worker and
    // main thread steps.
    void FinishFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            FinishFrame();
        }
    }

    // Direct access to the store, used to fill its cache or look into it without going through the
    // controller.
    Engine::AssetStore& Store() { return *_store; }

private:
    // The folder and the registries are declared before the store, so they outlive it.
    Engine::Testing::ScratchContentFolder _content{"pb_resources"};
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    std::unique_ptr<Engine::AssetStore> _store;
};

TEST(ResourcesControllerPathTest, RemoveExtensionCutsOnlyTheLastSegmentsExtension)
{
    struct Case {
        std::string path;
        std::string expected;
    };
    // Only a dot in the last segment counts, and only the last such dot: "Level.prefab.asset"
    // loses ".asset" alone, and the dot in the folder "Location.1" is left. A trailing dot with
    // nothing after it is not an extension and stays.
    const std::vector<Case> cases = {
        {"Levels/Level 1.asset", "Levels/Level 1"},
        {"Levels/Level 1", "Levels/Level 1"},
        {"Levels/Level.prefab.asset", "Levels/Level.prefab"},
        {"Locations/Location.1/Level", "Locations/Location.1/Level"},
        {"Levels/Level.", "Levels/Level."},
        {"Level.json", "Level"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcesController::RemoveExtension(c.path), c.expected) << c.path;
    }
}

TEST_F(ResourcesControllerTest, LoadAssetStripsTheExtensionAndIsAbsentForAMissingPathOrAnotherKind)
{
    ResourcesController& resources = ResourcesController::Instance();
    const std::shared_ptr<LevelData> level = resources.LoadAsset<LevelData>("Levels/Level 1.asset");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->index, 1);
    // Compares pointers. The path with the extension and the one without lead to the same cached
    // object.
    EXPECT_EQ(resources.LoadAsset<LevelData>("Levels/Level 1"), level) << "one path is one object";

    Engine::Testing::LogCapture log;
    EXPECT_EQ(resources.LoadAsset<LevelData>("Levels/Missing.asset"), nullptr);
    // The requested ".asset" was removed and the store's own ".json" added, so the message names
    // the file that was looked for.
    EXPECT_TRUE(log.Contains("Levels/Missing.json")) << "the error names the path";
    // The file exists and loads, but its kind does not match, so the result is null and not a
    // wrongly typed object.
    EXPECT_EQ(resources.LoadAsset<LevelData>("Levels/Other"), nullptr);
}

TEST_F(ResourcesControllerTest, AsyncLoadsCallBackOnceEachInALaterFrameWithTheirOwnAsset)
{
    ResourcesController& resources = ResourcesController::Instance();
    Store().Load<LevelData>("Levels/Level 2"); // cached: still not answered inside the call
    std::vector<int> arrived;
    int frameOfFirst = -1;
    int frame = 0;
    // Holds the frame counter by reference, so it sees the value the loop below has reached. A
    // missing asset is recorded as -1 and would fail the final comparison.
    const auto record = [&](std::shared_ptr<LevelData> asset) {
        arrived.push_back(asset ? asset->index : -1);
        if (frameOfFirst < 0) {
            frameOfFirst = frame;
        }
    };
    resources.LoadAssetAsync<LevelData>("Levels/Level 1.asset", record);
    resources.LoadAssetAsync<LevelData>("Levels/Level 2.asset", record);
    // A request without a callback is allowed. It also loads the same asset as the first request,
    // which must not add a call to that one.
    resources.LoadAssetAsync<LevelData>("Levels/Level 1", nullptr);
    EXPECT_TRUE(arrived.empty()) << "never inside the request";

    // Frame 0 stands for the time of the requests, so counting starts at 1. The limit of 10 makes
    // a lost callback fail the test instead of hanging it.
    for (frame = 1; frame <= 10 && arrived.size() < 2; ++frame) {
        FinishFrame();
    }
    // Runs on after both answers have come, so that a callback made twice would be noticed.
    FinishFrames(3);
    ASSERT_EQ(arrived.size(), 2u) << "each callback once";
    EXPECT_GE(frameOfFirst, 1);
    // Loads may finish in either order, so the results are sorted before they are compared.
    std::sort(arrived.begin(), arrived.end());
    EXPECT_EQ(arrived, (std::vector<int>{1, 2})) << "each request gets the asset it named, whatever the order";
}

TEST_F(ResourcesControllerTest, AMissingAsyncAssetIsLoggedWithItsPathAndCallsBackWithNone)
{
    Engine::Testing::LogCapture log;
    ResourcesController& resources = ResourcesController::Instance();
    int calls = 0;
    bool absent = false;
    resources.LoadAssetAsync<LevelData>("Levels/Missing.asset", [&](std::shared_ptr<LevelData> asset) {
        ++calls;
        absent = asset == nullptr;
    });
    resources.LoadAssetAsync<LevelData>("Levels/Other", [&](std::shared_ptr<LevelData> asset) {
        ++calls;
        absent = absent && asset == nullptr;
    });
    FinishFrames(6);
    // A failed load still answers, once per request, so a caller waiting for its callback is not
    // left hanging.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(absent) << "a missing file and an asset of another kind both answer none";
    EXPECT_TRUE(log.Contains("Levels/Missing.json: no such asset file"));
    // The controller logs the path after removing the extension, unlike the store's message, which
    // ends in ".json".
    EXPECT_TRUE(log.Contains("ResourcesController -> LoadAssetRoutine -> not found -> path = Levels/Missing"));
}

TEST_F(ResourcesControllerTest, ALoadWhoseSceneIsReplacedBeforeItEndsNeverCallsBack)
{
    Engine::World& world = GetWorld();
    Engine::Scene& first = world.CreateScene(1, "First");
    world.SetActiveScene(first);
    ResourcesController& resources = ResourcesController::Instance();
    // A reference that turns empty when the controller is destroyed, so it can be tested after the
    // scene is gone.
    const Engine::Ref<ResourcesController> firstController(resources);
    bool called = false;
    // No frame runs between this request and the unload, so the load is still pending when its
    // scene goes.
    resources.LoadAssetAsync<LevelData>("Levels/Level 1", [&](std::shared_ptr<LevelData>) { called = true; });

    // The replace: the next scene becomes active and the old one goes with its objects.
    Engine::Scene& second = world.CreateScene(2, "Second");
    // The new scene is made active before the old one is unloaded, so there is an active scene
    // throughout.
    world.SetActiveScene(second);
    world.UnloadScene(first);
    // As many frames as the second load below gets, and there they are enough for the callback to
    // arrive.
    FinishFrames(6);
    EXPECT_FALSE(called);
    EXPECT_FALSE(firstController) << "the controller was not kept across the load";

    ResourcesController& next = ResourcesController::Instance();
    EXPECT_NE(Engine::Ref<ResourcesController>(next), firstController) << "the new scene gets its own";
    // The same asset loads normally through the new controller, so the silence before came from
    // the scene change and not from the asset.
    next.LoadAssetAsync<LevelData>("Levels/Level 1", [&](std::shared_ptr<LevelData>) { called = true; });
    FinishFrames(6);
    EXPECT_TRUE(called);
}

TEST_F(ResourcesControllerTest, UnloadUnusedAssetsForgetsWhatNothingHolds)
{
    ResourcesController& resources = ResourcesController::Instance();
    std::shared_ptr<LevelData> held = resources.LoadAsset<LevelData>("Levels/Level 1");
    // The result is dropped at once, so nothing outside the store holds this asset.
    resources.LoadAsset<LevelData>("Levels/Level 2");
    resources.UnloadUnusedAssets();
    EXPECT_TRUE(Store().IsLoaded("Levels/Level 1"));
    EXPECT_FALSE(Store().IsLoaded("Levels/Level 2"));
}

} // namespace
} // namespace Quillmont::Tools
