/*
 * Keeps a sorted map from type name to a function that makes an empty asset. Registration goes
 * through `Add`, and `Create` runs the stored function on each call, so callers get separate
 * objects.
 */
#include "engine/asset/AssetTypeRegistry.h"

#include "engine/asset/Template.h"
#include "engine/scene/Component.h"

#include <cassert>

namespace Quillmont::Engine {

AssetTypeRegistry::AssetTypeRegistry()
{
    // Both names make the same class, so a cast to `Template` accepts either kind.
    Register<Template>("Template");
    Register<Template>("Scene");
}

std::string AssetTypeRegistry::UnqualifiedName(const std::type_info& type)
{
    return UnqualifiedTypeName(type);
}

void AssetTypeRegistry::Add(std::string name, std::function<std::shared_ptr<Asset>()> make)
{
    assert(!name.empty() && "Asset type name is empty");
    // Done outside the assert, which vanishes with its argument under NDEBUG. `emplace` leaves an
    // existing entry alone, so the first registration stays.
    const bool added = _factories.emplace(std::move(name), std::move(make)).second;
    assert(added && "Asset type registered twice");
    (void)added;
}

bool AssetTypeRegistry::Contains(std::string_view name) const
{
    return _factories.find(name) != _factories.end();
}

std::shared_ptr<Asset> AssetTypeRegistry::Create(std::string_view name) const
{
    const auto it = _factories.find(name);
    return it == _factories.end() ? nullptr : it->second();
}

std::vector<std::string> AssetTypeRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, make] : _factories) {
        names.push_back(name);
    }
    return names;
}

} // namespace Quillmont::Engine
