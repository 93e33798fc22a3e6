/*
 * Drives an asset store against a scratch content folder and checks what loading, refusing,
 * unloading and validating leave behind. Every test starts from three configuration files written
 * by the fixture's constructor, adds files of its own, then loads either directly or through an
 * operation that needs frames to finish. Parsing for async loads happens on workers while
 * completion happens on the main thread, so the async tests let the workers go idle before they
 * run a frame. Failures are read from the error list of a load or an operation, or from the log,
 * in which case the LogCapture has to exist before the load starts.
 */
#include "AssetFixture.h"

#include "engine/asset/Instantiate.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"

#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Testing::AssetFixture;
using Testing::Describe;
using Testing::LogCapture;
using Testing::TestCatalog;
using Testing::TestConfig;

class AssetStoreTest : public AssetFixture {
protected:
    // The base constructor has already built the store by the time these files are written. That
    // order works because a file is read when its path is asked for, and the tests themselves go
    // on adding files later.
    AssetStoreTest()
    {
        // Fields left out keep their member defaults: Game has no title, so it stays "untitled",
        // and Other has no delay, so it stays 2.0.
        Write("Configs/Game", R"({"type": "TestConfig", "delay": 0.5, "count": 3, "kind": "BOSS"})");
        Write("Configs/Other", R"({"type": "TestConfig", "title": "other"})");
        // Game is named twice, as main and as others[1], so a test can compare both references
        // with a direct load.
        Write("Configs/Catalog", R"({"type": "TestCatalog", "main": "Configs/Game", "others": ["Configs/Other", "Configs/Game"]})");
    }

    /// Runs frames until `operation` is done, at most `limit`; returns how many ran. Frames on
    /// the virtual clock outrun the workers, so each frame first lets the parses finish.
    int RunUntilDone(const AssetLoadOperation& operation, int limit = 10)
    {
        // The result is 0 if the operation was already done. A result equal to `limit` does not
        // tell success from giving up, so callers check IsDone() afterwards.
        int frames = 0;
        while (!operation.IsDone() && frames < limit) {
            FinishFrame();
            ++frames;
        }
        return frames;
    }
    // Usable on its own where the number of frames matters or where something other than an
    // operation is being waited for, such as a routine.
    void FinishFrame()
    {
        GetRuntime().GetWorkers().WaitIdle();
        RunFrames(1);
    }
};

TEST_F(AssetStoreTest, OnePathIsOneSharedMutableObjectAlsoThroughReferences)
{
    auto game = store->Load<TestConfig>("Configs/Game");
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->delay, 0.5f);
    EXPECT_EQ(game->Path(), "Configs/Game");
    EXPECT_EQ(game->Name(), "Game");
    // The file says 3, so a 99 read back later can only come from this same object and not from a
    // second read of the file.
    game->count = 99;

    EXPECT_EQ(store->Load<TestConfig>("Configs/Game"), game);
    auto catalog = store->Load<TestCatalog>("Configs/Catalog");
    ASSERT_NE(catalog, nullptr);
    // Compares raw addresses: the reference resolved to the object loaded earlier, not to an equal
    // copy.
    EXPECT_EQ(catalog->main.Get(), game.get());
    ASSERT_EQ(catalog->others.size(), 2u);
    EXPECT_EQ(catalog->others[1].Get(), game.get());
    EXPECT_EQ(catalog->main->count, 99) << "the run-time write is seen through the reference";
}

TEST_F(AssetStoreTest, AMissingAssetIsAbsentAndLogged)
{
    LogCapture log;
    EXPECT_EQ(store->Load<TestConfig>("Configs/Nope"), nullptr);
    // Messages name a file from the root folder's own name and include the extension, so the path
    // Configs/Nope is reported as content/Configs/Nope.json.
    EXPECT_TRUE(log.Contains("content/Configs/Nope.json: no such asset file"));
}

