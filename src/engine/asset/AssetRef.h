#pragma once

#include "engine/asset/Archive.h"
#include "engine/asset/Asset.h"

#include <memory>
#include <string>
#include <utility>

namespace Quillmont::Engine {

/// A field that names another asset by path. Reading resolves it through the store, so every
/// holder shares the one loaded object; a missing asset reads absent and reports the path.
/// Holding it keeps the asset loaded across `UnloadUnusedAssets`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path, std::shared_ptr<T> asset = nullptr)
        : _path(std::move(path))
        , _asset(std::move(asset))
    {
    }

    /// The asset, or nullptr when none is set or it was missing.
    [[nodiscard]] T* Get() const { return _asset.get(); }
    [[nodiscard]] const std::shared_ptr<T>& Shared() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    T* operator->() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    /// The authored path; empty for none.
    [[nodiscard]] const std::string& Path() const { return _path; }
    void Reset()
    {
        _path.clear();
        _asset.reset();
    }

private:
    std::string _path;
    std::shared_ptr<T> _asset;
};

template <class T>
struct ArchiveValue<AssetRef<T>> {
    static bool Read(Archive& archive, const Json& node, AssetRef<T>& value)
    {
        if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
            value.Reset();
            return true;
        }
        if (!node.is_string()) {
            archive.TypeError(node, "an asset path");
            return false;
        }
        const auto& path = node.get_ref<const std::string&>();
        std::shared_ptr<Asset> loaded = archive.ResolveAsset(path);
        if (loaded == nullptr) {
            value = AssetRef<T>(path);
            return archive.Context().assets == nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(loaded);
        if (typed == nullptr) {
            archive.Error("asset '" + path + "' is a " + loaded->TypeName() + ", not a " + UnqualifiedTypeName(typeid(T)));
            value = AssetRef<T>(path);
            return false;
        }
        value = AssetRef<T>(path, std::move(typed));
        return true;
    }
    static void Write(Archive&, Json& node, AssetRef<T>& value)
    {
        if (value.Path().empty()) {
            node = nullptr;
        } else {
            node = value.Path();
        }
    }
};

} // namespace Quillmont::Engine
