#pragma once

#include "engine/asset/Asset.h"
#include "engine/di/InterfaceList.h"
#include "game/skins/IWeaponsSkinsConfigs.h"
#include "game/skins/WeaponSkinsConfigs.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

/// Every weapon's skin catalogue (a configuration asset, "type": "WeaponsSkinsConfigs"):
///
///     {"type": "WeaponsSkinsConfigs", "configsDictionary": {"KNIFE": {"configsDictionary":
///         {"KNIFE_DEFAULT": {"assetPath": "Weapons/Knife/KnifeDefault"}}}}}
///
/// A skin entry whose `weaponId` names another weapon than its catalogue is reported.
class WeaponsSkinsConfigs : public Engine::Asset, public IWeaponsSkinsConfigs {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponsSkinsConfigs>;

    [[nodiscard]] const WeaponSkinsConfigs* GetItemConfig(EWeaponId weaponId) const override;
    /// Adds or replaces a catalogue (built in code, tests).
    void SetItemConfig(EWeaponId weaponId, WeaponSkinsConfigs configs);

    void Visit(Engine::Archive& archive) override;
    void Validate(Engine::AssetValidation& validation) const override;

private:
    std::map<EWeaponId, WeaponSkinsConfigs> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
