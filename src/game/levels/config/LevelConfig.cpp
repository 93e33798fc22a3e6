/*
 * Reads, writes and checks one level entry. Visit uses the same field calls in both directions,
 * and on reading it also notes whether the id was authored and checks the boss. It stores the
 * entry's pointer too, which ValidateEntry needs to place its report, so the entry has to be read
 * before it is validated.
 */
#include "game/levels/config/LevelConfig.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"
#include "engine/asset/Template.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void LevelConfig::SetId(int id)
{
    if (_id < 0) {
        _id = id;
    }
}

void LevelConfig::Visit(Engine::Archive& archive)
{
    ReportUnknownFields(archive,
        {"type", "name", "assetPath", "levelType", "bossCharacterId", "id", "gameType", "isLevelRandomized"}, "LevelConfig");
    if (archive.IsReading()) {
        _pointer = archive.Pointer();
    }
    archive.Field("name", _name);
    archive.Field("assetPath", _assetPath);
    archive.Field("levelType", _levelType);
    archive.Field("bossCharacterId", _bossCharacterId);
    archive.Field("id", _id);
    archive.Field("gameType", _gameType);
    archive.Field("isLevelRandomized", _isLevelRandomized);
    if (!archive.IsReading()) {
        return;
    }
    // A written negative id such as -1 counts as not authored, so SetId can still number the
    // level.
    _hasAuthoredId = archive.Has("id") && _id >= 0;
    // The boss-fight level item and the location panel both need to know the boss.
    if (_levelType == ELevelType::BOSS_FIGHT && static_cast<int>(_bossCharacterId) / 100 != 4) {
        // Integer division drops the last two digits: 400 to 499 give 4 and pass, while 399 gives
        // 3 and is reported.
        archive.ErrorAt("bossCharacterId", "a BOSS_FIGHT level names its boss (an ENEMY_BOSS_ id)");
    }
}

void LevelConfig::ValidateEntry(Engine::AssetValidation& validation) const
{
    const std::string& pointer = _pointer;
    const std::string path = Tools::ResourcesController::RemoveExtension(_assetPath);
    validation.RequireObjectTemplate(pointer + "/assetPath", path);
}

} // namespace Quillmont::PulpBlitz::Game
