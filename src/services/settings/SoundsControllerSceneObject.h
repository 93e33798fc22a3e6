#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quillmont::Engine {
class AudioClip;
}

namespace Quillmont::PulpBlitz::Game {

/// The sound player: the object, made from a template by the sounds installer, whose audio
/// source plays every sound effect. The engine has one listener for the whole game, so there
/// is no listener to hold here. Content field: soundsAudioSource (e.g. "#AudioSource").
class SoundsControllerSceneObject : public Engine::Component {
public:
    /// Plays `clip` once at `volume` (0..1) over what is playing; nothing without a source.
    void PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip, float volume) const;
    /// Cuts every sound that is playing.
    void StopSounds() const;

    [[nodiscard]] Engine::AudioSource* GetSoundsAudioSource() const { return _soundsAudioSource.Get(); }
    void SetSoundsAudioSource(Engine::AudioSource* source) { _soundsAudioSource = source; }

    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::AudioSource> _soundsAudioSource;
};

} // namespace Quillmont::PulpBlitz::Game
