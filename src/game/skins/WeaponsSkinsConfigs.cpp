#include "game/skins/WeaponsSkinsConfigs.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

const WeaponSkinsConfigs* WeaponsSkinsConfigs::GetItemConfig(EWeaponId weaponId) const
{
    const auto found = _configsDictionary.find(weaponId);
    return found != _configsDictionary.end() ? &found->second : nullptr;
}

void WeaponsSkinsConfigs::SetItemConfig(EWeaponId weaponId, WeaponSkinsConfigs configs)
{
    configs.AdoptIds(weaponId);
    _configsDictionary.insert_or_assign(weaponId, std::move(configs));
}

void WeaponsSkinsConfigs::Validate(Engine::AssetValidation& validation) const
{
    for (const auto& [weaponId, catalogue] : _configsDictionary) {
        std::string pointer = "/configsDictionary";
        Engine::AppendPointerToken(pointer, Engine::EnumNameOrNumber(weaponId));
        catalogue.ValidateEntries(validation, pointer + "/configsDictionary");
    }
}

void WeaponsSkinsConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("configsDictionary", _configsDictionary);
    if (!archive.IsReading()) {
        return;
    }
    for (auto& [weaponId, catalogue] : _configsDictionary) {
        catalogue.AdoptIds(weaponId);
        for (int i = 0; i < catalogue.ItemsCount(); ++i) {
            const WeaponSkinConfig* skin = catalogue.GetItemConfig(i);
            if (skin->WeaponId() != weaponId) {
                archive.ErrorAt("configsDictionary", "skin " + Engine::EnumNameOrNumber(skin->SkinId()) + " names weapon "
                        + Engine::EnumNameOrNumber(skin->WeaponId()) + " inside the catalogue of "
                        + Engine::EnumNameOrNumber(weaponId));
            }
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
