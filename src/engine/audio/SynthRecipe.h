#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class Archive;

/// The oscillator of a synthesis layer; "noise" is white noise (colour it with `lowpass`).
enum class EWaveform : std::uint8_t { SINE, SQUARE, SAW, TRIANGLE, NOISE };
/// How a layer's pitch moves from `frequency` to `frequencyEnd`: evenly in hertz, or evenly in
/// musical steps.
enum class EPitchSweep : std::uint8_t { LINEAR, EXPONENTIAL };

template <>
struct EnumTraits<EWaveform> {
    static constexpr std::array entries{std::pair{EWaveform::SINE, std::string_view("sine")},
        std::pair{EWaveform::SQUARE, std::string_view("square")}, std::pair{EWaveform::SAW, std::string_view("saw")},
        std::pair{EWaveform::TRIANGLE, std::string_view("triangle")}, std::pair{EWaveform::NOISE, std::string_view("noise")}};
};
template <>
struct EnumTraits<EPitchSweep> {
    static constexpr std::array entries{
        std::pair{EPitchSweep::LINEAR, std::string_view("linear")}, std::pair{EPitchSweep::EXPONENTIAL, std::string_view("exponential")}};
};

/// Attack, decay, sustain, release: the loudness over a layer's length. Times in seconds;
/// `sustain` is the level (0..1) held after the decay until the release, which ends with the
/// layer.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;

    void Visit(Archive& archive);
};

/// One voice of a synthesised sound. Layers are summed.
struct SynthLayer {
    EWaveform wave = EWaveform::SINE;
    /// Pitch in hertz at the layer's start, and (optionally) at its end.
    float frequency = 440.0f;
    std::optional<float> frequencyEnd;
    EPitchSweep sweep = EPitchSweep::EXPONENTIAL;
    /// Peak level before the envelope, 0..1.
    float amplitude = 0.5f;
    /// Seconds from the clip's start, and length in seconds (none: to the clip's end).
    float start = 0.0f;
    std::optional<float> duration;
    /// Square waves: the fraction of each period spent high.
    float duty = 0.5f;
    /// One-pole low-pass cut-off in hertz; 0 leaves the layer unfiltered.
    float lowpass = 0.0f;
    /// Noise only: the same seed gives the same noise.
    std::uint32_t seed = 1;
    SynthEnvelope envelope;

    void Visit(Archive& archive);
};

/// A sound described as data (an "AudioClip" asset):
///
///     {"type": "AudioClip", "duration": 0.3, "volume": 0.8, "layers": [
///         {"wave": "square", "frequency": 880, "frequencyEnd": 220, "amplitude": 0.4,
///          "envelope": {"attack": 0.002, "decay": 0.1, "sustain": 0.3, "release": 0.1}},
///         {"wave": "noise", "amplitude": 0.2, "duration": 0.05, "lowpass": 3000}]}
///
/// Reading checks ranges and unknown keys, reporting each problem at its JSON pointer.
struct SynthRecipe {
    /// Samples per second, 8000..96000.
    int sampleRate = 44100;
    /// Clip length in seconds, above 0 and at most `MaxDurationSeconds`; required in files.
    float duration = 0.25f;
    /// Multiplies the mix, 0..1; the result is clipped to -1..1.
    float volume = 1.0f;
    std::vector<SynthLayer> layers;

    static constexpr float MaxDurationSeconds = 30.0f;

    void Visit(Archive& archive);
};

} // namespace Quillmont::Engine
