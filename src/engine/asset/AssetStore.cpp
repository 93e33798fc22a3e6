#include "engine/asset/AssetStore.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <fstream>
#include <sstream>

namespace Quillmont::Engine {

std::vector<AssetStore*>& AssetStore::Live()
{
    static std::vector<AssetStore*> live;
    return live;
}

/// One file read and parsed (possibly on a worker): the document, or why there is none.
struct AssetStore::Parsed {
    Json document;
    std::optional<ContentError> error;
};

/// An asynchronous load between its request and its completion on the main thread.
struct AssetStore::AsyncJob {
    std::shared_ptr<AssetLoadOperation> operation;
    std::string path;
    ParsedMap parsed;
    std::function<bool(const Asset&)> accepts;
    std::string wanted;
    std::function<void(const std::shared_ptr<Asset>&)> onComplete;
    std::int64_t requestFrame = 0;
    std::weak_ptr<Alive> alive;
    AssetStore* store = nullptr;
};

namespace {
constexpr std::string_view MissingReason = "no such asset file";

std::string LastSegment(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is for people.
std::string CleanParseMessage(std::string message)
{
    if (message.starts_with("[json.exception.")) {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) {
            message.erase(0, end + 2);
        }
    }
    return message;
}
} // namespace

AssetStore::AssetStore(std::filesystem::path root, ComponentRegistry& components, AssetTypeRegistry& assetTypes,
    std::string rootName)
    : _root(std::move(root))
    , _rootName(std::move(rootName))
    , _components(components)
    , _assetTypes(assetTypes)
{
    if (_rootName.empty()) {
        std::filesystem::path trimmed = _root;
        if (!trimmed.has_filename()) {
            trimmed = trimmed.parent_path();
        }
        _rootName = trimmed.filename().generic_string();
    }
    Live().push_back(this);
    if (Runtime::HasCurrent()) {
        _runtime = &Runtime::Current();
        _runtime->GetLoop().AddSystem(*this);
    }
}

AssetStore::~AssetStore()
{
    if (_runtime != nullptr && Runtime::HasCurrent() && &Runtime::Current() == _runtime) {
        _runtime->GetLoop().RemoveSystem(*this);
    }
    // Completions still queued see the store gone and finish empty.
    _alive.reset();
    std::erase(Live(), this);
    // Cached assets may hold each other; the cache goes first, then whatever holders remain.
    _cache.clear();
}

AssetStore& AssetStore::Current()
{
    assert(!Live().empty() && "No asset store exists");
    return *Live().back();
}

std::string AssetStore::CheckPath(std::string_view path)
{
    if (path.empty()) {
        return "the path is empty";
    }
    if (path.front() == '/' || (path.size() >= 2 && path[1] == ':')) {
        return "absolute paths are not allowed";
    }
    for (const char c : path) {
        if (c == '\\') {
            return "paths are separated by '/', not '\\'";
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return "control characters are not allowed";
        }
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) {
            return "empty path segment";
        }
        if (segment == "..") {
            return "'..' would leave the content root";
        }
        if (segment == ".") {
            return "'.' segments are not allowed";
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return {};
}

std::filesystem::path AssetStore::FileOf(std::string_view path) const
{
    return _root / (std::string(path) + ".json");
}

std::string AssetStore::FileNameOf(std::string_view path) const
{
    return _rootName + "/" + std::string(path) + ".json";
}

void AssetStore::LogErrors(const std::vector<ContentError>& errors)
{
    for (const ContentError& error : errors) {
        spdlog::error("{}", error.ToString());
    }
}

bool AssetStore::IsBeingRead(std::string_view path) const
{
    return std::find(_reading.begin(), _reading.end(), path) != _reading.end();
}

std::shared_ptr<Asset> AssetStore::Find(std::string_view path) const
{
    const auto it = _cache.find(path);
    return it == _cache.end() ? nullptr : it->second;
}

std::shared_ptr<const AssetStore::Parsed> AssetStore::ReadFile(const std::filesystem::path& file, const std::string& fileName)
{
    auto parsed = std::make_shared<Parsed>();
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        parsed->error = ContentError{fileName, "", std::string(MissingReason)};
        return parsed;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream) {
        parsed->error = ContentError{fileName, "", "cannot read the file"};
        return parsed;
    }
    try {
        parsed->document = Json::parse(text.str(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        parsed->error = ContentError{fileName, "", "broken JSON: " + CleanParseMessage(e.what())};
    }
    return parsed;
}

std::shared_ptr<Asset> AssetStore::LoadAsset(std::string_view path, std::vector<ContentError>* errors)
{
    std::vector<ContentError> local;
    std::vector<ContentError>& found = errors != nullptr ? *errors : local;
    std::shared_ptr<Asset> asset;
    if (const std::string refused = CheckPath(path); !refused.empty()) {
        found.push_back({_rootName, "", "asset path '" + std::string(path) + "' refused: " + refused});
    } else if (auto cached = Find(path)) {
        asset = std::move(cached);
    } else {
        std::shared_ptr<const Parsed> parsed;
        if (_prefetched != nullptr) {
            if (const auto it = _prefetched->find(path); it != _prefetched->end()) {
                parsed = it->second;
            }
        }
        if (parsed == nullptr) {
            parsed = ReadFile(FileOf(path), FileNameOf(path));
        }
        if (parsed->error) {
            found.push_back(*parsed->error);
        } else {
            asset = Instance(std::string(path), *parsed, found);
        }
    }
    if (errors == nullptr) {
        LogErrors(local);
    }
    return asset;
}

std::shared_ptr<Asset> AssetStore::Instance(const std::string& path, const Parsed& parsed, std::vector<ContentError>& errors)
{
    const std::string fileName = FileNameOf(path);
    const Json& document = parsed.document;
    if (!document.is_object()) {
        errors.push_back({fileName, "", std::string("expected an object, got ") + document.type_name()});
        return nullptr;
    }
    const auto type = document.find("type");
    if (type == document.end() || !type->is_string()) {
        errors.push_back({fileName, "/type", "every asset needs a \"type\" naming its kind"});
        return nullptr;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::shared_ptr<Asset> asset = _assetTypes.Create(typeName);
    if (asset == nullptr) {
        errors.push_back({fileName, "/type", "unknown asset type '" + typeName + "'"});
        return nullptr;
    }
    asset->_path = path;
    asset->_typeName = typeName;
    asset->_fileName = fileName;
    asset->_store = this;
    asset->SetName(LastSegment(path));
    // Cached before its fields are read, so assets that name each other find the one object.
    _cache.emplace(path, asset);

    ReadArchive reader(document, fileName, "", {this, nullptr, nullptr});
    _reading.push_back(path);
    try {
        asset->Read(reader);
    } catch (const std::exception& e) {
        reader.Error(std::string("reading the asset threw: ") + e.what());
    }
    _reading.pop_back();
    std::vector<ContentError> found = reader.TakeErrors();
    errors.insert(errors.end(), found.begin(), found.end());
    return asset;
}

ContentError AssetStore::WrongKind(const Asset& asset, std::string_view path, const std::string& wanted) const
{
    return {FileNameOf(path), "/type", "asset '" + std::string(path) + "' is a " + asset.TypeName() + ", not a " + wanted};
}

std::size_t AssetStore::UnloadUnusedAssets()
{
    std::size_t removed = 0;
    // Releasing one asset may release the last hold on another, so repeat until stable.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = _cache.begin(); it != _cache.end();) {
            if (it->second.use_count() == 1) {
                it = _cache.erase(it);
                ++removed;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return removed;
}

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
        std::shared_ptr<const Parsed> parsed = ReadFile(file, rootName + "/" + text + ".json");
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
    _runtime->GetWorkers().Submit([job, &queue, file, fileName, root = _root, rootName = _rootName, skip = std::move(skip)] {
        std::shared_ptr<const Parsed> parsed = ReadFile(file, fileName);
        job->parsed.emplace(job->path, parsed);
        if (!parsed->error) {
            Prefetch(root, rootName, parsed->document, skip, job->parsed);
        }
        job->operation->_parsed = true;
        queue.Post([job] { Complete(job); });
    });
}

void AssetStore::Complete(const std::shared_ptr<AsyncJob>& job)
{
    const auto alive = job->alive.lock();
    if (alive == nullptr) {
        job->operation->_done = true;
        return;
    }
    AssetStore& store = *job->store;
    // A request made earlier in this very frame (or from this drain) must not complete in
    // it: the caller may still be setting up around the handle.
    if (store._runtime->GetTime().FrameCount() <= job->requestFrame) {
        store._nextFrame.push_back([job] { Complete(job); });
        return;
    }
    store.FinishAsync(*job);
}

void AssetStore::FinishAsync(AsyncJob& job)
{
    std::vector<ContentError> errors;
    std::shared_ptr<Asset> asset;
    if (const std::string refused = CheckPath(job.path); !refused.empty()) {
        errors.push_back({_rootName, "", "asset path '" + job.path + "' refused: " + refused});
    } else if (auto cached = Find(job.path)) {
        asset = std::move(cached);
    } else if (const auto it = job.parsed.find(job.path); it != job.parsed.end()) {
        if (it->second->error) {
            errors.push_back(*it->second->error);
        } else {
            const ParsedMap* saved = _prefetched;
            _prefetched = &job.parsed;
            asset = Instance(job.path, *it->second, errors);
            _prefetched = saved;
        }
    }
    if (asset != nullptr && !job.accepts(*asset)) {
        errors.push_back(WrongKind(*asset, job.path, job.wanted));
        asset.reset();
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
}

void AssetStore::PollEvents()
{
    if (_nextFrame.empty()) {
        return;
    }
    std::vector<std::function<void()>> due;
    due.swap(_nextFrame);
    for (auto& action : due) {
        _runtime->GetMainThreadQueue().Post(std::move(action));
    }
}

} // namespace Quillmont::Engine
