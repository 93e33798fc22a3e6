/*
 * Holds the sound configurations in a map by id and keeps each entry's own id in line with its
 * key.
 */
#include "services/settings/SoundsConfigs.h"

#include "engine/asset/Archive.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

const SoundConfig* SoundsConfigs::Find(ESoundId id) const
{
    // The pointer refers into the map, so it stays valid while other ids are added, but not after
    // its own entry is removed.
    const auto found = _configs.find(id);
    return found != _configs.end() ? &found->second : nullptr;
}

void SoundsConfigs::SetConfig(ESoundId id, SoundConfig config)
{
    // Overwrites whatever id the caller left in `config`, so the entry cannot disagree with its
    // key.
    config.SetSoundId(id);
    _configs.insert_or_assign(id, std::move(config));
}

void SoundsConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("configs", _configs);
    if (!archive.IsReading()) {
        return;
    }
    for (auto& [id, config] : _configs) {
        if (config.GetSoundId() == ESoundId::NONE) {
            config.SetSoundId(id);
        } else if (config.GetSoundId() != id) {
            // For example, `BOX_DESTROY` stored under the key `GLASS_DESTROY` is reported with
            // both ids.
            std::string reason = "soundId ";
            reason += Engine::EnumNameOrNumber(config.GetSoundId());
            reason += " does not match its key ";
            reason += Engine::EnumNameOrNumber(id);
            archive.ErrorAt("configs", std::move(reason));
        }
    }
}

} // namespace Quillmont::PulpBlitz::Game
