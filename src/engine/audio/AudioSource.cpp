/*
 * Passes plays and stops on to the current audio output, looked up at each call, and keeps this
 * component's volume within 0..1.
 */
#include "engine/audio/AudioSource.h"

#include "engine/asset/Archive.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/time/FrameProfiler.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) const
{
    const ProfileScope profile(EProfileSection::AUDIO);
    IAudioOutput* output = IAudioOutput::Current();
    if (output == nullptr || _mute || !IsActiveAndEnabled()) {
        return;
    }
    // Volumes multiply: 0.5 here on a source at 0.5 plays at 0.25.
    output->PlayOneShot(clip, volume * _volume);
}

void AudioSource::Stop() const
{
    if (IAudioOutput* output = IAudioOutput::Current()) {
        output->Stop();
    }
}

void AudioSource::SetVolume(float volume)
{
    // `std::clamp` would let NaN through, so NaN leaves the old volume in place.
    if (!std::isnan(volume)) {
        _volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void AudioSource::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("volume", _volume);
    archive.Field("mute", _mute);
    if (archive.IsReading()) {
        // `Field` writes straight into the member, so a loaded value is clamped here.
        SetVolume(_volume);
    }
}

} // namespace Quillmont::Engine
