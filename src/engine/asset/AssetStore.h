#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoad.h"
#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/asset/SliceBudget.h"
#include "engine/scene/Component.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class AssetTypeRegistry;
class ComponentRegistry;
class Runtime;

/// The content root and every asset loaded from it. An asset is addressed by its path without
/// extension, '/'-separated and case-sensitive ("Levels/Location_1/Level_03" is
/// `<root>/Levels/Location_1/Level_03.json`); absolute paths and ".." segments are refused, and
/// so is a file whose links lead out of the root, so no outside input reaches files beyond it.
/// A file that does not parse (broken bytes, a number beyond double range) is an error naming
/// the file and, where the reader got that far, the JSON pointer. One path is one shared, mutable object per
/// run while it stays loaded. Create it after the `Runtime` (it joins the player loop when
/// one exists) and destroy it before. Main thread only.
class AssetStore : private IPlayerLoopSystem {
public:
    /// `rootName` is how the root is named in errors (default: the root folder's own name,
    /// so errors read "content/Levels/L03.json: ..."). The registries must outlive the store.
    AssetStore(std::filesystem::path root, ComponentRegistry& components, AssetTypeRegistry& assetTypes,
        std::string rootName = {});
    ~AssetStore() override;
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    /// The store of the running game: the most recently created one that still exists.
    static AssetStore& Current();
    static bool HasCurrent() { return !Live().empty(); }
    /// The current one, or nullptr when there is none.
    static AssetStore* TryCurrent() { return Live().empty() ? nullptr : Live().back(); }

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] ComponentRegistry& Components() const { return _components; }
    [[nodiscard]] AssetTypeRegistry& AssetTypes() const { return _assetTypes; }

    /// Loads synchronously, or returns the cached object. Absent, with the error logged, when
    /// the path is refused, the file is missing or broken, or the asset is not a `T`.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        std::vector<ContentError> errors;
        std::shared_ptr<T> typed = CastOrError<T>(LoadAsset(path, &errors), path, errors);
        LogErrors(errors);
        return typed;
    }
    /// Loads synchronously; problems go to `errors` when given, else to the log. Field errors
    /// leave a usable asset with defaults; a refused path or a missing or broken file gives
    /// nullptr.
    std::shared_ptr<Asset> LoadAsset(std::string_view path, std::vector<ContentError>* errors = nullptr);

    /// Starts an asynchronous load: a worker reads and parses the file (and the files it
    /// names); the asset is made and `onComplete` called on the main thread, in a later
    /// frame, never inside this call. The main-thread part is spread over frames within the
    /// frame budget (see `SetFrameBudget`). Completion order between loads is not guaranteed.
    /// A missing or broken file or an asset of another kind completes with an absent asset and
    /// a logged error: a load always completes. Needs a running `Runtime` (without one it fails at once, logged).
    template <class T>
    std::shared_ptr<AssetLoad<T>> LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onComplete = {})
    {
        auto operation = std::make_shared<AssetLoad<T>>();
        StartAsync(operation, path, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
            UnqualifiedTypeName(typeid(T)),
            [callback = std::move(onComplete)](const std::shared_ptr<Asset>& asset) {
                if (callback) {
                    callback(std::dynamic_pointer_cast<T>(asset));
                }
            });
        return operation;
    }

    /// The cached asset at `path`, without loading; nullptr when not loaded.
    [[nodiscard]] std::shared_ptr<Asset> Find(std::string_view path) const;
    [[nodiscard]] bool IsLoaded(std::string_view path) const { return Find(path) != nullptr; }
    /// True while the asset at `path` is reading its own fields: a reference to it from one of
    /// the assets it names would be a cycle, which could never be unloaded.
    [[nodiscard]] bool IsBeingRead(std::string_view path) const;
    [[nodiscard]] std::size_t LoadedCount() const { return _cache.size(); }
    /// Forgets every asset nothing else holds (no `AssetRef`, binding, handle or other loaded
    /// asset); returns how many went. A later load of such a path makes a new object.
    std::size_t UnloadUnusedAssets();

    /// Why `path` is not an acceptable asset path, or empty when it is.
    [[nodiscard]] static std::string CheckPath(std::string_view path);
    /// The file of `path` (not checked).
    [[nodiscard]] std::filesystem::path FileOf(std::string_view path) const;
    /// The file of `path` as named in errors.
    [[nodiscard]] std::string FileNameOf(std::string_view path) const;

    /// Loads every JSON file under the root, instances every template and scene, held, in a
    /// scratch scene (no hook runs), then runs every loaded asset's `Validate`; returns every
    /// problem found (a key written twice in one object among them). `dataFiles` are paths of
    /// JSON files under the root that are not assets (read by other means) and are left out.
    /// Needs a current `World`.
    std::vector<ContentError> ValidateAll(const std::vector<std::string>& dataFiles = {});
    /// Loads `roots` (asset paths) and everything they lead to (the templates and assets they
    /// name, and the paths each asset's `Validate` follows), instances every template and scene
    /// among them held, runs each one's `Validate`, and returns every problem found. Needs a
    /// current `World`.
    std::vector<ContentError> ValidateReachable(const std::vector<std::string>& roots);
    /// `ValidateAll` over `root` with a store of its own (the content validator's entry point).
    static std::vector<ContentError> ValidateAll(const std::filesystem::path& root, ComponentRegistry& components,
        AssetTypeRegistry& assetTypes, const std::vector<std::string>& dataFiles = {});

    /// Logs each error as one line.
    static void LogErrors(const std::vector<ContentError>& errors);

    /// Default main-thread time per frame for asynchronous loads and instantiations together.
    static constexpr std::chrono::microseconds DefaultFrameBudget{500};
    /// Default budget units per frame in deterministic (repeatable headless) runs, where the
    /// clock must not decide how work is split.
    static constexpr std::int64_t DefaultDeterministicUnits = 512;
    /// Sets how much main-thread work per frame asynchronous loads and instantiations may
    /// take, together: `time` in normal runs, `deterministicUnits` budget units when the
    /// runtime is deterministic. Takes effect from the next frame.
    void SetFrameBudget(std::chrono::microseconds time, std::int64_t deterministicUnits);
    /// Runs `step` on the main thread once a frame, from the next frame on, with what is left
    /// of that frame's budget, until it returns true; `step` should stop soon after the budget
    /// says so. Work runs in the order it was added. Dropped, unfinished, when the store goes.
    /// Needs a running `Runtime` (without one `step` runs at once with no limit, until done).
    void RunOverFrames(std::function<bool(SliceBudget&)> step);
    /// Work added by `RunOverFrames` or asynchronous loads that has not finished yet.
    [[nodiscard]] std::size_t PendingSlicedWork() const { return _sliced.size(); }

