#pragma once

// The parts of `AssetStore` its source files share: what a parsed file and an asynchronous
// load in flight hold. Engine-internal; include only from the store's own .cpp files.

#include "engine/asset/AssetStore.h"

#include <optional>

namespace Quillmont::Engine {

/// One file read and parsed (possibly on a worker): the document, or why there is none.
struct AssetStore::Parsed {
    Json document;
    std::optional<ContentError> error;
    /// Problems that still leave a document (a key written twice in one object).
    std::vector<ContentError> warnings;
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
    /// The main-thread part has begun (the asset is made and cached).
    bool started = false;
    std::shared_ptr<Asset> asset;
    /// Paths whose reading this load began and spread over frames, in the order they began.
    std::vector<std::string> unfinished;
    std::shared_ptr<std::vector<ContentError>> errors = std::make_shared<std::vector<ContentError>>();
};

} // namespace Quillmont::Engine
