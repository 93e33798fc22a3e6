/*
 * Moves synthesis recipes through an `Archive` and, when reading, checks them. The three `Visit`
 * methods share one order: reject unknown keys, transfer the fields, then check the ranges.
 * Problems are reported to the archive and the checks go on, so one load can list several;
 * `AudioClip::Read` keeps the recipe only if there were none. The recipe's own `Visit` ends with
 * the total cost, which needs the rate, the duration and all layers in place.
 */
#include "engine/audio/SynthRecipe.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace Quillmont::Engine {

namespace {

// A mistyped key would otherwise be ignored silently and the sound would come out wrong.
void RejectUnknownKeys(Archive& archive, std::initializer_list<std::string_view> known)
{
    // Nothing to check when writing or when the node is not an object, since only an object has
    // keys.
    const Json* node = archive.Node();
    if (!archive.IsReading() || node == nullptr || !node->is_object()) {
        return;
    }
    for (const auto& [key, value] : node->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            std::string list;
            for (const std::string_view name : known) {
                list += list.empty() ? "" : ", ";
                list += name;
            }
            archive.ErrorAt(key, "unknown field (expected one of " + list + ")");
        }
    }
}

void CheckRange(Archive& archive, std::string_view key, float value, float low, float high, const char* what)
{
    // An absent key is skipped, so defaults are not checked. The range test is negated as a whole
    // so that NaN, which fails both comparisons, is reported too.
    if (archive.IsReading() && archive.Has(key) && !(value >= low && value <= high)) {
        archive.ErrorAt(key, std::string("must be ") + what);
    }
}

// Four layers over the longest clip at the highest rate: far more than any sound effect needs,
// and a bound on how long loading one file can take.
constexpr double MaxSynthesizedSamples = 4.0 * SynthRecipe::MaxDurationSeconds * 96000.0;

/// Samples the synthesizer computes for `recipe`: each layer from its start to its end,
/// within the clip.
double SynthesizedSamples(const SynthRecipe& recipe)
{
    // Runs even after range errors were reported, so a rate below 1 counts as 1 and negative times
    // count as 0.
    const double rate = std::max(recipe.sampleRate, 1);
    const double clip = std::max(0.0, std::round(static_cast<double>(recipe.duration) * rate));
    double total = 0.0;
    for (const SynthLayer& layer : recipe.layers) {
        const double first = std::max(0.0, std::round(static_cast<double>(layer.start) * rate));
        // Without a duration of its own, a layer lasts from its start to the end of the clip.
        const double length = layer.duration ? static_cast<double>(*layer.duration)
                                              : static_cast<double>(recipe.duration) - static_cast<double>(layer.start);
        if (first < clip) {
            // At 8000 Hz in a 1 s clip, a layer starting at 0.75 s for 0.5 s asks for 4000
            // samples, but only 8000 - 6000 = 2000 remain, so 2000 count. A layer starting at or
            // after the clip's end adds nothing.
            total += std::min(std::max(0.0, std::round(length * rate)), clip - first);
        }
    }
    return total;
}

} // namespace

void SynthEnvelope::Visit(Archive& archive)
{
    RejectUnknownKeys(archive, {"attack", "decay", "sustain", "release"});
    archive.Field("attack", attack);
    archive.Field("decay", decay);
    archive.Field("sustain", sustain);
    archive.Field("release", release);
    CheckRange(archive, "attack", attack, 0.0f, SynthRecipe::MaxDurationSeconds, "0 or more seconds");
    CheckRange(archive, "decay", decay, 0.0f, SynthRecipe::MaxDurationSeconds, "0 or more seconds");
    CheckRange(archive, "sustain", sustain, 0.0f, 1.0f, "between 0 and 1");
    CheckRange(archive, "release", release, 0.0f, SynthRecipe::MaxDurationSeconds, "0 or more seconds");
}

void SynthLayer::Visit(Archive& archive)
{
    RejectUnknownKeys(archive, {"wave", "frequency", "frequencyEnd", "sweep", "amplitude", "start", "duration", "duty",
                                   "lowpass", "seed", "envelope"});
    archive.Field("wave", wave);
    archive.Field("frequency", frequency);
    archive.Field("frequencyEnd", frequencyEnd);
    archive.Field("sweep", sweep);
    archive.Field("amplitude", amplitude);
    archive.Field("start", start);
    archive.Field("duration", duration);
    archive.Field("duty", duty);
    archive.Field("lowpass", lowpass);
    archive.Field("seed", seed);
    archive.Field("envelope", envelope);
    CheckRange(archive, "frequency", frequency, 1.0f, 48000.0f, "between 1 and 48000 hertz");
    // Optional field: it is dereferenced only when it holds a value.
    if (frequencyEnd) {
        CheckRange(archive, "frequencyEnd", *frequencyEnd, 1.0f, 48000.0f, "between 1 and 48000 hertz");
    }
    CheckRange(archive, "amplitude", amplitude, 0.0f, 1.0f, "between 0 and 1");
    CheckRange(archive, "start", start, 0.0f, SynthRecipe::MaxDurationSeconds, "0 or more seconds");
    if (duration) {
        CheckRange(archive, "duration", *duration, 0.0f, SynthRecipe::MaxDurationSeconds, "0 or more seconds");
    }
    CheckRange(archive, "duty", duty, 0.01f, 0.99f, "between 0.01 and 0.99");
    CheckRange(archive, "lowpass", lowpass, 0.0f, 48000.0f, "between 0 (off) and 48000 hertz");
}

void SynthRecipe::Visit(Archive& archive)
{
    // "type" is accepted but not read here; leaving it out of the list would reject a file that
    // names its asset type.
    RejectUnknownKeys(archive, {"type", "sampleRate", "duration", "volume", "layers"});
    archive.Field("sampleRate", sampleRate);
    archive.Field("duration", duration);
    archive.Field("volume", volume);
    archive.Field("layers", layers);
    // The checks for a missing duration, empty layers and total cost do not test the direction
    // themselves, so writing has to stop here.
    if (!archive.IsReading()) {
        return;
    }
    if (archive.Has("sampleRate") && (sampleRate < 8000 || sampleRate > 96000)) {
        archive.ErrorAt("sampleRate", "must be between 8000 and 96000");
    }
    // Even the shortest accepted length gives a sample: 0.0001 s at 8000 Hz is 0.8, which rounds
    // to 1.
    CheckRange(archive, "duration", duration, 1e-4f, MaxDurationSeconds, "above 0 and at most 30 seconds");
    if (!archive.Has("duration")) {
        // Required: a default length would hide a forgotten field.
        archive.ErrorAt("duration", "missing; give the clip's length in seconds");
    }
    CheckRange(archive, "volume", volume, 0.0f, 1.0f, "between 0 and 1");
    if (layers.empty()) {
        archive.ErrorAt("layers", "needs at least one layer");
    }
    // Ranges alone do not bound the work, as the number of layers is free. Five full-length layers
    // pass at 48000 Hz but fail at 96000 Hz, where four are exactly the limit.
    if (const double samples = SynthesizedSamples(*this); samples > MaxSynthesizedSamples) {
        archive.ErrorAt("layers", "would take too long to synthesize: " + std::to_string(static_cast<long long>(samples))
                + " samples over all layers, at most " + std::to_string(static_cast<long long>(MaxSynthesizedSamples))
                + "; use fewer or shorter layers, or a lower sample rate");
    }
}

} // namespace Quillmont::Engine
