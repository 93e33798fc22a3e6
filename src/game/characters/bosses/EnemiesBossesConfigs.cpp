/*
 * Looks up boss configs by character id and keeps each config's own id in step with its key.
 * Reading fills in or checks that id, and `SetConfig` overwrites it.
 */
#include "game/characters/bosses/EnemiesBossesConfigs.h"

#include "engine/asset/Archive.h"
#include "engine/object/EnumNames.h"

namespace Quillmont::PulpBlitz::Game {

void EnemiesBossesConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("configsDictionary", _configsDictionary);
    if (!archive.IsReading()) {
        return;
    }
    for (auto& [id, config] : _configsDictionary) {
        // An entry may leave its id out and takes it from the key. One that names a different boss
        // is reported and keeps its own id.
        if (config.GetCharacterItem() == ECharacterId::NONE) {
            config.SetCharacterItem(id);
        } else if (config.GetCharacterItem() != id) {
            archive.ErrorAt("configsDictionary", "the entry " + std::string(Engine::EnumNameOrNumber(id))
                + " names another boss: " + std::string(Engine::EnumNameOrNumber(config.GetCharacterItem())));
        }
    }
}

// The pointer leads into the dictionary itself, so a later `SetConfig` for the same id changes the
// config behind it.
const EnemyBossConfig* EnemiesBossesConfigs::GetConfig(ECharacterId id) const
{
    const auto found = _configsDictionary.find(id);
    return found != _configsDictionary.end() ? &found->second : nullptr;
}

void EnemiesBossesConfigs::SetConfig(ECharacterId id, EnemyBossConfig config)
{
    config.SetCharacterItem(id);
    _configsDictionary.insert_or_assign(id, std::move(config));
}

} // namespace Quillmont::PulpBlitz::Game
