/*
 * Records each play of a non-null clip with its clamped volume and unscaled time, dropping the
 * oldest record when full.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace Quillmont::Engine {

void NullAudioOutput::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume)
{
    if (clip == nullptr) {
        return;
    }
    const Time* time = Time::TryCurrent();
    const double now = time != nullptr ? time->UnscaledTime() : 0.0;
    if (_plays.size() == MaxRecordedPlays) {
        _plays.pop_front();
    }
    _plays.push_back({clip->Name(), ClampVolume(volume), now});
    // Not capped: after 4097 plays the list holds 4096 and this says 4097.
    ++_playCount;
}

} // namespace Quillmont::Engine
