// Asynchronous loads on a free-running engine: the workers parse while the main thread goes
// on with its frames and makes, caches and hands out the assets.
#include "AssetFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quillmont::Engine {
namespace {

using Testing::AssetFixture;
using Testing::TestCatalog;
using Testing::TestConfig;

constexpr int Configs = 24;
constexpr int Catalogs = 8;

// The index wraps, so callers may pass a number past the pool: ConfigPath(27) gives "Pool/Config
// 3".
std::string ConfigPath(int index)
{
    return "Pool/Config " + std::to_string(index % Configs);
}
std::string CatalogPath(int index)
{
    return "Pool/Catalog " + std::to_string(index % Catalogs);
}

class AsyncLoadsInFlightTest : public AssetFixture {
protected:
    AsyncLoadsInFlightTest()
    {
        // Frames do not wait for the workers here, as in a windowed run.
        GetRuntime().SetDeterministic(false);
        // Each file's count equals its index, so a loaded object shows which file it was really
        // parsed from.
        for (int i = 0; i < Configs; ++i) {
            Write(ConfigPath(i), R"({"type": "TestConfig", "count": )" + std::to_string(i) + "}");
        }
        // Catalogs share configurations, so several workers parse the same files at once.
        for (int i = 0; i < Catalogs; ++i) {
            // The products wrap in ConfigPath. Catalog 7 names configurations 21, 12 (36 % 24) and
            // 3 (51 % 24), and catalog 1 has configuration 3 as its main one.
            const Json catalog = {{"type", "TestCatalog"}, {"main", ConfigPath(i * 3)},
                {"others", Json::array({ConfigPath(i * 5 + 1), ConfigPath(i * 7 + 2)})}, {"item", "Pool/Crate"}};
            Write(CatalogPath(i), catalog.dump());
        }
        Write("Pool/Crate", R"({"type": "Template", "components": [{"type": "Skin", "config": "Pool/Config 0"}],
            "children": [{"template": "Pool/Lid"}]})");
        Write("Pool/Lid", R"({"type": "Template", "components": [{"type": "Health", "health": 2}]})");
    }

    /// Runs frames, without waiting for the workers, until every operation is done.
    template <class Operations>
    void PumpUntilDone(const Operations& operations)
    {
        const auto allDone = [&] {
            return std::all_of(operations.begin(), operations.end(), [](const auto& operation) { return operation->IsDone(); });
        };
        // The frame cap turns a load that never finishes into a failed assertion instead of a
        // hang. Yielding lets the workers have the processor between frames.
        for (int frame = 0; frame < 100000 && !allDone(); ++frame) {
            RunFrames(1);
            std::this_thread::yield();
        }
        ASSERT_TRUE(allDone());
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AsyncLoadsInFlightTest, ManyLoadsInFlightWhileTheMainThreadRunsFramesEachCompleteOnceWithTheOneObjectOfTheirPath)
{
    struct Request {
        std::string path;
        std::shared_ptr<AssetLoadOperation> operation;
        int calls = 0;
        bool offMainThread = false;
    };
    // The callbacks keep a reference to their Request, so each one is allocated separately and
    // stays put when the vector grows.
    std::vector<std::unique_ptr<Request>> requests;
    std::vector<std::shared_ptr<AssetLoadOperation>> operations;
    const auto request = [&]<class T>(std::string path) {
        auto& made = *requests.emplace_back(std::make_unique<Request>());
        made.path = std::move(path);
        made.operation = store->LoadAsync<T>(made.path, [this, &made](std::shared_ptr<T>) {
            ++made.calls;
            // Once set, the flag stays set, so a later call on the main thread cannot hide an
            // earlier one on a worker.
            made.offMainThread = made.offMainThread || std::this_thread::get_id() != mainThread;
        });
        operations.push_back(made.operation);
    };
    // In 32 rounds each catalog path is asked for four times. 11 and 24 share no factor, so rounds
    // 0 to 23 reach all 24 configurations and rounds 24 to 31 repeat the first eight.
    for (int round = 0; round < 32; ++round) {
        request.operator()<TestCatalog>(CatalogPath(round));
        request.operator()<TestConfig>(ConfigPath(round * 11));
        // Configuration 5 was requested in round 7 (77 % 24 = 5), three frames before this.
        if (round == 10) {
            // A synchronous load of a file the workers may be parsing for a load in flight.
            EXPECT_EQ(store->Load<TestConfig>(ConfigPath(5))->count, 5);
        }
        RunFrames(1);
    }
    PumpUntilDone(operations);

    for (const auto& made : requests) {
        EXPECT_EQ(made->calls, 1) << made->path;
        EXPECT_FALSE(made->offMainThread) << made->path;
        ASSERT_NE(made->operation->GetAsset(), nullptr) << made->path;
        // Pointers are compared, not contents, so two equal copies made by repeated requests for
        // one path would fail.
        EXPECT_EQ(made->operation->GetAsset(), store->Find(made->path)) << made->path << ": one path, one object";
        if (const auto catalog = std::dynamic_pointer_cast<TestCatalog>(made->operation->GetAsset())) {
            EXPECT_EQ(catalog->main.Shared(), store->Find(catalog->main.Path())) << made->path;
            EXPECT_EQ(catalog->others.size(), 2u) << made->path;
            ASSERT_TRUE(catalog->item) << made->path;
        }
    }
    for (int i = 0; i < Configs; ++i) {
        if (const auto config = std::dynamic_pointer_cast<TestConfig>(store->Find(ConfigPath(i)))) {
            EXPECT_EQ(config->count, i);
        }
    }
    // A second completion might come in a later frame, so a few more run before the calls are
    // counted again.
    RunFrames(3);
    for (const auto& made : requests) {
        EXPECT_EQ(made->calls, 1) << made->path << " completed twice";
    }
}

TEST_F(AsyncLoadsInFlightTest, AStoreDestroyedWhileTheWorkersStillParseLeavesEveryLoadFinished)
{
    std::vector<std::shared_ptr<AssetLoad<TestCatalog>>> operations;
    // Sized up front and declared before the loads, because the callbacks write into it by
    // reference.
    std::vector<int> calls(16, 0);
    // Sixteen loads cover eight paths, so each path is asked for twice. Loads 9 to 15 start after
    // the single frame and get none of their own before the store goes.
    for (int i = 0; i < 16; ++i) {
        operations.push_back(store->LoadAsync<TestCatalog>(CatalogPath(i), [&calls, i](std::shared_ptr<TestCatalog>) { ++calls[static_cast<std::size_t>(i)]; }));
        if (i == 8) {
            RunFrames(1); // some may complete here, others are still being parsed
        }
    }
    // Taken right before the store is destroyed, with no frame between, so it splits the loads
    // exactly into those that completed and those that were cut off.
    std::vector<bool> doneBefore;
    for (const auto& operation : operations) {
        doneBefore.push_back(operation->IsDone());
    }
    store.reset();
    // The operations are held here and outlive the store. Those cut off must still report done,
    // but with no asset and no callback.
    PumpUntilDone(operations);
    for (std::size_t i = 0; i < operations.size(); ++i) {
        EXPECT_EQ(operations[i]->GetAsset() != nullptr, doneBefore[i]) << operations[i]->Path();
        EXPECT_EQ(calls[i], doneBefore[i] ? 1 : 0) << operations[i]->Path() << ": called back after its store went";
    }
}

} // namespace
} // namespace Quillmont::Engine
