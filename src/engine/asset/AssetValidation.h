#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/ContentError.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class AssetStore;
class Template;

/// What an asset's `Validate` reports into: errors in the asset's own file, and checks that
/// a path names an asset of the wanted kind. Made by `AssetStore::ValidateAll`. Main thread.
class AssetValidation {
public:
    AssetValidation(AssetStore& store, const Asset& asset, std::vector<ContentError>& errors)
        : _store(store)
        , _asset(asset)
        , _errors(errors)
    {
    }

    [[nodiscard]] AssetStore& Store() const { return _store; }
    /// The asset being validated.
    [[nodiscard]] const Asset& Subject() const { return _asset; }

    /// Reports `reason` at `pointer` (a JSON pointer) in the asset's file.
    void Error(std::string pointer, std::string reason);

    /// The asset `path` names when it loads and is a `T`; otherwise nullptr, with "missing
    /// asset" or "is a <kind>, not a <T>" reported at `pointer`. `kindName` names `T` in the
    /// message ("an object template"; default: "a " and its class name). An empty path is not
    /// checked and gives nullptr.
    template <class T>
    std::shared_ptr<T> RequireAsset(const std::string& pointer, std::string_view path, std::string_view kindName = {})
    {
        std::shared_ptr<Asset> asset = LoadForCheck(pointer, path);
        if (asset == nullptr) {
            return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) {
            WrongKind(pointer, path, *asset, kindName.empty() ? std::string("a ").append(UnqualifiedTypeName(typeid(T))) : std::string(kindName));
        }
        return typed;
    }

    /// `RequireAsset<Template>` for a path that must name an object template, not a scene.
    std::shared_ptr<Template> RequireObjectTemplate(const std::string& pointer, std::string_view path);

private:
    std::shared_ptr<Asset> LoadForCheck(const std::string& pointer, std::string_view path);
    void WrongKind(const std::string& pointer, std::string_view path, const Asset& asset, const std::string& wanted);

    AssetStore& _store;
    const Asset& _asset;
    std::vector<ContentError>& _errors;
};

} // namespace Quillmont::Engine
