#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/ContentError.h"
#include "engine/routine/IAsyncOperation.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// An asynchronous asset load in flight (see `AssetStore::LoadAsync`). It finishes on the
/// main thread, in a later frame than the request; a routine can `WaitFor` it.
class AssetLoadOperation : public IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return _done; }
    /// 0 while the file is read, 0.5 once parsed, 1 when done.
    [[nodiscard]] float Progress() const override { return _done ? 1.0f : _parsed ? 0.5f : 0.0f; }
    [[nodiscard]] const std::string& Path() const { return _path; }
    /// The loaded asset once done; absent before, and when it was missing, broken or of
    /// another kind than asked for.
    [[nodiscard]] const std::shared_ptr<Asset>& GetAsset() const { return _asset; }
    /// What went wrong (also logged); empty on success.
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }

private:
    friend class AssetStore;

    std::string _path;
    std::shared_ptr<Asset> _asset;
    std::vector<ContentError> _errors;
    std::atomic<bool> _parsed = false; // set by the worker that parsed the file
    bool _done = false;
};

/// A typed `AssetLoadOperation`: `GetAsset()` gives the asset as `T`.
template <class T>
class AssetLoad final : public AssetLoadOperation {
public:
    [[nodiscard]] std::shared_ptr<T> GetAsset() const
    {
        return std::dynamic_pointer_cast<T>(AssetLoadOperation::GetAsset());
    }
};

} // namespace Quillmont::Engine
