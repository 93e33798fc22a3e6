#include "engine/asset/AssetStore.h"

#include "engine/asset/AssetStoreInternal.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>

// Asynchronous loads and the main-thread work spread over frames within the frame budget.

namespace Quillmont::Engine {

void AssetStore::Prefetch(const std::filesystem::path& root, const std::string& rootName, const Json& document,
    const std::vector<std::string>& skip, ParsedMap& into)
{
    // Any string that names an asset file is parsed here, off the main thread, so that the
    // completion finds the assets a file refers to ready. A string that merely looks like a
    // path costs one failed lookup.
    std::vector<const Json*> pending{&document};
    while (!pending.empty()) {
        const Json* node = pending.back();
        pending.pop_back();
        if (node->is_structured()) {
            for (const Json& child : *node) {
                pending.push_back(&child);
            }
            continue;
        }
        if (!node->is_string()) {
            continue;
        }
        const auto& text = node->get_ref<const std::string&>();
        if (text.empty() || text.size() > 256 || text.find('#') != std::string::npos || into.contains(text)
            || std::binary_search(skip.begin(), skip.end(), text) || !CheckPath(text).empty()) {
            continue;
        }
        const std::filesystem::path file = root / (text + ".json");
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored)) {
            continue;
        }
        std::shared_ptr<const Parsed> parsed = ReadFile(root, file, rootName + "/" + text + ".json");
        into.emplace(text, parsed);
        if (!parsed->error) {
            pending.push_back(&parsed->document);
        }
    }
}

void AssetStore::StartAsync(std::shared_ptr<AssetLoadOperation> operation, std::string_view path,
    std::function<bool(const Asset&)> accepts, std::string wanted,
    std::function<void(const std::shared_ptr<Asset>&)> onComplete)
{
    assert(_runtime != nullptr && "Asynchronous loads need a running Runtime");
    if (_runtime == nullptr) {
        operation->_path = std::string(path);
        operation->_errors.push_back({_rootName, "", "cannot load '" + std::string(path) + "' asynchronously without a running engine"});
        operation->_done = true;
        LogErrors(operation->_errors);
        return;
    }
    auto job = std::make_shared<AsyncJob>();
    job->operation = std::move(operation);
    job->operation->_path = std::string(path);
    job->path = std::string(path);
    job->accepts = std::move(accepts);
    job->wanted = std::move(wanted);
    job->onComplete = std::move(onComplete);
    job->requestFrame = _runtime->GetTime().FrameCount();
    job->alive = _alive;
    job->store = this;

    MainThreadQueue& queue = _runtime->GetMainThreadQueue();
    if (!CheckPath(path).empty() || _cache.contains(path)) {
        // Nothing to read; still completes through the queue, in a later frame.
        job->operation->_parsed = true;
        queue.Post([job] { Complete(job); });
        return;
    }
    std::vector<std::string> skip;
    skip.reserve(_cache.size());
    for (const auto& [cachedPath, asset] : _cache) {
        skip.push_back(cachedPath); // the map is sorted, so the list is too
    }
    const std::filesystem::path file = FileOf(path);
    const std::string fileName = FileNameOf(path);
    _runtime->GetWorkers().Submit([job, &queue, file, fileName, root = _root, rootName = _rootName, skip = std::move(skip)]() mutable {
        try {
            std::shared_ptr<const Parsed> parsed = ReadFile(root, file, fileName);
            job->parsed.emplace(job->path, parsed);
            if (!parsed->error) {
                Prefetch(root, rootName, parsed->document, skip, job->parsed);
            }
        } catch (const std::exception& e) {
            // Whatever went wrong, the load still completes, as failed, so nothing waits
            // for it forever.
            auto failed = std::make_shared<Parsed>();
            failed->error = ContentError{fileName, "", std::string("cannot read the file: ") + e.what()};
            job->parsed.insert_or_assign(job->path, std::move(failed));
        }
        job->operation->_parsed = true;
        // The worker keeps no hold on the load: it must end on the main thread, where the
        // assets it holds may be freed.
        queue.Post([job = std::move(job)] { Complete(job); });
    });
}

