#pragma once

#include "engine/audio/IAudioOutput.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

/// Plays nothing but records what would have been heard, for headless runs and tests.
class NullAudioOutput final : public IAudioOutput {
public:
    struct Play {
        /// The clip's name (its asset path's last part, or the name it was made with).
        std::string clipName;
        /// The volume after clamping, 0..1.
        float volume = 0.0f;
        /// Unscaled seconds since the engine started (0 without a running engine).
        double timeSeconds = 0.0;
    };

    NullAudioOutput() = default;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop() override { ++_stopCount; }
    [[nodiscard]] bool IsAvailable() const override { return true; }

    /// Every play so far, oldest first.
    [[nodiscard]] const std::vector<Play>& Plays() const { return _plays; }
    [[nodiscard]] int StopCount() const { return _stopCount; }
    void Clear()
    {
        _plays.clear();
        _stopCount = 0;
    }

private:
    std::vector<Play> _plays;
    int _stopCount = 0;
};

} // namespace Quillmont::Engine
