/*
 * Checks the paths an asset names by loading them through the store, and appends what is wrong to
 * an error list the caller owns, so one bad reference does not stop the checks after it.
 */
#include "engine/asset/AssetValidation.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"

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
    // Checked before the store is asked to load, so a refused path gives one error at the pointer
    // that named it.
    if (const std::string refused = AssetStore::CheckPath(path); !refused.empty()) {
        Error(pointer, "asset path '" + std::string(path) + "' refused: " + refused);
        return nullptr;
    }
    // The file's own problems name the file. A file loaded before reported them then; one
    // loaded here for the first time reports them now, or they would go unseen.
    const bool loadedBefore = _store.IsLoaded(path);
    std::vector<ContentError> found;
    // Errors go to a local list first, because whether they are passed on depends on the outcome
    // below.
    std::shared_ptr<Asset> asset = _store.LoadAsset(path, &found);
    std::error_code failure;
    if (asset == nullptr && !std::filesystem::is_regular_file(_store.FileOf(path), failure)) {
        // Returning here drops `found`, so an absent file gives one error, at the reference.
        Error(pointer, "missing asset '" + std::string(path) + "'");
        return nullptr;
    }
    if (asset == nullptr) {
        Error(pointer, "asset '" + std::string(path) + "' could not be loaded");
    }
    if (!loadedBefore) {
        // Runs for a successful load too; a broken file seen first here gives the reference error,
        // then its own.
        _errors.insert(_errors.end(), found.begin(), found.end());
    }
    return asset;
}

std::shared_ptr<Template> AssetValidation::RequireObjectTemplate(const std::string& pointer, std::string_view path)
{
    std::shared_ptr<Template> found = RequireAsset<Template>(pointer, path, "an object template");
    // A scene is also a `Template`, so the cast alone would let it through.
    if (found != nullptr && found->IsScene()) {
        Error(pointer, "asset '" + std::string(path) + "' is a Scene, not an object template");
        return nullptr;
    }
    return found;
}

void AssetValidation::WrongKind(const std::string& pointer, std::string_view path, const Asset& asset, const std::string& wanted)
{
    Error(pointer, "asset '" + std::string(path) + "' is a " + asset.TypeName() + ", not " + wanted);
}

} // namespace Quillmont::Engine
