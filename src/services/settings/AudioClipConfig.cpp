/*
 * Keeps a clip reference paired with its path, and reads or writes the clip and its volume.
 */
#include "services/settings/AudioClipConfig.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void AudioClipConfig::SetAudioClip(std::shared_ptr<Engine::AudioClip> clip)
{
    // The path is taken before `clip` is moved from; a null clip gives an empty path.
    std::string path = clip != nullptr ? clip->Path() : std::string();
    _audioClip = Engine::AssetRef<Engine::AudioClip>(std::move(path), std::move(clip));
}

void AudioClipConfig::Visit(Engine::Archive& archive)
{
    archive.Field("audioClip", _audioClip);
    archive.Field("volume", _volume);
    // The negated range also rejects NaN, which fails both comparisons.
    if (archive.IsReading() && archive.Has("volume") && !(_volume >= 0.0f && _volume <= 1.0f)) {
        archive.ErrorAt("volume", "must be between 0 and 1");
    }
}

} // namespace Quillmont::PulpBlitz::Game
