#pragma once

#include "engine/asset/Asset.h"
#include "services/settings/ESoundId.h"
#include "services/settings/SoundConfig.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

/// Every sound of the game by id (a configuration asset, "type": "SoundsConfigs"):
///
///     {"type": "SoundsConfigs", "configs": {"BOX_DESTROY": {"soundId": "BOX_DESTROY",
///         "audioClips": [{"audioClip": "Sounds/Clips/BoxDestroy_1", "volume": 0.9}]}}}
///
/// An entry's `soundId` may be left out (it takes its key); one that names another id than its
/// key is reported, since the lookup goes by key and the mistake would play the wrong sound.
class SoundsConfigs : public Engine::Asset {
public:
    [[nodiscard]] const std::map<ESoundId, SoundConfig>& GetConfigs() const { return _configs; }
    /// The configuration of `id`, or null when it has none.
    [[nodiscard]] const SoundConfig* Find(ESoundId id) const;
    /// Adds or replaces the configuration of `id` (code-built configurations and tests).
    void SetConfig(ESoundId id, SoundConfig config);

    void Visit(Engine::Archive& archive) override;

private:
    std::map<ESoundId, SoundConfig> _configs;
};

} // namespace Quillmont::PulpBlitz::Game
