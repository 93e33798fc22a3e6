#pragma once

#include "engine/audio/IAudioOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Quillmont::Engine {

/// Sound through SDL2_mixer: every one-shot gets a mixer channel of its own (up to
/// `channels` at once; more are dropped while all are busy), so they overlap. Each clip is
/// converted to the device's format once, on its first play, and kept until the output goes.
/// Without an audio device it logs one line and stays silent (`IsAvailable` false).
/// Main thread only.
class SdlMixerAudioOutput final : public IAudioOutput {
public:
    explicit SdlMixerAudioOutput(int channels = 32);
    ~SdlMixerAudioOutput() override;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop() override;
    [[nodiscard]] bool IsAvailable() const override { return _open; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    [[nodiscard]] Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    bool _sdlStarted = false;
    bool _open = false;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _deviceChannels = 0;
    std::map<const AudioClip*, Converted> _converted;
};

} // namespace Quillmont::Engine
