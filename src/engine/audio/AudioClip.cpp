/*
 * Holds a clip either as finished samples or as a recipe still to be rendered, and turns the
 * second into the first inside `Samples()`. PCM, raw floats and rendered recipes all pass through
 * `Cleaned`. Count, length, peak and PCM export read through `Samples()`, so the first of them to
 * be called pays for the rendering.
 */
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
        // Full negative scale maps exactly: -32768 becomes -1.0, while 32767 becomes just under
        // 1.0.
        samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(samples));
}

void AudioClip::SetSamples(int sampleRate, std::vector<float> samples)
{
    const std::lock_guard lock(_synthesis);
    _sampleRate = sampleRate >= 1 ? sampleRate : 44100;
    // Drops a pending recipe, which would otherwise overwrite these samples at the next
    // `Samples()` call.
    _recipe.reset();
    _samples = Cleaned(std::move(samples));
}

std::vector<float> AudioClip::Cleaned(std::vector<float> samples)
{
    for (float& sample : samples) {
        // NaN would reach the speakers as noise; it becomes silence.
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    }
    return samples;
}

const std::vector<float>& AudioClip::Samples() const
{
    const std::lock_guard lock(_synthesis);
    if (_recipe) {
        // The recipe was checked when it was read; rendering it cannot fail.
        const ProfileScope profile(EProfileSection::AUDIO);
        _samples = Cleaned(ClipSynth::Render(*_recipe));
        // An empty recipe marks the rendering as done. The returned reference is used after the
        // lock is released, which holds because from here on only `SetSamples` replaces the
        // vector.
        _recipe.reset();
    }
    return _samples;
}

bool AudioClip::IsSynthesized() const
{
    const std::lock_guard lock(_synthesis);
    // Also true for a clip that never had a recipe or whose recipe had errors.
    return !_recipe.has_value();
}

double AudioClip::LengthSeconds() const
{
    // `SetSamples` keeps the rate at 1 or more, so the divisor is never zero.
    return static_cast<double>(SampleCount()) / static_cast<double>(_sampleRate);
}

float AudioClip::Peak() const
{
    float peak = 0.0f;
    for (const float sample : Samples()) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::vector<std::int16_t> AudioClip::ToInt16() const
{
    const std::vector<float>& samples = Samples();
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Scaled by 32767 rather than 32768 so that 1.0 still fits in 16 bits; -1.0 gives -32767.
        pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] * 32767.0f));
    }
    return pcm;
}

void AudioClip::Read(Archive& archive)
{
    SynthRecipe recipe;
    recipe.Visit(archive);
    // Must come before the lock below: `SetSamples` takes the same non-recursive mutex and clears
    // `_recipe`.
    SetSamples(recipe.sampleRate, {});
    if (!archive.HasErrors()) {
        const std::lock_guard lock(_synthesis);
        _recipe = std::move(recipe);
    }
}

} // namespace Quillmont::Engine
