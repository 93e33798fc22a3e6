#pragma once

#include <memory>

namespace Quillmont::Engine {

class AudioClip;

/// The one audio source the game plays through, with one listener. One-shots overlap; `Stop`
/// cuts them all. Playback runs in real time, so slow motion and a paused game do not change
/// it. Constructing an output makes it current; destroying the current one leaves none.
/// Main thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput();
    IAudioOutput(const IAudioOutput&) = delete;
    IAudioOutput& operator=(const IAudioOutput&) = delete;

    /// Starts `clip` now at `volume` (0..1; clamped, NaN is silence), over whatever is playing.
    /// A null clip does nothing.
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
    /// Cuts every sound that is playing.
    virtual void Stop() = 0;
    /// False when sound cannot be heard (no device); playing is then a no-op.
    [[nodiscard]] virtual bool IsAvailable() const = 0;

    /// The output sounds go to, or null when there is none.
    [[nodiscard]] static IAudioOutput* Current();

protected:
    IAudioOutput();
    /// `volume` clamped into 0..1, NaN as 0.
    [[nodiscard]] static float ClampVolume(float volume);
};

} // namespace Quillmont::Engine
