/*
 * Maps a skin's fields to an archive for reading and writing, and checks the result after a read.
 */
#include "game/skins/WeaponSkinConfig.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void WeaponSkinConfig::Visit(Engine::Archive& archive)
{
    archive.Field("weaponId", _weaponId);
    archive.Field("skinId", _skinId);
    archive.Field("skinType", _skinType);
    archive.Field("miniIconSprite", _miniIconSprite);
    archive.Field("miniShadowIconSprite", _miniShadowIconSprite);
    archive.Field("miniShadowOutlineIconSprite", _miniShadowOutlineIconSprite);
    archive.Field("bigIconSprite", _bigIconSprite);
    archive.Field("unlockMode", _unlockMode);
    archive.Field("unlockValue", _unlockValue);
    archive.Field("openMode", _openMode);
    archive.Field("assetPath", _assetPath);
    // Only content being read is checked; writing neither reports nor changes a value.
    if (!archive.IsReading()) {
        return;
    }
    if (_assetPath.empty()) {
        archive.ErrorAt("assetPath", "a skin needs the path of its gun item template");
    }
    // Mode NONE is exempt, as such a skin needs no steps.
    if (_unlockMode != EWeaponSkinUnlockMode::NONE && _unlockValue < 1) {
        archive.ErrorAt("unlockValue", "a skin unlocked " + Engine::EnumNameOrNumber(_unlockMode) + " needs at least 1 step, got "
                + std::to_string(_unlockValue));
        // Reading goes on with a usable value: BY_LEVELS_COUNT with 0 is reported and becomes 1
        // step.
        _unlockValue = 1;
    }
}

} // namespace Quillmont::PulpBlitz::Game
