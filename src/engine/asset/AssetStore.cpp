/*
 * Turns content paths into shared, cached assets and keeps the list of existing stores. A
 * synchronous load checks the path's text, looks in the cache, then takes a file parsed ahead or
 * reads one from disk, and `Instance` makes the typed object and lets it read its own fields.
 * Those fields may name other assets, so loads nest: the cache and the stack of paths being read
 * are shared by the whole nest. Reading and parsing touch no store state, while everything after
 * them changes the cache and belongs to the main thread. Problems travel as `ContentError` values
 * beside the result, so an asset with bad fields can still be returned.
 */
#include "engine/asset/AssetStore.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetStoreInternal.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace Quillmont::Engine {

// The list is built on first use, so a store can register whatever the order in which static
// objects are set up. The last entry is the current store, and destroying it makes the one before
// it current again.
std::vector<AssetStore*>& AssetStore::Live()
{
    static std::vector<AssetStore*> live;
    return live;
}

namespace {
constexpr std::string_view MissingReason = "no such asset file";

/// True when `file`, with every link on its way followed, is inside `root` (also resolved):
/// a checked path cannot climb out, but a link inside the content can point anywhere.
bool LiesUnder(const std::filesystem::path& root, const std::filesystem::path& file)
{
    std::error_code failure;
    // The root may be resolved even if its tail does not exist, but the file must exist, since
    // `canonical` fails on a missing one. A failure of either counts as outside.
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, failure);
    if (failure) {
        return false;
    }
    const std::filesystem::path realFile = std::filesystem::canonical(file, failure);
    if (failure) {
        return false;
    }
    auto fileStep = realFile.begin();
    // Compares whole path steps, not characters: with root `/a/content`, the file
    // `/a/content2/x.json` differs at the step `content2`, though as text it starts with the root.
    for (auto rootStep = realRoot.begin(); rootStep != realRoot.end(); ++rootStep, ++fileStep) {
        if (rootStep->empty() && std::next(rootStep) == realRoot.end()) {
            break; // a root written with a trailing separator
        }
        if (fileStep == realFile.end() || *fileStep != *rootStep) {
            return false;
        }
    }
    return true;
}

std::string LastSegment(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// Tracks where the parser is while it builds a document: to report keys written twice in
/// one object (the JSON reader itself silently keeps only the last value), and to say where a
/// document broke off.
class ParseTracker {
public:
    // Both arguments are kept by reference and must outlive the tracker.
    ParseTracker(const std::string& fileName, std::vector<ContentError>& found)
        : _fileName(fileName)
        , _found(found)
    {
    }

    // The return value tells the parser whether to keep the value; it is true throughout, so
    // tracking never changes the document.
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed)
    {
        switch (event) {
        case Json::parse_event_t::object_start:
            _frames.emplace_back().isObject = true;
            break;
        case Json::parse_event_t::array_start:
            _frames.emplace_back();
            break;
        case Json::parse_event_t::key:
            if (!_frames.empty() && parsed.is_string()) {
                Frame& top = _frames.back();
                top.key = parsed.get<std::string>();
                top.hasKey = true;
                // The key is stored in the frame before this test, so the pointer names the
                // repeated member itself: `{"a":1,"a":2}` reports `/a`.
                if (!top.keys.insert(top.key).second) {
                    _found.push_back({_fileName, Pointer(), "duplicate key '" + top.key + "': only its last value is used"});
                }
            }
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!_frames.empty()) {
                _frames.pop_back();
            }
            // The container that just closed was itself a value in its parent, so the parent moves
            // on exactly as after a plain value.
            NextElement();
            break;
        case Json::parse_event_t::value:
            NextElement();
            break;
        }
        return true;
    }

    /// The JSON pointer of the value being parsed: where a document that broke off broke.
    [[nodiscard]] std::string Pointer() const
    {
        // Joins one token per open container, outermost first. If the text breaks off in
        // `{"a":[1,2,{"b":`, the frames hold key `a`, index 2 and key `b`, which gives `/a/2/b`.
        std::string pointer;
        for (const Frame& frame : _frames) {
            if (frame.isObject && !frame.hasKey) {
                break; // between members: the object itself
            }
            AppendPointerToken(pointer, frame.isObject ? std::string_view(frame.key) : std::string_view(std::to_string(frame.index)));
        }
        return pointer;
    }

