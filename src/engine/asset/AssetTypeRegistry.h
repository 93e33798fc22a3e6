#pragma once

#include "engine/asset/Asset.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillmont::Engine {

/// Asset kinds by the "type" of their file ("GameConfigs", "Template", "Scene"). Filled by
/// explicit calls at start-up, like components:
///
///     assetTypes.Register<GameConfigs>("GameConfigs");
///
/// "Template" and "Scene" are always there. Main thread only.
class AssetTypeRegistry {
public:
    AssetTypeRegistry();
    AssetTypeRegistry(const AssetTypeRegistry&) = delete;
    AssetTypeRegistry& operator=(const AssetTypeRegistry&) = delete;

    /// Registers `T` under its unqualified class name.
    template <class T>
    void Register()
    {
        Register<T>(UnqualifiedName(typeid(T)));
    }
    /// Registers `T` under `name`. Registering a name twice is a programming error.
    template <class T>
    void Register(std::string name)
    {
        static_assert(std::is_base_of_v<Asset, T>, "Asset kinds derive from Asset");
        static_assert(std::is_default_constructible_v<T>, "Asset kinds need a default constructor");
        Add(std::move(name), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
    }

    [[nodiscard]] bool Contains(std::string_view name) const;
    /// A new, empty asset of kind `name`; nullptr when the kind is unknown.
    [[nodiscard]] std::shared_ptr<Asset> Create(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    static std::string UnqualifiedName(const std::type_info& type);
    void Add(std::string name, std::function<std::shared_ptr<Asset>()> make);

    std::map<std::string, std::function<std::shared_ptr<Asset>()>, std::less<>> _factories;
};

} // namespace Quillmont::Engine
