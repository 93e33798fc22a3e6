#pragma once

#include "services/settings/AudioClipConfig.h"
#include "services/settings/ESoundId.h"

#include <vector>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// The clips one sound id may play; one is picked at random each time. Content:
/// {"soundId": "BOX_DESTROY", "audioClips": [{"audioClip": "Sounds/Clips/BoxDestroy_1"}, ...]}.
class SoundConfig {
public:
    [[nodiscard]] ESoundId GetSoundId() const { return _soundId; }
    [[nodiscard]] const std::vector<AudioClipConfig>& GetAudioClips() const { return _audioClips; }

    void SetSoundId(ESoundId id) { _soundId = id; }
    void SetAudioClips(std::vector<AudioClipConfig> clips) { _audioClips = std::move(clips); }

    void Visit(Engine::Archive& archive);

private:
    ESoundId _soundId = ESoundId::NONE;
    std::vector<AudioClipConfig> _audioClips;
};

} // namespace Quillmont::PulpBlitz::Game
