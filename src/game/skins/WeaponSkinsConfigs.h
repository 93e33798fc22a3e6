#pragma once

#include "game/skins/IWeaponSkinsConfigs.h"
#include "game/skins/WeaponSkinConfig.h"

#include <utility>
#include <vector>

namespace Quillmont::Engine {
class AssetValidation;
}

namespace Quillmont::PulpBlitz::Game {

/// One weapon's catalogue of skins, in authored order (the catalogue order):
/// {"configsDictionary": {"KNIFE_DEFAULT": {...}, "KNIFE_FORK": {...}}}.
class WeaponSkinsConfigs : public IWeaponSkinsConfigs {
public:
    [[nodiscard]] int ItemsCount() const override { return static_cast<int>(_configsDictionary.size()); }
    [[nodiscard]] const WeaponSkinConfig* GetItemConfig(EWeaponSkinId id) const override;
    [[nodiscard]] const WeaponSkinConfig* GetItemConfig(int index) const override;
    [[nodiscard]] std::vector<const IWeaponSkinConfig*> GetItemsConfigs(EWeaponSkinType skinType) const override;
    /// Appends or replaces the entry of `config.SkinId()` (catalogues built in code, tests).
    void SetItemConfig(WeaponSkinConfig config);

    /// Reading fills each entry's missing `skinId` from its key and `weaponId` from `weaponId`.
    void Visit(Engine::Archive& archive);
    void AdoptIds(EWeaponId weaponId);
    /// The keys of the entries, in catalogue order.
    [[nodiscard]] std::vector<EWeaponSkinId> GetKeys() const;
    /// Each entry's `assetPath` must name an object template (the skin's gun item); `pointer`
    /// is where this catalogue's entries are written.
    void ValidateEntries(Engine::AssetValidation& validation, const std::string& pointer) const;

private:
    std::vector<std::pair<EWeaponSkinId, WeaponSkinConfig>> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
