// Big loads and copies spread over frames within the store's frame budget, and the checks the
// content validator relies on (keys written twice, assets' own cross-file checks).
#include "AssetFixture.h"

#include "engine/asset/AssetValidation.h"
#include "engine/asset/Instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Testing::AssetFixture;
using Testing::Describe;
using Testing::HookLog;
using Testing::LogCapture;
using Testing::TestConfig;
using Testing::TestHealth;
using Testing::TestLink;
using Testing::TestSkin;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Small against the 80 component reads of the children in Levels/Big: at one unit each, 80 / 8
// makes 10 frames, so the work cannot fit into one.
constexpr std::int64_t UnitsPerFrame = 8;

class AssetSlicingTest : public AssetFixture {
protected:
    AssetSlicingTest()
    {
        // With no time allowance the unit count decides the size of a slice, so the frame counts
        // asserted below do not hang on the speed of the machine.
        store->SetFrameBudget(std::chrono::microseconds(0), UnitsPerFrame);
        Write("Configs/A", R"({"type": "TestConfig", "title": "a"})");
        Write("Configs/B", R"({"type": "TestConfig", "title": "b"})");
        Write("Props/Lid", R"({"type": "Template", "components": [{"type": "Skin", "config": "Configs/B"}]})");
        // 40 children, each naming a configuration, the next child and a nested template.
        Json children = Json::array();
        // Even items name Configs/A and odd ones Configs/B. Each target is the next sibling,
        // mostly one not yet read, and (39 + 1) % 40 = 0 wraps Item 39 back to Item 0. "#Health"
        // names no object and resolves to the root's Health, the one such component in the
        // template.
        for (int i = 0; i < 40; ++i) {
            children.push_back({{"name", "Item " + std::to_string(i)},
                {"components", Json::array({{{"type", "Skin"}, {"config", i % 2 == 0 ? "Configs/A" : "Configs/B"}},
                                   {{"type", "Link"}, {"target", "Item " + std::to_string((i + 1) % 40)}, {"health", "#Health"}}})},
                {"children", Json::array({{{"template", "Props/Lid"}, {"name", "Lid"}}})}});
        }
        const Json big = {{"type", "Template"}, {"name", "Big"}, {"components", Json::array({{{"type", "Health"}, {"health", 5}}})},
            {"children", children}};
        Write("Levels/Big", big.dump());
    }

