/*
 * Keeps one weapon's skins as a vector of id and configuration pairs, so that indexes and keys
 * follow the order of the entries, and searches it from the front for an id. The configurations
 * are handed out as pointers into that vector, so adding an entry can invalidate them. Reading
 * brings in the entries alone; the owner calls `AdoptIds` afterwards to complete their ids.
 */
#include "game/skins/WeaponSkinsConfigs.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

const WeaponSkinConfig* WeaponSkinsConfigs::GetItemConfig(EWeaponSkinId id) const
{
    const auto found = std::find_if(_configsDictionary.begin(), _configsDictionary.end(),
        [id](const auto& entry) { return entry.first == id; });
    return found != _configsDictionary.end() ? &found->second : nullptr;
}

const WeaponSkinConfig* WeaponSkinsConfigs::GetItemConfig(int index) const
{
    // With three entries, indexes 0 to 2 are valid; others give null.
    if (index < 0 || index >= ItemsCount()) {
        return nullptr;
    }
    return &_configsDictionary[static_cast<std::size_t>(index)].second;
}

std::vector<const IWeaponSkinConfig*> WeaponSkinsConfigs::GetItemsConfigs(EWeaponSkinType skinType) const
{
    std::vector<const IWeaponSkinConfig*> configs;
    for (const auto& [id, config] : _configsDictionary) {
        if (config.SkinType() == skinType) {
            configs.push_back(&config);
        }
    }
    return configs;
}

std::vector<EWeaponSkinId> WeaponSkinsConfigs::GetKeys() const
{
    std::vector<EWeaponSkinId> keys;
    keys.reserve(_configsDictionary.size());
    for (const auto& entry : _configsDictionary) {
        keys.push_back(entry.first);
    }
    return keys;
}

void WeaponSkinsConfigs::ValidateEntries(Engine::AssetValidation& validation, const std::string& pointer) const
{
    for (const auto& [skinId, config] : _configsDictionary) {
        std::string at = pointer;
        // For the pointer "/configsDictionary/KNIFE/configsDictionary" and the key `KNIFE_FORK`,
        // an error is placed at "/configsDictionary/KNIFE/configsDictionary/KNIFE_FORK/assetPath".
        Engine::AppendPointerToken(at, Engine::EnumNameOrNumber(skinId));
        validation.RequireObjectTemplate(at + "/assetPath", Tools::ResourcesController::RemoveExtension(config.GetAssetPath()));
    }
}

void WeaponSkinsConfigs::SetItemConfig(WeaponSkinConfig config)
{
    // Read before `config` is moved from below.
    const EWeaponSkinId id = config.SkinId();
    const auto found = std::find_if(_configsDictionary.begin(), _configsDictionary.end(),
        [id](const auto& entry) { return entry.first == id; });
    if (found != _configsDictionary.end()) {
        // Replacing in place keeps the entry's position in the catalogue order.
        found->second = std::move(config);
    } else {
        _configsDictionary.emplace_back(id, std::move(config));
    }
}

void WeaponSkinsConfigs::Visit(Engine::Archive& archive)
{
    archive.Field("configsDictionary", _configsDictionary);
}

// Fills in only ids that are `NONE`. An id that was written out stays even when it disagrees with
// the key or the weapon, so that `WeaponsSkinsConfigs::Visit` can still report it.
void WeaponSkinsConfigs::AdoptIds(EWeaponId weaponId)
{
    for (auto& [id, config] : _configsDictionary) {
        if (config.SkinId() == EWeaponSkinId::NONE) {
            config.SetSkinId(id);
        }
        if (config.WeaponId() == EWeaponId::NONE) {
            config.SetWeaponId(weaponId);
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
