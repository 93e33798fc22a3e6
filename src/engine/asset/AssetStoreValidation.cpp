#include "engine/asset/AssetStore.h"

#include "engine/asset/AssetValidation.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <set>

namespace Quillmont::Engine {

std::vector<ContentError> AssetStore::ValidateAll(const std::vector<std::string>& dataFiles)
{
    std::vector<ContentError> errors;
    std::error_code failure;
    if (!std::filesystem::is_directory(_root, failure)) {
        errors.push_back({_rootName, "", "no such content folder"});
        return errors;
    }
    std::vector<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(_root, std::filesystem::directory_options::skip_permission_denied, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        std::error_code unreadable;
        if (it->is_regular_file(unreadable) && it->path().extension() == ".json") {
            std::string relative = std::filesystem::relative(it->path(), _root).generic_string();
            relative.resize(relative.size() - 5);
            if (std::find(dataFiles.begin(), dataFiles.end(), relative) == dataFiles.end()) {
                paths.push_back(std::move(relative));
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return ValidateReachable(paths);
}

std::vector<ContentError> AssetStore::ValidateReachable(const std::vector<std::string>& roots)
{
    std::vector<ContentError> errors;
    for (const std::string& path : roots) {
        LoadAsset(path, &errors);
    }

    // Copies are built held in a scene of their own, so no game code runs, then thrown away.
    // Building a copy loads the templates and assets it names, and a check loads the paths it
    // follows: each newly loaded asset is checked in turn, until nothing new comes in.
    World& world = World::Current();
    Scene& scratch = world.CreateScene(-1, "validation");
    std::set<std::string, std::less<>> checked;
    for (bool more = true; more;) {
        std::vector<std::shared_ptr<Asset>> fresh;
        for (const auto& [path, asset] : _cache) {
            if (checked.insert(path).second) {
                fresh.push_back(asset);
            }
        }
        more = !fresh.empty();
        for (const std::shared_ptr<Asset>& asset : fresh) {
            if (const auto* source = dynamic_cast<const Template*>(asset.get())) {
                InstantiateHeldValidated(*source, scratch, errors);
            }
        }
        for (const std::shared_ptr<Asset>& asset : fresh) {
            AssetValidation validation(*this, *asset, errors);
            asset->Validate(validation);
        }
    }
    world.UnloadScene(scratch);

    // A nested template reports its own problems again inside every template that holds it.
    std::vector<ContentError> unique;
    for (ContentError& error : errors) {
        if (std::find(unique.begin(), unique.end(), error) == unique.end()) {
            unique.push_back(std::move(error));
        }
    }
    return unique;
}

std::vector<ContentError> AssetStore::ValidateAll(const std::filesystem::path& root, ComponentRegistry& components,
    AssetTypeRegistry& assetTypes, const std::vector<std::string>& dataFiles)
{
    // The temporary store ends with this call; the errors are returned by value.
    AssetStore store(root, components, assetTypes);
    return store.ValidateAll(dataFiles);
}

} // namespace Quillmont::Engine
