/*
 * Turns a JSON recipe into a finished clip in two stages. FromJson reads and checks the recipe and
 * stops at the first sign of errors; otherwise Render adds every layer into one buffer, then
 * applies the recipe's volume and clips. Oscillator phase, noise state and filter memory start
 * afresh for each layer, so layers cannot disturb one another, and Render touches no shared state.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillmont::Engine {

namespace {

// Gain at `t` seconds into a layer of `length` seconds. With attack 0.002, decay 0.1, sustain 0.3,
// release 0.1 and length 0.3, the release starts at 0.2 from level 0.3, so t = 0.25 gives 0.3 ×
// 0.5 = 0.15.
float EnvelopeAt(const SynthEnvelope& envelope, double t, double length)
{
    const auto held = [&](double at) {
        // A zero attack or decay never enters its branch, so neither division can be by zero.
        if (at < envelope.attack) {
            return static_cast<float>(at / envelope.attack);
        }
        if (at < envelope.attack + envelope.decay) {
            return 1.0f - (1.0f - envelope.sustain) * static_cast<float>((at - envelope.attack) / envelope.decay);
        }
        return envelope.sustain;
    };
    const double releaseStart = std::max(length - envelope.release, 0.0);
    // With no release, releaseStart equals length; the second test then avoids dividing by zero
    // below.
    if (t < releaseStart || length <= releaseStart) {
        return held(t);
    }
    // The release fades from wherever the envelope was, so a short layer does not click.
    return held(releaseStart) * static_cast<float>(std::max(0.0, (length - t) / (length - releaseStart)));
}

// One sample in -1..1 for a `phase` in 0..1. `noise` is the generator's state, advanced in place
// and used by NOISE alone.
float Oscillator(EWaveform wave, double phase, float duty, std::uint32_t& noise)
{
    switch (wave) {
    case EWaveform::SINE: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case EWaveform::SQUARE: return phase < duty ? 1.0f : -1.0f;
    case EWaveform::SAW: return static_cast<float>(2.0 * phase - 1.0);
    // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
    case EWaveform::TRIANGLE: return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
    case EWaveform::NOISE:
        // xorshift32: cheap, and the same seed gives the same noise on every machine.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

} // namespace

std::vector<float> ClipSynth::Render(const SynthRecipe& recipe)
{
    const double rate = static_cast<double>(std::max(recipe.sampleRate, 1));
    const std::size_t total = static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(recipe.duration) * rate)));
    std::vector<float> out(total, 0.0f);
    for (const SynthLayer& layer : recipe.layers) {
        const std::size_t first = static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(layer.start) * rate)));
        if (first >= total) {
            continue;
        }
        const double length = layer.duration ? static_cast<double>(*layer.duration)
                                              : static_cast<double>(recipe.duration) - static_cast<double>(layer.start);
        // Cutting to the samples left after `first` keeps every write inside `out`. The envelope
        // still follows the uncut length.
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(0.0, std::round(length * rate))), total - first);
        const double f0 = layer.frequency;
        const double f1 = layer.frequencyEnd.value_or(layer.frequency);
        // Smoothing factor of the one-pole filter: 3000 Hz at a rate of 44100 gives about 0.35. A
        // factor of 1 passes the sample through unfiltered.
        const double lowpass = layer.lowpass > 0.0f ? 1.0 - std::exp(-2.0 * std::numbers::pi * layer.lowpass / rate) : 1.0;
        // Xorshift never leaves state 0, so a zero seed is replaced.
        std::uint32_t noise = layer.seed != 0 ? layer.seed : 1u;
        // An exponential sweep between positive pitches multiplies by the same factor every
        // sample; stepping it saves a pow per sample, which made clip loading a visible share
        // of a short headless run. Other sweeps keep the direct formula.
        const bool steppedSweep = layer.sweep != EPitchSweep::LINEAR && f0 > 0.0 && f1 > 0.0 && count > 1;
        // The last sample lands on f1 after count - 1 steps: 880 to 220 over three samples has
        // factor 0.5, giving 880, 440, 220.
        const double sweepFactor = steppedSweep ? std::pow(f1 / f0, 1.0 / static_cast<double>(count - 1)) : 1.0;
        double steppedFrequency = f0;
        double phase = 0.0;
        double filtered = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            double frequency = steppedFrequency;
            if (steppedSweep) {
                steppedFrequency *= sweepFactor;
            } else {
                frequency = layer.sweep == EPitchSweep::LINEAR ? f0 + (f1 - f0) * progress : f0 * std::pow(f1 / f0, progress);
            }
            double sample = Oscillator(layer.wave, phase, layer.duty, noise);
            // Accumulating phase, rather than computing it from t, keeps the wave continuous while
            // the pitch moves; the wrap keeps it in the range Oscillator expects.
            phase += frequency / rate;
            phase -= std::floor(phase);
            filtered += lowpass * (sample - filtered);
            sample = filtered;
            out[first + i] += static_cast<float>(sample) * layer.amplitude * EnvelopeAt(layer.envelope, t, length);
        }
    }
    for (float& sample : out) {
        // Volume comes before the clip, so a sum of 1.6 at volume 0.5 survives as 0.8.
        sample = std::clamp(sample * recipe.volume, -1.0f, 1.0f);
    }
    return out;
}

ClipSynth::Result ClipSynth::FromJson(const Json& json, std::string_view sourceName)
{
    Result result;
    if (!json.is_object()) {
        result.errors.push_back({std::string(sourceName), "", "a sound recipe must be a JSON object"});
        return result;
    }
    SynthRecipe recipe;
    ReadArchive reader(json, std::string(sourceName));
    recipe.Visit(reader);
    // Render sizes its buffer from duration and sample rate, so a recipe that failed its range
    // checks must not reach it.
    if (reader.HasErrors()) {
        result.errors = reader.TakeErrors();
        return result;
    }
    result.clip = std::make_shared<AudioClip>(std::string(sourceName), recipe.sampleRate, Render(recipe));
    return result;
}

} // namespace Quillmont::Engine
