#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Quillmont::Engine {

class AudioClip;

/// The scene's handle on the shared audio output (`IAudioOutput::Current()`): plays one-shots
/// at its own volume times the volume of each play. Without an output, or while muted or
/// disabled, playing does nothing. Main thread only.
class AudioSource : public Component {
public:
    /// Plays `clip` at `volume` × `Volume()` over whatever is playing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f) const;
    /// Cuts every sound of the shared output.
    void Stop() const;

    /// 0..1, default 1.
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    void Visit(Archive& archive) override;

private:
    float _volume = 1.0f;
    bool _mute = false;
};

} // namespace Quillmont::Engine
