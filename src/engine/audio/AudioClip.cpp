#include "engine/audio/AudioClip.h"

#include "engine/asset/Archive.h"
#include "engine/audio/ClipSynth.h"
#include "engine/time/FrameProfiler.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
{
    SetName(std::move(name));
    SetSamples(sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, std::span<const std::int16_t> pcm)
{
    std::vector<float> samples(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(samples));
}

void AudioClip::SetSamples(int sampleRate, std::vector<float> samples)
{
    _sampleRate = sampleRate >= 1 ? sampleRate : 44100;
    for (float& sample : samples) {
        // NaN would reach the speakers as noise; it becomes silence.
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    }
    _samples = std::move(samples);
}

double AudioClip::LengthSeconds() const
{
    return static_cast<double>(_samples.size()) / static_cast<double>(_sampleRate);
}

float AudioClip::Peak() const
{
    float peak = 0.0f;
    for (const float sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::vector<std::int16_t> AudioClip::ToInt16() const
{
    std::vector<std::int16_t> pcm(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(_samples[i] * 32767.0f));
    }
    return pcm;
}

void AudioClip::Read(Archive& archive)
{
    SynthRecipe recipe;
    recipe.Visit(archive);
    if (archive.HasErrors()) {
        SetSamples(recipe.sampleRate, {});
        return;
    }
    const ProfileScope profile(EProfileSection::AUDIO);
    SetSamples(recipe.sampleRate, ClipSynth::Render(recipe));
}

} // namespace Quillmont::Engine