private:
    // One object or array that is still open. Objects use the key fields, arrays use `index`,
    // which is the position of the element being parsed, counted from 0.
    struct Frame {
        bool isObject = false;
        std::unordered_set<std::string> keys;
        std::string key;
        bool hasKey = false;
        std::size_t index = 0;
    };

    void NextElement()
    {
        if (_frames.empty()) {
            return;
        }
        Frame& top = _frames.back();
        if (top.isObject) {
            // The member is finished, so an error before the next key points at the object and not
            // at the old member.
            top.hasKey = false;
        } else {
            ++top.index;
        }
    }

    const std::string& _fileName;
    std::vector<ContentError>& _found;
    std::vector<Frame> _frames;
};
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
        // A root written as `game/content/` has no file name, so its parent `game/content` is
        // taken first and the name becomes `content`.
        if (!trimmed.has_filename()) {
            trimmed = trimmed.parent_path();
        }
        _rootName = trimmed.filename().generic_string();
    }
    Live().push_back(this);
    if (Runtime* runtime = Runtime::TryCurrent()) {
        _runtime = runtime;
        _runtime->GetLoop().AddSystem(*this);
    }
    _frameBudget = MakeFrameBudget();
}

AssetStore::~AssetStore()
{
    // The runtime remembered at construction may be gone by now, so it is compared with the
    // current one before it is used.
    if (_runtime != nullptr && Runtime::TryCurrent() == _runtime) {
        _runtime->GetLoop().RemoveSystem(*this);
    }
    // Completions still queued see the store gone and finish empty.
    _alive.reset();
    std::erase(Live(), this);
    // Loads still being read, or put off to the next frame, finish empty, so nothing waits
    // for them forever.
    for (const auto* jobs : {&_steppingLoads, &_nextFrame}) {
        for (const auto& job : *jobs) {
            // Only the flag is set here; the load's callback is not run.
            job->operation->_done = true;
        }
    }
    _steppingLoads.clear();
    _nextFrame.clear();
    _sliced.clear();
    _unfinished.clear();
    // Cached assets may hold each other; the cache goes first, then whatever holders remain.
    _cache.clear();
}

AssetStore& AssetStore::Current()
{
    assert(!Live().empty() && "No asset store exists");
    return *Live().back();
}

// Judges the text alone and returns the first reason found, without touching the disk. Links are
// checked later, in `LiesUnder`, when the file is read.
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
        // `char` may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and
        // be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            return "control characters are not allowed";
        }
    }
    std::size_t start = 0;
    // `<=` lets a trailing slash be seen: for `Levels/` the second round starts at 7, the path's
    // size, and finds an empty segment.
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
    // The extension is appended, not replaced, so a dot in the name survives: `Level.v2` becomes
    // `Level.v2.json`.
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

