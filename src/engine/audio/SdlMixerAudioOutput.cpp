/*
 * Plays clips through SDL_mixer. The constructor opens the device and records the format it really
 * got; PlayOneShot fetches a converted copy from ChunkFor and starts it on a free channel.
 * Conversions are cached per clip and freed only in the destructor, after playback has halted.
 * `_open` gates all playback, so a failed start leaves a silent but usable object.
 */
#include "engine/audio/SdlMixerAudioOutput.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Quillmont::Engine {

void SdlMixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    // Chunks made by Mix_QuickLoad_RAW do not own their bytes; only the chunk is freed.
    Mix_FreeChunk(chunk);
}

SdlMixerAudioOutput::SdlMixerAudioOutput(int channels)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("Audio: no audio device ({}); sounds are off", SDL_GetError());
        return;
    }
    // Tracked apart from `_open`, because the subsystem must be shut down even when opening the
    // mixer fails afterwards.
    _sdlStarted = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("Audio: no audio device ({}); sounds are off", Mix_GetError());
        return;
    }
    int frequency = 0;
    Uint16 format = 0;
    int deviceChannels = 0;
    // The device may open with another rate or channel count than requested, and ChunkFor must
    // convert to the actual one.
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || frequency <= 0 || deviceChannels <= 0) {
        spdlog::warn("Audio: unsupported device format {:#x}; sounds are off", format);
        Mix_CloseAudio();
        return;
    }
    _frequency = frequency;
    _format = format;
    _deviceChannels = deviceChannels;
    Mix_AllocateChannels(std::max(channels, 1));
    _open = true;
}

SdlMixerAudioOutput::~SdlMixerAudioOutput()
{
    if (_open) {
        // Channels must stop before the chunks they play are freed.
        Mix_HaltChannel(-1);
        _converted.clear();
        Mix_CloseAudio();
    }
    if (_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Returns the cached conversion or makes it. The cache is keyed by address, and each entry holds
// its clip, so that address cannot be reused by another clip while the entry exists.
Mix_Chunk* SdlMixerAudioOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip)
{
    if (const auto found = _converted.find(clip.get()); found != _converted.end()) {
        return found->second.chunk.get();
    }
    // Resample linearly to the device rate and copy the mono samples to every channel.
    const std::vector<float>& source = clip->Samples();
    const double step = static_cast<double>(clip->SampleRate()) / static_cast<double>(_frequency);
    // Counts the output positions that fall within the source: 3 samples at 22050 Hz on a 44100 Hz
    // device give step 0.5 and 5 frames, at 0, 0.5, 1, 1.5 and 2.
    const std::size_t frames = source.empty() ? 0
                                              : static_cast<std::size_t>(std::floor(static_cast<double>(source.size() - 1) / step)) + 1;
    const std::size_t sampleBytes = _format == AUDIO_F32SYS ? sizeof(float) : sizeof(std::int16_t);
    Converted converted;
    converted.clip = clip;
    converted.bytes.resize(std::max<std::size_t>(frames, 1) * static_cast<std::size_t>(_deviceChannels) * sampleBytes, 0);
    std::uint8_t* out = converted.bytes.data();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const std::size_t i = static_cast<std::size_t>(at);
        const float fraction = static_cast<float>(at - static_cast<double>(i));
        // The last sample has no successor and is interpolated with itself.
        const float next = i + 1 < source.size() ? source[i + 1] : source[i];
        const float value = source[i] + (next - source[i]) * fraction;
        for (int channel = 0; channel < _deviceChannels; ++channel) {
            if (_format == AUDIO_F32SYS) {
                std::memcpy(out, &value, sizeof(float));
            } else {
                // Clamping first keeps the scaled value within 16 bits.
                const auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
                std::memcpy(out, &pcm, sizeof(pcm));
            }
            out += sampleBytes;
        }
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (chunk == nullptr) {
        spdlog::warn("Audio: clip {} could not be prepared ({})", clip->Name(), Mix_GetError());
        // Nothing is cached on failure, so the next play of this clip tries again.
        return nullptr;
    }
    converted.chunk.reset(chunk);
    // Moving the vector keeps its heap buffer, so the chunk's pointer into `bytes` stays valid
    // inside the map.
    return _converted.emplace(clip.get(), std::move(converted)).first->second.chunk.get();
}

void SdlMixerAudioOutput::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume)
{
    if (!_open || clip == nullptr || clip->SampleCount() == 0) {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return;
    }
    // -1 picks a free channel; 0 means no repeats.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel is busy: this one-shot is dropped, as a full voice pool would drop it.
        return;
    }
    // A channel keeps its volume from an earlier play, so it is set every time. Volume 0.5 becomes
    // 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)));
}

void SdlMixerAudioOutput::Stop()
{
    if (_open) {
        // Halts all channels; the converted clips stay cached.
        Mix_HaltChannel(-1);
    }
}

} // namespace Quillmont::Engine