TEST_F(AssetStoreTest, PathsThatWouldLeaveTheRootAreRefused)
{
    // A real file just outside the root, which a naive join would reach.
    std::ofstream(Base() / "secret.json") << R"({"type": "TestConfig", "title": "secret"})";
    // Some of these would end up inside the root if resolved: "./Configs/Game" and "Configs//Game"
    // lead to an existing file, and "Configs/Game/.." leads back to Configs. They are refused all
    // the same, so what counts is the form of the path and not just where it ends.
    // "Configs/../../secret" is the opposite case: it starts inside, climbs two levels and reaches
    // the file written above.
    for (const char* path : {"../secret", "Configs/../../secret", "/etc/passwd", "Configs\\Game", "", "Configs//Game",
             "./Configs/Game", "C:/secret", "Configs/Game/.."}) {
        LogCapture log;
        EXPECT_EQ(store->Load<TestConfig>(path), nullptr) << path;
        EXPECT_TRUE(log.Contains("refused")) << path;
        // CheckPath is static and gives the reason for a refusal as text, so a path can be judged
        // without a store or a file.
        EXPECT_FALSE(AssetStore::CheckPath(path).empty()) << path;
    }
    // Has to come before the loads below, which do put an asset in the store.
    EXPECT_EQ(store->LoadedCount(), 0u);

    Write("Levels/Level 1", R"({"type": "TestConfig"})");
    EXPECT_NE(store->Load<TestConfig>("Levels/Level 1"), nullptr) << "spaces are fine";
    // On a file system that ignores case, opening this path would find Game.json, so there the
    // expectation holds only if the spelling itself is compared.
    EXPECT_EQ(store->Load<TestConfig>("configs/game"), nullptr) << "paths are case-sensitive";
}

TEST_F(AssetStoreTest, LinksThatLeadOutOfTheRootAreRefusedAndLinksInsideItAreFollowed)
{
    std::ofstream(Base() / "secret.json") << R"({"type": "TestConfig", "title": "secret"})";
    const std::filesystem::path root = Base() / "content";
    // None of the paths loaded through these links contains "..", so a check of the path's text
    // lets them pass. Only following the link shows that FileOut and FolderOut/secret both end at
    // secret.json beside the root, while Alias ends at a file within it.
    std::filesystem::create_symlink(Base() / "secret.json", root / "Configs" / "FileOut.json");
    std::filesystem::create_directory_symlink(Base(), root / "FolderOut");
    std::filesystem::create_symlink(root / "Configs" / "Game.json", root / "Configs" / "Alias.json");

    for (const char* path : {"Configs/FileOut", "FolderOut/secret"}) {
        SCOPED_TRACE(path);
        std::vector<ContentError> errors;
        EXPECT_EQ(store->LoadAsset(path, &errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].reason, "the file leads out of the content root");

        // Opened after the synchronous load, so the message looked for below belongs to the async
        // one.
        LogCapture log;
        auto operation = store->LoadAsync<TestConfig>(path);
        RunUntilDone(*operation);
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->GetAsset(), nullptr);
        EXPECT_TRUE(log.Contains("the file leads out of the content root"));
    }
    // Named by another asset, which the worker parses ahead.
    Write("Configs/Leaky", R"({"type": "TestCatalog", "main": "Configs/FileOut"})");
    auto leaky = store->LoadAsync<TestCatalog>("Configs/Leaky");
    RunUntilDone(*leaky);
    // A reference that cannot be followed does not fail the asset that names it: the catalog
    // arrives and only `main` is absent.
    ASSERT_NE(leaky->GetAsset(), nullptr);
    EXPECT_FALSE(leaky->GetAsset()->main);

    auto alias = store->Load<TestConfig>("Configs/Alias");
    ASSERT_NE(alias, nullptr) << "a link that stays inside the root is followed";
    // 0.5 is the value in Game.json; the default would be 2.0, so this shows that the link's
    // target was really read.
    EXPECT_FLOAT_EQ(alias->delay, 0.5f);
}

