/*
 * Binds a boss's texts, portrait and id to named asset fields; the title size alone is range
 * checked, so zero or a negative value is refused.
 */
#include "game/characters/bosses/EnemyBossConfig.h"

#include "engine/asset/Archive.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void EnemyBossConfig::Visit(Engine::Archive& archive)
{
    archive.Field("assetPath", _assetPath);
    archive.Field("characterItem", _characterItem);
    archive.Field("iconSprite", _iconSprite);
    archive.Field("nameText", _nameText);
    archive.Field("titleText", _titleText);
    ReadRangedField(archive, "titleFontSize", _titleFontSize, EConfigRange::POSITIVE);
}

} // namespace Quillmont::PulpBlitz::Game