    /// Runs frames until `operation` is done (at most `limit`); returns how many ran.
    int RunUntilDone(const IAsyncOperation& operation, int limit = 200)
    {
        int frames = 0;
        while (!operation.IsDone() && frames < limit) {
            // Background work has to finish before the frame runs; otherwise the number of frames
            // would vary with thread timing and could reach the limit. Reaching the limit is not
            // reported here, so callers check IsDone themselves.
            GetRuntime().GetWorkers().WaitIdle();
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AssetSlicingTest, ABigTemplateLoadedAsynchronouslyIsReadOverFramesAndEndsAsASynchronousLoad)
{
    bool called = false;
    auto operation = store->LoadAsync<Template>("Levels/Big", [&](std::shared_ptr<Template>) { called = true; });
    const int frames = RunUntilDone(*operation);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(called);
    EXPECT_GT(frames, 4) << "80 component reads at 8 units a frame";
    EXPECT_TRUE(operation->Errors().empty()) << ::testing::PrintToString(Describe(operation->Errors()));
    const std::shared_ptr<Template> big = operation->GetAsset();
    ASSERT_NE(big, nullptr);

    // A second store over the same folder has its own cache, so this load reads the files afresh
    // instead of returning the object that the first store holds.
    AssetStore other(Base() / "content", components, assetTypes);
    const auto whole = other.Load<Template>("Levels/Big");
    ASSERT_NE(whole, nullptr);
    auto paths = [](const Template& source) {
        std::vector<std::string> list;
        for (const auto& asset : source.Dependencies()) {
            list.push_back(asset->Path());
        }
        // Sorted because the comparison is about which assets are held, not the order in which the
        // two loads met them.
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(paths(*big), paths(*whole));
    // 40 items and 40 lids name these two configurations, yet each appears once. Props/Lid is not
    // listed itself, although the configuration it names is.
    EXPECT_EQ(paths(*big), (std::vector<std::string>{"Configs/A", "Configs/B"}));
    EXPECT_EQ(store->PendingSlicedWork(), 0u);
}

TEST_F(AssetSlicingTest, ASynchronousLoadDuringTheSpreadReadGetsTheWholeAssetAndTheLoadStillCompletes)
{
    auto operation = store->LoadAsync<Template>("Levels/Big");
    int frames = 0;
    // The store counts the asset as loaded from the moment the object exists, before its contents
    // are fully read. The loop stops in that window, which the two assertions after it confirm.
    while (!store->IsLoaded("Levels/Big") && frames++ < 50) {
        GetRuntime().GetWorkers().WaitIdle();
        RunFrames(1);
    }
    ASSERT_TRUE(store->IsLoaded("Levels/Big"));
    ASSERT_FALSE(operation->IsDone()) << "the read is still spread over frames";

    // Cannot hand out the half-read object, so the rest of the read has to be finished within this
    // call.
    const auto now = store->Load<Template>("Levels/Big");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Dependencies().size(), 2u);
    RunUntilDone(*operation);
    // The spread load must end with the very object that the synchronous call returned, not a
    // second one for the same path.
    EXPECT_EQ(operation->GetAsset(), now);
}

TEST_F(AssetSlicingTest, ALoadWhoseStoreGoesWhileItIsStillReadingFinishesEmpty)
{
    auto operation = store->LoadAsync<Template>("Levels/Big");
    // Stops as soon as the object exists but is still being read, so the store is destroyed with
    // sliced work outstanding.
    for (int frames = 0; !store->IsLoaded("Levels/Big") && frames < 50; ++frames) {
        GetRuntime().GetWorkers().WaitIdle();
        RunFrames(1);
    }
    ASSERT_FALSE(operation->IsDone());
    store.reset();
    // No frame runs after the reset, so destroying the store must itself complete the operation;
    // anyone waiting on it would otherwise wait for good.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetAsset(), nullptr);
}

TEST_F(AssetSlicingTest, ACopyMadeOverFramesWaitsForItsLastSliceToWakeAndMatchesAnImmediateCopy)
{
    const auto big = store->Load<Template>("Levels/Big");
    ASSERT_NE(big, nullptr);
    SceneObject& parent = GetWorld().CreateObject("Parent");
    int calls = 0;
    SceneObject* delivered = nullptr;
    auto operation = InstantiateAsync(big, &parent, [&](SceneObject* root) {
        ++calls;
        delivered = root;
    });
    EXPECT_FALSE(operation->IsDone()) << "never inside the call";
    int frames = 0;
    while (!operation->IsDone() && frames < 100) {
        RunFrames(1);
        ++frames;
        // Checked just for unfinished frames, because the hooks run in the same frame that
        // completes the operation.
        if (!operation->IsDone()) {
            EXPECT_TRUE(HookLog().empty()) << "no hook before the last slice, frame " << frames;
        }
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_GT(frames, 5);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(operation->GetRoot(), delivered);
    EXPECT_EQ(delivered->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FALSE(HookLog().empty());

    // Made after the log has been checked, since the hooks of this copy would fill the log too. It
    // is built within one call and serves as the reference for the sliced copy.
    SceneObject* immediate = Instantiate(*big);
    ASSERT_EQ(delivered->ChildCount(), immediate->ChildCount());
    for (std::size_t i = 0; i < immediate->ChildCount(); ++i) {
        SceneObject& a = delivered->GetChild(i);
        SceneObject& b = immediate->GetChild(i);
        ASSERT_EQ(a.Name(), b.Name());
        const auto* link = a.GetComponent<TestLink>();
        ASSERT_NE(link, nullptr);
        ASSERT_NE(link->target.Get(), nullptr);
        EXPECT_EQ(link->target->Name(), b.GetComponent<TestLink>()->target->Name());
        // Names alone would also match if a reference led into the template or another copy; the
        // parent shows that the target is a sibling in this copy.
        EXPECT_EQ(link->target->GetTransform().Parent(), &delivered->GetTransform()) << "references point into this copy";
        EXPECT_TRUE(link->targetSetAtAwake);
        // 5 is the root's health in the JSON. A reference not yet resolved would have left -1, and
        // a health not yet read would have shown the default 1.
        EXPECT_EQ(link->healthAtAwake, 5);
        // Holds for even items too, whose own skin names Configs/A, because the lid takes its
        // configuration from Props/Lid.
        EXPECT_EQ(a.Find("Lid")->GetComponent<TestSkin>()->config->title, "b");
    }
}

TEST_F(AssetSlicingTest, ACopyWhoseParentGoesBeforeItIsFinishedIsDroppedAndSaysWhy)
{
    const auto big = store->Load<Template>("Levels/Big");
    SceneObject& parent = GetWorld().CreateObject("Parent");
    bool called = false;
    auto operation = InstantiateAsync(big, &parent, [&](SceneObject* root) {
        called = true;
        EXPECT_EQ(root, nullptr);
    });
    // Two frames begin the copy but cannot finish it, as the test above needs more than 5 for the
    // same template.
    RunFrames(2);
    ASSERT_FALSE(operation->IsDone());
    const LogCapture log;
    GetWorld().Destroy(parent);
    RunUntilDone(*operation);
    // The callback still runs, with a null root, so a caller is told about a dropped copy as well
    // as a finished one.
    EXPECT_TRUE(called);
    EXPECT_EQ(operation->GetRoot(), nullptr);
    EXPECT_TRUE(log.Contains("the parent was destroyed before the copy was finished"));
    EXPECT_TRUE(HookLog().empty());
    // The parent was a root object and has been destroyed, so a count of 0 shows that neither it
    // nor any partial copy is left in the scene.
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), 0u) << "the half-built copy went too";
}

TEST_F(AssetSlicingTest, ASceneIsNotCopiedAsAnObject)
{
    Write("Scenes/One", R"({"type": "Scene", "objects": [{"name": "A"}]})");
    const LogCapture log;
    // A scene file loads as a Template, so the load succeeds and the refusal comes from the copy,
    // as an error on the returned operation.
    auto operation = InstantiateAsync(store->Load<Template>("Scenes/One"));
    RunUntilDone(*operation);
    EXPECT_EQ(operation->GetRoot(), nullptr);
    EXPECT_THAT(Describe(operation->Errors()), ElementsAre("content/Scenes/One.json: a scene cannot be instantiated as an object"));
}

TEST_F(AssetSlicingTest, AKeyWrittenTwiceInOneObjectIsReportedAtItsPointer)
{
    // The second "count" comes after "nested", so the inner duplicate is reported first. In
    // /nested/1/b the 1 is the array index of the second element.
    Write("Configs/Twice", R"({"type": "TestConfig", "count": 1, "nested": [{"a": 1}, {"b": 1, "b": 2}], "count": 2})");
    std::vector<ContentError> errors;
    const auto config = std::dynamic_pointer_cast<TestConfig>(store->LoadAsset("Configs/Twice", &errors));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 2);
    EXPECT_THAT(Describe(errors), ElementsAre("content/Configs/Twice.json: /nested/1/b: duplicate key 'b': only its last value is used",
                                      "content/Configs/Twice.json: /count: duplicate key 'count': only its last value is used"));
}

/// An asset whose cross-file check wants a configuration at the path it names.
class TestPointer : public Asset {
public:
    std::string target;
    void Visit(Archive& archive) override { archive.Field("target", target); }
    // The first argument is the JSON pointer that the report names as the place of the problem.
    void Validate(AssetValidation& validation) const override { validation.RequireAsset<TestConfig>("/target", target); }
};

TEST_F(AssetSlicingTest, ValidationRunsEachAssetsOwnChecksAndLeavesDataFilesAlone)
{
    assetTypes.Register<TestPointer>("TestPointer");
    Write("Pointers/Good", R"({"type": "TestPointer", "target": "Configs/A"})");
    Write("Pointers/Missing", R"({"type": "TestPointer", "target": "Configs/Nope"})");
    Write("Pointers/WrongKind", R"({"type": "TestPointer", "target": "Props/Lid"})");
    // Has no "type", which would be an error in an asset; naming the path in the call to
    // ValidateAll is what exempts it.
    Write("Tables/Plain", R"({"rows": [1, 2]})");
    // The order of the reports is left open but the set must match exactly, so Pointers/Good and
    // the files from the constructor must yield nothing.
    EXPECT_THAT(Describe(store->ValidateAll({"Tables/Plain"})),
        ::testing::UnorderedElementsAre("content/Pointers/Missing.json: /target: missing asset 'Configs/Nope'",
            "content/Pointers/WrongKind.json: /target: asset 'Props/Lid' is a Template, not a TestConfig"));
}

} // namespace
} // namespace Quillmont::Engine
