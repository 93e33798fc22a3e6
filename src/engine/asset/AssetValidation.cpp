/*
 * Backs the reporting side of an asset's `Validate`: each problem becomes an entry in the caller's
 * error list, under the file name of the asset being checked. `LoadForCheck` fetches a referenced
 * asset through the store, and `RequireAsset` then checks its type and calls `WrongKind` on a
 * mismatch.
 */
#include "engine/asset/AssetValidation.h"

#include "engine/asset/AssetStore.h"

#include <filesystem>

namespace Quillmont::Engine {

void AssetValidation::Error(std::string pointer, std::string reason)
{
    _errors.push_back({_asset.FileName(), std::move(pointer), std::move(reason)});
}

std::shared_ptr<Asset> AssetValidation::LoadForCheck(const std::string& pointer, std::string_view path)
{
    if (path.empty()) {
        return nullptr;
    }
    // Refused paths stop here, before the store loads them or turns them into a file path.
    if (const std::string refused = AssetStore::CheckPath(path); !refused.empty()) {
        Error(pointer, "asset path '" + std::string(path) + "' refused: " + refused);
        return nullptr;
    }
    // The referenced file's own problems are reported under its name when it is validated.
    std::vector<ContentError> ignored;
    std::shared_ptr<Asset> asset = _store.LoadAsset(path, &ignored);
    if (asset == nullptr) {
        // A null asset is either absent or broken; looking for the file picks the message. The
        // error code overload returns false instead of throwing, so a failed lookup counts as
        // missing.
        std::error_code failure;
        if (!std::filesystem::is_regular_file(_store.FileOf(path), failure)) {
            Error(pointer, "missing asset '" + std::string(path) + "'");
        } else {
            Error(pointer, "asset '" + std::string(path) + "' could not be loaded");
        }
    }
    return asset;
}

void AssetValidation::WrongKind(const std::string& pointer, std::string_view path, const Asset& asset, const std::string& wanted)
{
    // `wanted` brings its own article: "a GameConfigs, not an object template".
    Error(pointer, "asset '" + std::string(path) + "' is a " + asset.TypeName() + ", not " + wanted);
}

} // namespace Quillmont::Engine
