#pragma once

#include "engine/audio/IAudioOutput.h"

#include <cstddef>
#include <deque>
#include <string>

namespace Quillmont::Engine {

/// Plays nothing but records what would have been heard, for headless runs and tests. Only the
/// latest `MaxRecordedPlays` plays are kept, so a long headless run does not grow.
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

    /// How many of the latest plays `Plays()` keeps; older ones are dropped.
    static constexpr std::size_t MaxRecordedPlays = 4096;

    NullAudioOutput() = default;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop() override { ++_stopCount; }
    [[nodiscard]] bool IsAvailable() const override { return true; }

    /// The latest plays (at most `MaxRecordedPlays`), oldest first.
    [[nodiscard]] const std::deque<Play>& Plays() const { return _plays; }
    /// Every play since construction or `Clear()`, the dropped ones included.
    [[nodiscard]] std::size_t PlayCount() const { return _playCount; }
    [[nodiscard]] int StopCount() const { return _stopCount; }
    void Clear()
    {
        _plays.clear();
        _playCount = 0;
        _stopCount = 0;
    }

private:
    std::deque<Play> _plays;
    std::size_t _playCount = 0;
    int _stopCount = 0;
};

} // namespace Quillmont::Engine
