/*
 * Forwards play and stop calls to the audio source named by content, and does nothing when there
 * is no source.
 */
#include "services/settings/SoundsControllerSceneObject.h"

#include "engine/asset/Archive.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Quillmont::PulpBlitz::Game {

void SoundsControllerSceneObject::PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip, float volume) const
{
    if (Engine::AudioSource* source = _soundsAudioSource.Get()) {
        source->PlayOneShot(clip, volume);
    }
}

void SoundsControllerSceneObject::StopSounds() const
{
    if (Engine::AudioSource* source = _soundsAudioSource.Get()) {
        source->Stop();
    }
}

void SoundsControllerSceneObject::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    // The string is the key used in content, so renaming it here means changing the content too.
    archive.Field("soundsAudioSource", _soundsAudioSource);
}

} // namespace Quillmont::PulpBlitz::Game