std::shared_ptr<const AssetStore::Parsed> AssetStore::ReadFile(const std::filesystem::path& root, const std::filesystem::path& file,
    const std::string& fileName)
{
    auto parsed = std::make_shared<Parsed>();
    std::error_code ignored;
    // Tested before the links, because `LiesUnder` also says false for a missing file and the
    // error would then name the wrong reason.
    if (!std::filesystem::is_regular_file(file, ignored)) {
        parsed->error = ContentError{fileName, "", std::string(MissingReason)};
        return parsed;
    }
    if (!LiesUnder(root, file)) {
        parsed->error = ContentError{fileName, "", "the file leads out of the content root"};
        return parsed;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file gets past this test: copying nothing fails `text`, not `stream`, and the
    // parser then reports it as broken JSON.
    if (!stream) {
        parsed->error = ContentError{fileName, "", "cannot read the file"};
        return parsed;
    }
    ParseTracker tracker(fileName, parsed->warnings);
    try {
        // The parser copies its callback, so `std::ref` is what leaves the position in `tracker`
        // for the handlers below. The two flags make errors throw and let comments in the file be
        // skipped.
        parsed->document = Json::parse(text.str(), std::ref(tracker), true, true);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers no double holds (1e400), which the reader reports as
        // out of range rather than as a parse error.
        parsed->error = ContentError{fileName, tracker.Pointer(), "broken JSON: " + JsonErrorMessage(e)};
    } catch (const std::exception& e) {
        parsed->error = ContentError{fileName, tracker.Pointer(), std::string("cannot read the file: ") + e.what()};
    }
    // A result carries either a document with its warnings or an error alone.
    if (parsed->error) {
        parsed->document = Json();
        parsed->warnings.clear();
    }
    return parsed;
}

std::shared_ptr<Asset> AssetStore::LoadAsset(std::string_view path, std::vector<ContentError>* errors)
{
    const ProfileScope profile(EProfileSection::ASSET_LOADS);
    std::vector<ContentError> local;
    std::vector<ContentError>& found = errors != nullptr ? *errors : local;
    std::shared_ptr<Asset> asset;
    if (const std::string refused = CheckPath(path); !refused.empty()) {
        found.push_back({_rootName, "", "asset path '" + std::string(path) + "' refused: " + refused});
    } else if (auto cached = Find(path)) {
        // A synchronous caller gets the whole asset, even when an asynchronous load is still
        // spreading its reading over frames.
        FinishUnfinishedRead(path);
        asset = std::move(cached);
    } else {
        std::shared_ptr<const Parsed> parsed;
        // A file parsed ahead is used even if its result is an error, so it is not read again
        // here.
        if (_prefetched != nullptr) {
            if (const auto it = _prefetched->find(path); it != _prefetched->end()) {
                parsed = it->second;
            }
        }
        if (parsed == nullptr) {
            parsed = ReadFile(_root, FileOf(path), FileNameOf(path));
        }
        if (parsed->error) {
            found.push_back(*parsed->error);
        } else {
            asset = Instance(std::string(path), parsed, found);
        }
    }
    // With a caller's list nothing is logged here; reporting is then up to the caller.
    if (errors == nullptr) {
        LogErrors(local);
    }
    return asset;
}

// Gives nullptr only for a document that is no object, or a type that is missing or unknown. Once
// the object exists it is cached and returned, whatever errors its fields produce.
std::shared_ptr<Asset> AssetStore::Instance(const std::string& path, const std::shared_ptr<const Parsed>& parsedFile,
    std::vector<ContentError>& errors)
{
    const Parsed& parsed = *parsedFile;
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
    errors.insert(errors.end(), parsed.warnings.begin(), parsed.warnings.end());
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
    // Nested loads push on top: while A reads B the stack is A, B, and `IsBeingRead` is true for
    // both.
    _reading.push_back(path);
    // Inside an asynchronous load, reading may be left unfinished and spread over frames.
    AsyncJob* stepped = _steppedJob;
    bool complete = true;
    try {
        if (stepped != nullptr) {
            complete = asset->BeginRead(reader);
        } else {
            asset->Read(reader);
        }
    } catch (const std::exception& e) {
        // `complete` is still true here, so an asset whose read threw stays cached as far as it
        // got and is not continued later.
        reader.Error(std::string("reading the asset threw: ") + e.what());
    }
    _reading.pop_back();
    if (!complete) {
        // The entry keeps the parsed document alive for the rest of the read. It also holds the
        // asset, so `UnloadUnusedAssets` sees a second owner and leaves it alone.
        _unfinished.insert_or_assign(path, UnfinishedRead{asset, stepped->errors, parsedFile});
        stepped->unfinished.push_back(path);
    }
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
            // A count of 1 means the cache is the sole owner. If `Z` holds `A`, the first pass
            // skips `A` and erases `Z`, the second erases `A`, and a third finds nothing to do;
            // the result is 2. Assets that hold each other never drop to 1 and stay.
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

} // namespace Quillmont::Engine
