#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/asset/Archive.h"

#include <string>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// One entry of a by-id template list (effects, debris, reaction bodies): the id it stands for
/// and the path of the object template made for it.
///
///     {"itemId": "HIT_DEFAULT", "assetPath": "Effects/HitDefault"}
template <class TId>
class ItemAssetConfig : public Tools::IResourcesAssetPathContainer {
public:
    [[nodiscard]] TId GetItemId() const { return _itemId; }
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }

    // For configurations built in code (tests, tools).
    void SetItemId(TId id) { _itemId = id; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    void Visit(Engine::Archive& archive)
    {
        archive.Field("itemId", _itemId);
        archive.Field("assetPath", _assetPath);
    }

private:
    TId _itemId{};
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
