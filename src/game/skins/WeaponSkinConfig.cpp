/*
 * Ties a skin entry's fields to their content names, whichever way the archive runs.
 */
#include "game/skins/WeaponSkinConfig.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void WeaponSkinConfig::Visit(Engine::Archive& archive)
{
    archive.Field("weaponId", _weaponId);
    archive.Field("skinId", _skinId);
    archive.Field("assetPath", _assetPath);
}

} // namespace Quillmont::PulpBlitz::Game
