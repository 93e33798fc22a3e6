#pragma once

#include "game/levels/config/LocationIconSprite.h"
#include "game/skins/IWeaponSkinConfig.h"

#include <string>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// One skin of a weapon's catalogue:
///
///     {"weaponId": "KNIFE", "skinId": "KNIFE_FORK", "skinType": "SIMPLE",
///      "miniIconSprite": "UI/Sprites/KnifeSkins#fork", "miniShadowIconSprite": "...#fork_shadow",
///      "miniShadowOutlineIconSprite": "...#fork_outline", "bigIconSprite": "...#fork_big",
///      "unlockMode": "BY_LEVELS_COUNT", "unlockValue": 3, "openMode": "BY_ADS",
///      "assetPath": "Weapons/Knife/KnifeFork"}
///
/// The path names the gun item template of the skin; icons are sprites written
/// "Atlas/Path#SpriteName". `weaponId` and `skinId` may be left out inside a catalogue (they take
/// the keys). Defaults: type `SIMPLE`, unlocked and opened from the start (modes `NONE`),
/// unlock value 1. Reading reports a skin without a gun template path, and an unlock value
/// below 1 for a skin that has to be unlocked (it could never be, or would be at once).
class WeaponSkinConfig : public IWeaponSkinConfig {
public:
    [[nodiscard]] EWeaponId WeaponId() const override { return _weaponId; }
    [[nodiscard]] EWeaponSkinId SkinId() const override { return _skinId; }
    [[nodiscard]] EWeaponSkinType SkinType() const override { return _skinType; }
    [[nodiscard]] const Engine::Sprite& MiniIconSprite() const override { return _miniIconSprite.sprite; }
    [[nodiscard]] const Engine::Sprite& MiniShadowIconSprite() const override { return _miniShadowIconSprite.sprite; }
    [[nodiscard]] const Engine::Sprite& MiniShadowOutlineIconSprite() const override
    {
        return _miniShadowOutlineIconSprite.sprite;
    }
    [[nodiscard]] const Engine::Sprite& BigIconSprite() const override { return _bigIconSprite.sprite; }
    [[nodiscard]] EWeaponSkinUnlockMode UnlockMode() const override { return _unlockMode; }
    [[nodiscard]] int UnlockValue() const override { return _unlockValue; }
    [[nodiscard]] EWeaponSkinOpenMode OpenMode() const override { return _openMode; }
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }

    void SetWeaponId(EWeaponId id) { _weaponId = id; }
    void SetSkinId(EWeaponSkinId id) { _skinId = id; }
    void SetSkinType(EWeaponSkinType type) { _skinType = type; }
    void SetUnlock(EWeaponSkinUnlockMode mode, int value)
    {
        _unlockMode = mode;
        _unlockValue = value;
    }
    void SetOpenMode(EWeaponSkinOpenMode mode) { _openMode = mode; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    void Visit(Engine::Archive& archive);

private:
    EWeaponId _weaponId = EWeaponId::NONE;
    EWeaponSkinId _skinId = EWeaponSkinId::NONE;
    EWeaponSkinType _skinType = EWeaponSkinType::SIMPLE;
    // Icons share the sprite reference of the location icons: an atlas path and a sprite name.
    LocationIconSprite _miniIconSprite;
    LocationIconSprite _miniShadowIconSprite;
    LocationIconSprite _miniShadowOutlineIconSprite;
    LocationIconSprite _bigIconSprite;
    EWeaponSkinUnlockMode _unlockMode = EWeaponSkinUnlockMode::NONE;
    int _unlockValue = 1;
    EWeaponSkinOpenMode _openMode = EWeaponSkinOpenMode::NONE;
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
