#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

#include <string>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// One skin of a weapon's catalogue: {"weaponId": "KNIFE", "skinId": "KNIFE_DEFAULT",
/// "assetPath": "Weapons/Knife/KnifeDefault"}, the path naming the gun item template of the
/// skin. `weaponId` and `skinId` may be left out inside a catalogue (they take the keys).
class WeaponSkinConfig : public Tools::IResourcesAssetPathContainer {
public:
    [[nodiscard]] EWeaponId WeaponId() const { return _weaponId; }
    [[nodiscard]] EWeaponSkinId SkinId() const { return _skinId; }
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }

    void SetWeaponId(EWeaponId id) { _weaponId = id; }
    void SetSkinId(EWeaponSkinId id) { _skinId = id; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    void Visit(Engine::Archive& archive);

private:
    EWeaponId _weaponId = EWeaponId::NONE;
    EWeaponSkinId _skinId = EWeaponSkinId::NONE;
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