void AssetStore::Complete(const std::shared_ptr<AsyncJob>& job)
{
    const ProfileScope profile(EProfileSection::ASSET_LOADS);
    const auto alive = job->alive.lock();
    if (alive == nullptr) {
        job->operation->_done = true;
        return;
    }
    AssetStore& store = *job->store;
    // A request made earlier in this very frame (or from this drain) must not complete in
    // it: the caller may still be setting up around the handle.
    if (store._runtime->GetTime().FrameCount() <= job->requestFrame) {
        store._nextFrame.push_back(job);
        return;
    }
    if (!store.AdvanceAsync(job)) {
        // The rest goes on in the next frames, within their budgets.
        store._steppingLoads.push_back(job);
        store._sliced.push_back({[&store, job](SliceBudget&) {
            if (!store.AdvanceAsync(job)) {
                return false;
            }
            std::erase(store._steppingLoads, job);
            return true;
        }, -1});
    }
}

bool AssetStore::AdvanceAsync(const std::shared_ptr<AsyncJob>& jobHandle)
{
    AsyncJob& job = *jobHandle;
    std::vector<ContentError>& errors = *job.errors;
    if (!job.started) {
        job.started = true;
        if (const std::string refused = CheckPath(job.path); !refused.empty()) {
            errors.push_back({_rootName, "", "asset path '" + job.path + "' refused: " + refused});
        } else if (auto cached = Find(job.path)) {
            job.asset = std::move(cached);
        } else if (const auto it = job.parsed.find(job.path); it != job.parsed.end()) {
            if (it->second->error) {
                errors.push_back(*it->second->error);
            } else {
                const ParsedMap* savedPrefetched = _prefetched;
                AsyncJob* savedJob = _steppedJob;
                _prefetched = &job.parsed;
                _steppedJob = &job;
                job.asset = Instance(job.path, it->second, errors);
                _steppedJob = savedJob;
                _prefetched = savedPrefetched;
                // An unfinished read keeps its document; this load needs it no more.
                ReleaseDocument(std::move(it->second));
                job.parsed.erase(it);
            }
        }
    }
    if (!ContinueReads(job)) {
        return false;
    }
    // An asset another load is still reading completes once that reading is done.
    if (job.asset != nullptr && _unfinished.contains(job.path)) {
        return false;
    }

    std::shared_ptr<Asset> asset = std::move(job.asset);
    if (asset != nullptr && !job.accepts(*asset)) {
        errors.push_back(WrongKind(*asset, job.path, job.wanted));
        asset.reset();
    }
    for (auto& [path, document] : job.parsed) {
        ReleaseDocument(std::move(document));
    }
    job.parsed.clear();
    LogErrors(errors);
    job.operation->_asset = asset;
    job.operation->_errors = std::move(errors);
    job.operation->_done = true;
    if (job.onComplete) {
        try {
            job.onComplete(asset);
        } catch (const std::exception& e) {
            spdlog::error("Completion of the load of '{}' threw: {}", job.path, e.what());
        }
    }
    return true;
}

bool AssetStore::ContinueReads(AsyncJob& job)
{
    // Reads begun while these continue (templates a component names) join the list.
    std::size_t next = 0;
    bool progressed = false;
    while (next < job.unfinished.size()) {
        const std::string path = job.unfinished[next];
        const auto it = _unfinished.find(path);
        if (it == _unfinished.end()) {
            job.unfinished.erase(job.unfinished.begin() + static_cast<std::ptrdiff_t>(next));
            continue; // a synchronous load finished it
        }
        if (progressed && _frameBudget.IsExhausted()) {
            return false;
        }
        progressed = true;
        std::shared_ptr<Asset> asset = it->second.asset;
        std::shared_ptr<std::vector<ContentError>> sink = it->second.errors;
        const ParsedMap* savedPrefetched = _prefetched;
        AsyncJob* savedJob = _steppedJob;
        _prefetched = &job.parsed;
        _steppedJob = &job;
        _reading.push_back(path);
        bool done = true;
        try {
            done = asset->ContinueRead(_frameBudget, *sink);
        } catch (const std::exception& e) {
            sink->push_back({asset->FileName(), "", std::string("reading the asset threw: ") + e.what()});
        }
        _reading.pop_back();
        _steppedJob = savedJob;
        _prefetched = savedPrefetched;
        if (!done) {
            return false;
        }
        ReleaseDocument(std::move(it->second.document));
        _unfinished.erase(it);
        job.unfinished.erase(job.unfinished.begin() + static_cast<std::ptrdiff_t>(next));
    }
    return true;
}