TEST_F(AssetStoreTest, BrokenJsonNamesTheFileAndLoadsNothing)
{
    Write("Configs/Broken", R"({"type": "TestConfig", "delay": )");
    std::vector<ContentError> errors;
    EXPECT_EQ(store->LoadAsset("Configs/Broken", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The parts of an error are checked separately here. ToString(), used through Describe in
    // other tests, joins them as file, JSON pointer if there is one, and reason, parted by ": ".
    EXPECT_EQ(errors[0].file, "content/Configs/Broken.json");
    EXPECT_TRUE(errors[0].reason.starts_with("broken JSON: parse error at line 1")) << errors[0].reason;
    EXPECT_FALSE(store->IsLoaded("Configs/Broken"));
}

/// Bytes no JSON reader accepts whole, and the one line each must give.
struct BrokenBytes {
    const char* name;
    // A std::string and not a C string, because one case holds a NUL byte, which would end a C
    // string early and cut off the rest of the text.
    std::string text;
    const char* error; // the start of the line: file, pointer and what is wrong
};

std::vector<BrokenBytes> BrokenByteCases()
{
    // The pointer leads to the value being read when parsing failed. In the nested case that is
    // key a, key b, index 0, then the key "c~/"; JSON Pointer writes "~" as "~0" and "/" as "~1",
    // which gives /a/b/0/c~0~1. The NUL byte stands where the next key should begin, and the empty
    // file has no value at all, so those lines carry no pointer. 1e400 is well-formed JSON but
    // exceeds the largest double, about 1.8e308, and so counts as broken too.
    return {
        {"number beyond double range", R"({"type": "TestConfig", "delay": 1e400})",
            "content/Configs/Bad.json: /delay: broken JSON: number overflow parsing '1e400'"},
        {"negative number beyond double range", R"({"type": "TestConfig", "tint": [0, -1e400, 0]})",
            "content/Configs/Bad.json: /tint/1: broken JSON: number overflow parsing '-1e400'"},
        {"overflow deep in nested objects", R"({"type": "TestConfig", "a": {"b": [{"c~/": 1e999}]}})",
            "content/Configs/Bad.json: /a/b/0/c~0~1: broken JSON: number overflow parsing '1e999'"},
        {"cut short", R"({"type": "TestConfig", "delay": )", "content/Configs/Bad.json: /delay: broken JSON: parse error at line 1"},
        {"invalid UTF-8", std::string(R"({"type": "TestConfig", "title": ")") + "\xff\xfe" + R"("})",
            "content/Configs/Bad.json: /title: broken JSON: parse error at line 1"},
        {"a NUL byte", std::string(R"({"type": "TestConfig",)") + std::string(1, '\0') + "}",
            "content/Configs/Bad.json: broken JSON: parse error at line 1"},
        {"empty file", "", "content/Configs/Bad.json: broken JSON: parse error at line 1"},
    };
}

TEST_F(AssetStoreTest, BrokenBytesNameTheFileAndPointerAndLoadNothing)
{
    for (const BrokenBytes& c : BrokenByteCases()) {
        SCOPED_TRACE(c.name);
        Write("Configs/Bad", c.text);
        std::vector<ContentError> errors;
        EXPECT_EQ(store->LoadAsset("Configs/Bad", &errors), nullptr);
        const std::vector<std::string> lines = Describe(errors);
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(lines[0].starts_with(c.error)) << lines[0];
        // The loop relies on this: every case rewrites the same file, and a remembered result
        // would hide the next case's bytes.
        EXPECT_FALSE(store->IsLoaded("Configs/Bad"));
    }
}

TEST_F(AssetStoreTest, AnAsyncLoadOfBrokenBytesFinishesAsFailed)
{
    for (const BrokenBytes& c : BrokenByteCases()) {
        SCOPED_TRACE(c.name);
        Write("Configs/Bad", c.text);
        // Also as a file that another one names, which the worker parses ahead.
        Write("Configs/Holder", R"({"type": "TestCatalog", "main": "Configs/Bad"})");
        LogCapture log;
        bool called = false;
        // The callback runs for a failed load too, with a null asset, so a caller waiting on it is
        // not left hanging.
        auto direct = store->LoadAsync<TestConfig>("Configs/Bad", [&called](std::shared_ptr<TestConfig> asset) {
            called = true;
            EXPECT_EQ(asset, nullptr);
        });
        auto holder = store->LoadAsync<TestCatalog>("Configs/Holder");
        RunUntilDone(*direct);
        // Both operations advance in the same frames, so this returns at once if the holder
        // finished while `direct` was being waited for.
        RunUntilDone(*holder);
        ASSERT_TRUE(direct->IsDone());
        EXPECT_TRUE(called);
        EXPECT_EQ(direct->GetAsset(), nullptr);
        const std::vector<std::string> lines = Describe(direct->Errors());
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(lines[0].starts_with(c.error)) << lines[0];
        EXPECT_TRUE(log.Contains(c.error));

        ASSERT_TRUE(holder->IsDone());
        ASSERT_NE(holder->GetAsset(), nullptr);
        EXPECT_FALSE(holder->GetAsset()->main);
        const std::vector<std::string> holderLines = Describe(holder->Errors());
        // Searches instead of comparing the whole list, because the holder may report lines of its
        // own beside the one from the broken file.
        EXPECT_NE(std::find_if(holderLines.begin(), holderLines.end(), [&c](const std::string& line) { return line.starts_with(c.error); }),
            holderLines.end())
            << ::testing::PrintToString(holderLines);
        // An asset that is still held survives unloading, so the operations are let go first. If
        // Holder stayed loaded, the next case would be answered from the store without looking at
        // the new Bad file.
        direct.reset();
        holder.reset();
        store->UnloadUnusedAssets();
    }
}

TEST_F(AssetStoreTest, KindProblemsLoadNothing)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // Covers a missing kind, an unknown kind and a root that is not an object. The last concerns
    // the whole document, so its line has no pointer between file and reason.
    for (const Case& c : {Case{R"({"title": "no kind"})", "content/Configs/Bad.json: /type: every asset needs a \"type\" naming its kind"},
             Case{R"({"type": "Unheard"})", "content/Configs/Bad.json: /type: unknown asset type 'Unheard'"},
             Case{R"([1, 2])", "content/Configs/Bad.json: expected an object, got array"}}) {
        Write("Configs/Bad", c.text);
        std::vector<ContentError> errors;
        EXPECT_EQ(store->LoadAsset("Configs/Bad", &errors), nullptr);
        EXPECT_EQ(Describe(errors), std::vector<std::string>{c.error});
    }

    LogCapture log;
    // The file is valid and loads as its own kind; only the match with the requested kind fails.
    // That gives null here without spoiling the entry for a caller who asks for the right kind.
    EXPECT_EQ(store->Load<TestCatalog>("Configs/Game"), nullptr);
    EXPECT_TRUE(log.Contains("asset 'Configs/Game' is a TestConfig, not a TestCatalog"));
    EXPECT_NE(store->Load<TestConfig>("Configs/Game"), nullptr) << "the asset itself stays loaded";
}

TEST_F(AssetStoreTest, FieldProblemsLeaveAUsableAssetWithDefaults)
{
    Write("Configs/Typo", R"({"type": "TestConfig", "delay": "soon", "count": 4, "kind": "GIANT"})");
    LogCapture log;
    auto config = store->Load<TestConfig>("Configs/Typo");
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->delay, 2.0f);
    EXPECT_EQ(config->count, 4);
    // An unknown enum name leaves the field untouched, so the value is TestConfig's default SIMPLE
    // and not the enum's first entry NONE.
    EXPECT_EQ(config->kind, Testing::ETestKind::SIMPLE);
    EXPECT_TRUE(log.Contains("content/Configs/Typo.json: /delay: expected a number, got string"));
    EXPECT_TRUE(log.Contains("content/Configs/Typo.json: /kind: unknown ETestKind 'GIANT'"));
}

TEST_F(AssetStoreTest, AReferenceToAMissingAssetReadsAbsentAndNamesThePath)
{
    Write("Configs/Holes", R"({"type": "TestCatalog", "main": "Configs/Nope", "others": ["Configs/Other", "../secret"]})");
    std::vector<ContentError> errors;
    auto catalog = std::dynamic_pointer_cast<TestCatalog>(store->LoadAsset("Configs/Holes", &errors));
    ASSERT_NE(catalog, nullptr);
    EXPECT_FALSE(catalog->main);
    // An unresolved reference keeps its path, so whoever finds it absent can still tell what it
    // was meant to name.
    EXPECT_EQ(catalog->main.Path(), "Configs/Nope");
    // The refused entry keeps its slot in the list, so positions in `others` match those in the
    // file.
    EXPECT_TRUE(catalog->others[0]);
    EXPECT_FALSE(catalog->others[1]);
    // The comparison includes the order, which follows TestCatalog::Visit: `main` first, then
    // `others`.
    EXPECT_EQ(Describe(errors), (std::vector<std::string>{
        "content/Configs/Holes.json: /main: missing asset 'Configs/Nope'",
        "content/Configs/Holes.json: /others/1: asset path '../secret' refused: '..' would leave the content root"}));
}

TEST_F(AssetStoreTest, AnAsyncLoadCompletesInALaterFrameNeverInsideTheRequest)
{
    int calls = 0;
    std::shared_ptr<TestConfig> delivered;
    auto operation = store->LoadAsync<TestConfig>("Configs/Game", [&](std::shared_ptr<TestConfig> asset) {
        ++calls;
        delivered = std::move(asset);
    });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(calls, 0);

    // Even with the parse finished and the queue drained in the request's frame, it waits.
    GetRuntime().GetWorkers().WaitIdle();
    GetRuntime().GetMainThreadQueue().Drain();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(store->IsLoaded("Configs/Game")) << "the object is made on completion";

    // At least one frame must pass, since draining the queue by hand in the request's frame did
    // not complete the load.
    EXPECT_GE(RunUntilDone(*operation), 1);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(operation->GetAsset(), delivered);
    EXPECT_EQ(store->Load<TestConfig>("Configs/Game"), delivered);
    // Further frames must not deliver the asset a second time.
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetStoreTest, AnAsyncLoadOfACachedAssetStillWaitsForALaterFrame)
{
    auto cached = store->Load<TestConfig>("Configs/Game");
    bool called = false;
    auto operation = store->LoadAsync<TestConfig>("Configs/Game", [&](std::shared_ptr<TestConfig>) { called = true; });
    GetRuntime().GetMainThreadQueue().Drain();
    EXPECT_FALSE(called);
    // One plain frame is enough, without waiting for the workers, because a cached asset leaves
    // nothing to parse.
    RunFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(operation->GetAsset(), cached);
}

TEST_F(AssetStoreTest, AsyncFailuresCompleteAbsentAndLogged)
{
    LogCapture log;
    auto missing = store->LoadAsync<TestConfig>("Configs/Nope");
    auto wrongKind = store->LoadAsync<TestCatalog>("Configs/Game");
    auto refused = store->LoadAsync<TestConfig>("../secret");
    RunUntilDone(*missing);
    RunUntilDone(*wrongKind);
    RunUntilDone(*refused);
    // The operations have different template types, so they are cast to their common base to fit
    // in one list.
    for (const auto* operation : {static_cast<AssetLoadOperation*>(missing.get()), static_cast<AssetLoadOperation*>(wrongKind.get()),
             static_cast<AssetLoadOperation*>(refused.get())}) {
        EXPECT_TRUE(operation->IsDone()) << operation->Path();
        EXPECT_EQ(operation->GetAsset(), nullptr) << operation->Path();
        EXPECT_EQ(operation->Errors().size(), 1u) << operation->Path();
    }
    EXPECT_TRUE(log.Contains("content/Configs/Nope.json: no such asset file"));
    EXPECT_TRUE(log.Contains("is a TestConfig, not a TestCatalog"));
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(AssetStoreTest, AnAsyncTemplateArrivesWithWhatItNames)
{
    // Crate names Configs/Other through its component and Props/Lid through its child, one
    // dependency of each sort. Lid may be written afterwards because nothing is read before the
    // load.
    Write("Props/Crate", R"({"type": "Template", "components": [{"type": "Skin", "config": "Configs/Other"}],
        "children": [{"template": "Props/Lid"}]})");
    Write("Props/Lid", R"({"type": "Template", "components": [{"type": "Health", "health": 2}]})");
    auto operation = store->LoadAsync<Template>("Props/Crate");
    RunUntilDone(*operation);
    auto crate = operation->GetAsset();
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(store->IsLoaded("Props/Lid"));
    EXPECT_TRUE(store->IsLoaded("Configs/Other"));
    SceneObject* copy = Instantiate(*crate);
    EXPECT_EQ(copy->GetComponent<Testing::TestSkin>()->config->title, "other");
    // The child entry gives no name of its own; the object is found under "Lid", the last part of
    // its template path.
    EXPECT_EQ(copy->Find("Lid")->GetComponent<Testing::TestHealth>()->health, 2);
}

TEST_F(AssetStoreTest, ManyAsyncLoadsAllCompleteWhateverTheirOrder)
{
    std::vector<std::shared_ptr<AssetLoad<TestConfig>>> operations;
    std::vector<std::string> arrived;
    for (int i = 0; i < 8; ++i) {
        const std::string path = "Many/Config " + std::to_string(i);
        Write(path, R"({"type": "TestConfig", "count": )" + std::to_string(i) + "}");
        // `path` is captured by value because it ends with each turn of the loop, while the
        // callback runs frames later.
        operations.push_back(store->LoadAsync<TestConfig>(path, [&arrived, path](std::shared_ptr<TestConfig> asset) {
            arrived.push_back(asset ? path : "absent");
        }));
    }
    for (const auto& operation : operations) {
        RunUntilDone(*operation);
    }
    // Completions may arrive in any order, so they are sorted before checking. The single digits 0
    // to 7 sort the same as text and as numbers.
    std::sort(arrived.begin(), arrived.end());
    ASSERT_EQ(arrived.size(), 8u);
    EXPECT_EQ(arrived.front(), "Many/Config 0");
    for (int i = 0; i < 8; ++i) {
        // Each file holds its own index as count, so a result handed to the wrong operation would
        // show up here.
        EXPECT_EQ(operations[static_cast<std::size_t>(i)]->GetAsset()->count, i);
    }
}

class Waiter : public Component {
public:
    std::shared_ptr<AssetLoad<TestConfig>> operation;
    std::shared_ptr<TestConfig> seen;
    bool resumed = false;

    // The coroutine reaches `operation`, `resumed` and `seen` through `this`, so `operation` must
    // be set before the routine starts and the component must still exist when it resumes.
    Routine Wait()
    {
        co_await WaitFor(operation);
        resumed = true;
        seen = operation->GetAsset();
    }
};

TEST_F(AssetStoreTest, ARoutineCanWaitForAnAsyncLoad)
{
    auto& waiter = GetWorld().CreateObject("Waiter").AddComponent<Waiter>();
    waiter.operation = store->LoadAsync<TestConfig>("Configs/Game");
    StartRoutine(waiter, waiter.Wait());
    EXPECT_FALSE(waiter.resumed);
    // Polls the routine's own flag and not IsDone(), because what is tested is that the routine
    // resumes. The limit of 10 frames keeps a routine that never wakes from hanging the test.
    for (int i = 0; i < 10 && !waiter.resumed; ++i) {
        FinishFrame();
    }
    EXPECT_TRUE(waiter.resumed);
    EXPECT_NE(waiter.seen, nullptr);
}

TEST_F(AssetStoreTest, AnAsyncLoadOutlivingItsStoreFinishesEmpty)
{
    struct Case {
        const char* name;
        bool cached;           // nothing to read: the completion is queued at once
        bool drainedInRequest; // its completion already came up in the request's frame and was put off
    };
    // The three cases are the states a request can be in when its store goes away: still with the
    // workers, already drained once and put off, or waiting in the queue untouched.
    for (const Case& c : {Case{"parse in flight", false, false}, Case{"completion put off to the next frame", true, true},
             Case{"queued, not yet drained", true, false}}) {
        SCOPED_TRACE(c.name);
        // Holding the result keeps Game loaded, so the async request below finds it in the store.
        auto cached = c.cached ? store->Load<TestConfig>("Configs/Game") : nullptr;
        bool called = false;
        auto operation = store->LoadAsync<TestConfig>("Configs/Game", [&](std::shared_ptr<TestConfig>) { called = true; });
        if (c.drainedInRequest) {
            GetRuntime().GetMainThreadQueue().Drain();
        }
        store.reset();
        // Two frames leave room for a completion that is put off once before it takes effect.
        FinishFrame();
        FinishFrame();
        EXPECT_TRUE(operation->IsDone());
        // Holds in the cached cases too, where the object itself is still alive in `cached`: once
        // the store is gone, the operation finishes without an asset and without its callback.
        EXPECT_EQ(operation->GetAsset(), nullptr);
        EXPECT_FALSE(called);
        // The next case needs a working store again; it uses the same folder and registries, so
        // the constructor's files are still there.
        store = std::make_unique<AssetStore>(Base() / "content", components, assetTypes);
    }
}

TEST_F(AssetStoreTest, UnloadingKeepsEverythingStillHeld)
{
    // The result is dropped, so only the store keeps Other, which makes it the one asset the first
    // unload removes.
    store->Load<TestConfig>("Configs/Other");
    auto held = store->Load<TestConfig>("Configs/Game");
    Write("Configs/Only", R"({"type": "TestConfig"})");
    Write("Configs/Holder", R"({"type": "TestCatalog", "main": "Configs/Only"})");
    auto holder = store->Load<TestCatalog>("Configs/Holder");
    const int heldId = held->InstanceId();

    EXPECT_EQ(store->UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(store->IsLoaded("Configs/Other"));
    EXPECT_TRUE(store->IsLoaded("Configs/Game"));
    EXPECT_TRUE(store->IsLoaded("Configs/Holder"));
    EXPECT_TRUE(store->IsLoaded("Configs/Only")) << "held by another loaded asset";

    holder.reset();
    // Only becomes free once Holder is gone, so a single call has to follow the chain and count
    // both.
    EXPECT_EQ(store->UnloadUnusedAssets(), 2u) << "releasing the holder releases what it held";
    EXPECT_FALSE(store->IsLoaded("Configs/Only"));
    // The same instance id shows that this is the original object and not one read again from the
    // file.
    EXPECT_EQ(store->Load<TestConfig>("Configs/Game")->InstanceId(), heldId);
}

TEST_F(AssetStoreTest, ValidationReportsEveryProblemAndRunsNoGameCode)
{
    // A valid template that Odd names as its second child, so a reference that resolves stands
    // beside one that does not.
    CopyFixture("Enemy", "Enemies/Enemy");
    Write("Configs/Broken", "{ nope");
    Write("Configs/Typo", R"({"type": "TestConfig", "kind": "GIANT"})");
    // Holds three separate problems, an unknown component type, a target that names no object and
    // a missing child template. All three must be reported, so validation may not stop at the
    // first.
    Write("Props/Odd", R"({"type": "Template", "components": [{"type": "Nope"}, {"type": "Link", "target": "Gone"}],
        "children": [{"template": "Props/Missing"}, {"template": "Enemies/Enemy"}]})");
    const std::size_t scenes = GetWorld().SceneCount();

    const std::vector<std::string> errors = Describe(store->ValidateAll());
    const std::vector<std::string> expected{
        "content/Configs/Typo.json: /kind: unknown ETestKind 'GIANT'",
        "content/Props/Odd.json: /children/0/template: missing asset 'Props/Missing'",
        "content/Props/Odd.json: /components/0/type: unknown component type 'Nope'",
        "content/Props/Odd.json: /components/1/target: no object at 'Gone'"};
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line << "\nin " << ::testing::PrintToString(errors);
    }
    // Matched by its start only, since the parser's own wording follows.
    const bool brokenReported = std::any_of(errors.begin(), errors.end(),
        [](const std::string& line) { return line.starts_with("content/Configs/Broken.json: broken JSON"); });
    EXPECT_TRUE(brokenReported) << ::testing::PrintToString(errors);
    // Four exact lines plus the broken file make five. The total also proves that the valid files,
    // among them the constructor's three and Enemy, add no lines.
    EXPECT_EQ(errors.size(), expected.size() + 1) << ::testing::PrintToString(errors);
    // The hook log is shared by the whole process and cleared in the fixture's constructor, so an
    // entry here could only come from this test.
    EXPECT_TRUE(Testing::HookLog().empty()) << "validation builds copies held, so no hook runs";
    EXPECT_EQ(GetWorld().SceneCount(), scenes);
}

} // namespace
} // namespace Quillmont::Engine
