/*
 * Holds the skin catalogues by weapon and checks them in two steps. `Visit` reads them, completes
 * missing ids and reports contradictory or repeated ones; `Validate` has each catalogue check its
 * asset paths. Problems are collected as errors with the place they were found, and the loop goes
 * on, so one read can report several.
 */
#include "game/skins/WeaponsSkinsConfigs.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"

#include <map>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

// The pointer leads into the map and is null for a weapon without a catalogue.
const WeaponSkinsConfigs* WeaponsSkinsConfigs::GetItemConfig(EWeaponId weaponId) const
{
    const auto found = _configsDictionary.find(weaponId);
    return found != _configsDictionary.end() ? &found->second : nullptr;
}

void WeaponsSkinsConfigs::SetItemConfig(EWeaponId weaponId, WeaponSkinsConfigs configs)
{
    // Done on the by-value copy, so the caller's catalogue stays as it was. Unlike reading, this
    // path does not look for conflicting ids.
    configs.AdoptIds(weaponId);
    _configsDictionary.insert_or_assign(weaponId, std::move(configs));
}

void WeaponsSkinsConfigs::Validate(Engine::AssetValidation& validation) const
{
    for (const auto& [weaponId, catalogue] : _configsDictionary) {
        std::string pointer = "/configsDictionary";
        Engine::AppendPointerToken(pointer, Engine::EnumNameOrNumber(weaponId));
        // The field name appears twice in the path because each catalogue nests its entries under
        // a field of the same name.
        catalogue.ValidateEntries(validation, pointer + "/configsDictionary");
    }
}

void WeaponsSkinsConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("configsDictionary", _configsDictionary);
    // The rest completes and checks what was just read; writing needs none of it.
    if (!archive.IsReading()) {
        return;
    }
    // Gun item pools are keyed by skin id alone, so an id must name one entry of one catalogue.
    std::map<EWeaponSkinId, EWeaponId> owners;
    for (auto& [weaponId, catalogue] : _configsDictionary) {
        // Must come before the comparisons below, where an id left out in the asset would
        // otherwise be `NONE` and be reported as a mismatch.
        catalogue.AdoptIds(weaponId);
        const std::vector<EWeaponSkinId> keys = catalogue.GetKeys();
        for (int i = 0; i < catalogue.ItemsCount(); ++i) {
            const WeaponSkinConfig* skin = catalogue.GetItemConfig(i);
            // `GetKeys` follows the catalogue order, so the same index gives the key and the
            // configuration of one entry.
            const EWeaponSkinId key = keys[static_cast<std::size_t>(i)];
            std::string at = archive.Pointer() + "/configsDictionary";
            Engine::AppendPointerToken(at, Engine::EnumNameOrNumber(weaponId));
            at += "/configsDictionary";
            Engine::AppendPointerToken(at, Engine::EnumNameOrNumber(key));
            if (skin->WeaponId() != weaponId) {
                archive.AddError({archive.File(), at + "/weaponId",
                    "skin " + Engine::EnumNameOrNumber(skin->SkinId()) + " names weapon " + Engine::EnumNameOrNumber(skin->WeaponId())
                        + " inside the catalogue of " + Engine::EnumNameOrNumber(weaponId)});
            }
            if (skin->SkinId() != key) {
                archive.AddError({archive.File(), at + "/skinId",
                    "skin id " + Engine::EnumNameOrNumber(skin->SkinId()) + " does not match its key "
                        + Engine::EnumNameOrNumber(key) + ": two entries would share one id"});
            }
            // `emplace` leaves an existing owner in place: if two weapons list `KNIFE_FORK`, the
            // one that comes first in the map keeps it and the error is reported at the later one.
            const auto [owner, added] = owners.emplace(key, weaponId);
            if (!added) {
                archive.AddError({archive.File(), at,
                    "skin " + Engine::EnumNameOrNumber(key) + " is listed by the catalogues of both "
                        + Engine::EnumNameOrNumber(owner->second) + " and " + Engine::EnumNameOrNumber(weaponId)});
            }
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
