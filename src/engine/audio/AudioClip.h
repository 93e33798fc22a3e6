#pragma once

#include "engine/asset/Asset.h"
#include "engine/audio/SynthRecipe.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// A mono sound in memory: float samples in -1..1 at `SampleRate()` per second. Built in code,
/// from 16-bit PCM, or as a content asset from a synthesis recipe (type "AudioClip", see
/// `SynthRecipe`); a recipe with errors reports them and leaves the clip silent. A recipe clip
/// is synthesised the first time its samples are asked for (a headless run, whose output never
/// reads them, makes none), once, whichever thread asks. Immutable once built; shared by
/// `std::shared_ptr`. Created and destroyed on the main thread (it is an `Object`).
class AudioClip : public Asset {
public:
    /// An empty (silent, zero-length) clip at 44.1 kHz; what the asset store creates first.
    AudioClip() = default;
    /// `samples` are clamped to -1..1; a rate below 1 counts as 44100.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// From signed 16-bit PCM.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromInt16(std::string name, int sampleRate, std::span<const std::int16_t> pcm);

    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] const std::vector<float>& Samples() const;
    [[nodiscard]] std::size_t SampleCount() const { return Samples().size(); }
    /// Length in seconds.
    [[nodiscard]] double LengthSeconds() const;
    /// The largest absolute sample (0 for silence).
    [[nodiscard]] float Peak() const;
    /// The samples as signed 16-bit PCM.
    [[nodiscard]] std::vector<std::int16_t> ToInt16() const;

    /// Reads the clip's recipe file (as an asset); the samples are made when first asked for.
    void Read(Archive& archive) override;
    /// Whether the samples exist yet (a recipe clip not yet played has none).
    [[nodiscard]] bool IsSynthesized() const;

private:
    void SetSamples(int sampleRate, std::vector<float> samples);
    /// `samples` clamped to -1..1, NaN as silence.
    static std::vector<float> Cleaned(std::vector<float> samples);

    int _sampleRate = 44100;
    /// Made on first use from `_recipe` (then emptied), under `_synthesis`.
    mutable std::vector<float> _samples;
    mutable std::optional<SynthRecipe> _recipe;
    mutable std::mutex _synthesis;
};

} // namespace Quillmont::Engine
