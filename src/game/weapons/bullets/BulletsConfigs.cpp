/*
 * Keeps the bullet configurations in one map keyed by id. Loading or SetItemConfig fills it, and
 * lookups hand out pointers into it without adding entries.
 */
#include "game/weapons/bullets/BulletsConfigs.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"
#include "game/levels/config/ConfigArchive.h"

#include <string>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

const IBulletConfig* BulletsConfigs::GetItemConfig(EBulletId id) const
{
    // The pointer leads into the map itself; std::map does not move its entries, so adding other
    // ids leaves it valid.
    const auto found = _configsDictionary.find(id);
    return found != _configsDictionary.end() ? &found->second : nullptr;
}

void BulletsConfigs::SetItemConfig(EBulletId id, BulletConfig config)
{
    // Stamped before storing, so an entry's own id agrees with its key whatever id the caller left
    // in it.
    config.SetItemId(id);
    _configsDictionary.insert_or_assign(id, std::move(config));
}

void BulletsConfigs::Validate(Engine::AssetValidation& validation) const
{
    for (const auto& [id, config] : _configsDictionary) {
        std::string pointer = "/configsDictionary";
        Engine::AppendPointerToken(pointer, Engine::EnumNameOrNumber(id));
        validation.RequireObjectTemplate(pointer + "/assetPath", Tools::ResourcesController::RemoveExtension(config.GetAssetPath()));
    }
}

void BulletsConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("configsDictionary", _configsDictionary);
    AdoptKeysAsItemIds(archive, "configsDictionary", _configsDictionary);
}

} // namespace Quillmont::PulpBlitz::Game
