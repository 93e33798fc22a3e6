#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/audio/AudioClip.h"

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// One clip a sound may play, with its volume. Content: {"audioClip": "Sounds/Clips/X", "volume": 1}.
class AudioClipConfig {
public:
    [[nodiscard]] const std::shared_ptr<Engine::AudioClip>& GetAudioClip() const { return _audioClip.Shared(); }
    /// 0..1, default 1.
    [[nodiscard]] float GetVolume() const { return _volume; }

    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip);
    void SetVolume(float volume) { _volume = volume; }

    void Visit(Engine::Archive& archive);

private:
    Engine::AssetRef<Engine::AudioClip> _audioClip;
    float _volume = 1.0f;
};

} // namespace Quillmont::PulpBlitz::Game