void AssetStore::FinishUnfinishedRead(std::string_view path)
{
    const auto it = _unfinished.find(path);
    if (it == _unfinished.end() || IsBeingRead(path)) {
        return;
    }
    UnfinishedRead read = it->second;
    const std::string key = it->first;
    // Finished here without a limit; what else this loads is read whole, as any synchronous
    // load would.
    AsyncJob* savedJob = _steppedJob;
    _steppedJob = nullptr;
    _reading.push_back(key);
    SliceBudget unlimited = SliceBudget::Unlimited();
    try {
        while (!read.asset->ContinueRead(unlimited, *read.errors)) {
        }
    } catch (const std::exception& e) {
        read.errors->push_back({read.asset->FileName(), "", std::string("reading the asset threw: ") + e.what()});
    }
    _reading.pop_back();
    _steppedJob = savedJob;
    _unfinished.erase(key);
}

void AssetStore::ReleaseDocument(std::shared_ptr<const Parsed> document)
{
    // Freeing a big parsed file takes as long as a good part of reading it.
    if (document != nullptr && document.use_count() == 1 && _runtime != nullptr) {
        _runtime->GetWorkers().Submit([held = std::move(document)] {});
    }
}

SliceBudget AssetStore::MakeFrameBudget() const
{
    if (_runtime != nullptr && _runtime->IsDeterministic()) {
        return SliceBudget(std::chrono::microseconds(0), _frameBudgetUnits);
    }
    return SliceBudget(_frameBudgetTime, std::numeric_limits<std::int64_t>::max());
}

void AssetStore::SetFrameBudget(std::chrono::microseconds time, std::int64_t deterministicUnits)
{
    _frameBudgetTime = time;
    _frameBudgetUnits = std::max<std::int64_t>(deterministicUnits, 1);
}

void AssetStore::RunOverFrames(std::function<bool(SliceBudget&)> step)
{
    if (!step) {
        return;
    }
    if (_runtime == nullptr) {
        SliceBudget unlimited = SliceBudget::Unlimited();
        while (!step(unlimited)) {
        }
        return;
    }
    _sliced.push_back({std::move(step), _runtime->GetTime().FrameCount()});
}

void AssetStore::PollEvents()
{
    const ProfileScope profile(EProfileSection::ASSET_LOADS);
    _frameBudget = MakeFrameBudget();
    if (!_nextFrame.empty()) {
        std::vector<std::shared_ptr<AsyncJob>> due;
        due.swap(_nextFrame);
        for (auto& job : due) {
            _runtime->GetMainThreadQueue().Post([job = std::move(job)] { Complete(job); });
        }
    }
    // Sliced work in the order it was added; what a step adds waits for the next frame.
    const std::int64_t frame = _runtime->GetTime().FrameCount();
    const std::size_t count = _sliced.size();
    std::size_t index = 0;
    std::size_t ran = 0;
    while (index < std::min(count, _sliced.size())) {
        if (_sliced[index].addedFrame >= frame) {
            ++index;
            continue;
        }
        if (ran > 0 && _frameBudget.IsExhausted()) {
            break;
        }
        ++ran;
        // The step may add work (and so move the list); run a copy of it.
        std::function<bool(SliceBudget&)> step = _sliced[index].step;
        if (step(_frameBudget)) {
            _sliced.erase(_sliced.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

} // namespace Quillmont::Engine
