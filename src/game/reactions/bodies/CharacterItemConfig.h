#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "game/characters/base/ECharacterId.h"

#include <string>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// One character kind's reaction body (slicing, freezing, burning): the kind and the path of
/// its body template, an entry of a `CharactersItemsConfigs`:
///
///     {"itemId": "ENEMY_BANANA", "assetPath": "Characters/Enemies/Banana/BananaSlicingBody"}
///
/// `itemId` may be left out: it takes its key in the dictionary.
class CharacterItemConfig : public Tools::IResourcesAssetPathContainer {
public:
    [[nodiscard]] ECharacterId GetItemId() const { return _itemId; }
    void SetItemId(ECharacterId id) { _itemId = id; }
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    void Visit(Engine::Archive& archive);

private:
    ECharacterId _itemId = ECharacterId::NONE;
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