private:
    struct Parsed;
    using ParsedMap = std::map<std::string, std::shared_ptr<const Parsed>, std::less<>>;
    struct Alive {};

    template <class T>
    std::shared_ptr<T> CastOrError(const std::shared_ptr<Asset>& asset, std::string_view path, std::vector<ContentError>& errors)
    {
        if (asset == nullptr) {
            return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) {
            errors.push_back(WrongKind(*asset, path, UnqualifiedTypeName(typeid(T))));
        }
        return typed;
    }
    ContentError WrongKind(const Asset& asset, std::string_view path, const std::string& wanted) const;
    struct AsyncJob;
    /// An asset whose reading an asynchronous load spreads over frames.
    struct UnfinishedRead {
        std::shared_ptr<Asset> asset;
        /// Where the rest of its problems go: the errors of the load that began it.
        std::shared_ptr<std::vector<ContentError>> errors;
        /// The parsed file, which the rest of the read still reads.
        std::shared_ptr<const Parsed> document;
    };
    struct SlicedWork {
        std::function<bool(SliceBudget&)> step;
        std::int64_t addedFrame = 0;
    };
    void StartAsync(std::shared_ptr<AssetLoadOperation> operation, std::string_view path,
        std::function<bool(const Asset&)> accepts, std::string wanted,
        std::function<void(const std::shared_ptr<Asset>&)> onComplete);
    static void Complete(const std::shared_ptr<AsyncJob>& job);
    /// Advances `job`; true when it has completed.
    bool AdvanceAsync(const std::shared_ptr<AsyncJob>& job);
    /// Continues the unfinished reads `job` began, within the frame budget; true when none
    /// is left.
    bool ContinueReads(AsyncJob& job);
    /// Finishes the spread reading of `path` now, when there is one (a synchronous load of an
    /// asset that an asynchronous load is still reading).
    void FinishUnfinishedRead(std::string_view path);
    [[nodiscard]] SliceBudget MakeFrameBudget() const;
    std::shared_ptr<Asset> Instance(const std::string& path, const std::shared_ptr<const Parsed>& parsed, std::vector<ContentError>& errors);
    /// Lets go of a finished read's document, off the main thread when there are workers.
    void ReleaseDocument(std::shared_ptr<const Parsed> document);
    /// Reads and parses `file` (under `root`); a file that is not there, or whose links lead
    /// out of `root`, or that does not parse gives the reason instead. Any thread.
    static std::shared_ptr<const Parsed> ReadFile(const std::filesystem::path& root, const std::filesystem::path& file,
        const std::string& fileName);
    static void Prefetch(const std::filesystem::path& root, const std::string& rootName, const Json& document,
        const std::vector<std::string>& skip, ParsedMap& into);
    void PollEvents() override;

    /// Every store that exists, oldest first.
    static std::vector<AssetStore*>& Live();

    std::filesystem::path _root;
    std::string _rootName;
    ComponentRegistry& _components;
    AssetTypeRegistry& _assetTypes;
    Runtime* _runtime = nullptr;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _cache;
    /// Paths whose fields are being read, innermost last.
    std::vector<std::string> _reading;
    /// Files a finished async load parsed ahead, offered to the loads its completion makes.
    const ParsedMap* _prefetched = nullptr;
    /// Async loads whose completion arrived in their request's frame; it goes out next frame.
    std::vector<std::shared_ptr<AsyncJob>> _nextFrame;
    /// Reads spread over frames, by path.
    std::map<std::string, UnfinishedRead, std::less<>> _unfinished;
    /// While an asynchronous load reads on the main thread: that load, so the templates its
    /// read loads are spread over frames too. Not owned.
    AsyncJob* _steppedJob = nullptr;
    std::vector<SlicedWork> _sliced;
    /// Asynchronous loads whose main-thread part is spread over frames.
    std::vector<std::shared_ptr<AsyncJob>> _steppingLoads;
    std::chrono::microseconds _frameBudgetTime = DefaultFrameBudget;
    std::int64_t _frameBudgetUnits = DefaultDeterministicUnits;
    /// What is left of this frame's budget; renewed at the start of each frame.
    SliceBudget _frameBudget = SliceBudget::Unlimited();
    std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

} // namespace Quillmont::Engine
