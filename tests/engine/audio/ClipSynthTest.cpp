/*
 * Turns small JSON recipes into clips and measures the resulting samples, since the sound itself
 * cannot be compared by ear. Length, peak, envelope level and zero crossings stand in for
 * duration, loudness, shape and pitch. Broken recipes must give no clip and an error that names
 * the file and the JSON field. Both kinds of table-driven test go through Synth(), whose fixed
 * file name is what the clip name and the errors are checked against. Recipes without a sampleRate
 * are made at 44100, which the expected sample counts rely on.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace Quillmont::Engine {
namespace {

ClipSynth::Result Synth(const char* json)
{
    return ClipSynth::FromJson(Json::parse(json), "content/Sounds/Test.json");
}

// Counts sign changes between neighbours inside [from, to), so `to` must not exceed the size. A
// sample of exactly zero counts as positive. A sine crosses twice per cycle, so 10 cycles give
// about 20.
int ZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings;
}

// The peak is given as a range because the samples of a wave need not fall exactly on its crest.
struct ShapeCase {
    const char* name;
    const char* json;
    std::size_t samples;
    float peakLow;
    float peakHigh;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << c.name;
}

class ClipShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClipShapeTest, LengthAndPeakFollowTheRecipe)
{
    const ShapeCase& c = GetParam();
    const ClipSynth::Result result = Synth(c.json);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().ToString();
    ASSERT_NE(result.clip, nullptr);
    EXPECT_EQ(result.clip->SampleCount(), c.samples);
    EXPECT_GE(result.clip->Peak(), c.peakLow);
    EXPECT_LE(result.clip->Peak(), c.peakHigh);
    EXPECT_EQ(result.clip->Name(), "content/Sounds/Test.json");
}

// Sample counts are duration times rate: 0.5 * 44100 = 22050 and 0.25 * 8000 = 2000. Peaks follow
// the mix: 0.8 * 0.5 = 0.4 for the scaled saw, while two squares of 0.9 add up to 1.8 and are
// clipped to 1. The late layer ends at 0.15 s, yet the clip keeps its full 0.2 s, 8820 samples.
// Case names become test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Recipes, ClipShapeTest,
    ::testing::Values(
        ShapeCase{"Sine", R"({"duration": 0.5, "layers": [{"wave": "sine", "frequency": 440, "amplitude": 0.5}]})", 22050, 0.49f, 0.5f},
        ShapeCase{"SquareAtLowRate", R"({"sampleRate": 8000, "duration": 0.25, "layers": [{"wave": "square", "amplitude": 0.3}]})", 2000,
            0.29f, 0.3f},
        ShapeCase{"VolumeScalesTheMix",
            R"({"duration": 0.1, "volume": 0.5, "layers": [{"wave": "saw", "frequency": 100, "amplitude": 0.8}]})", 4410, 0.38f, 0.4f},
        ShapeCase{"SustainLevelCapsTheHold",
            R"({"duration": 0.3, "layers": [{"wave": "triangle", "frequency": 200, "amplitude": 1,
                 "envelope": {"attack": 0, "decay": 0, "sustain": 0.25, "release": 0}}]})",
            13230, 0.24f, 0.25f},
        ShapeCase{"LayersAddUpAndClip",
            R"({"duration": 0.1, "layers": [{"wave": "square", "frequency": 50, "amplitude": 0.9},
                 {"wave": "square", "frequency": 50, "amplitude": 0.9}]})",
            4410, 1.0f, 1.0f},
        ShapeCase{"NoiseIsAudible", R"({"duration": 0.05, "layers": [{"wave": "noise", "amplitude": 0.6}]})", 2205, 0.4f, 0.6f},
        ShapeCase{"LateShortLayer",
            R"({"duration": 0.2, "layers": [{"wave": "sine", "start": 0.1, "duration": 0.05, "amplitude": 0.7}]})", 8820, 0.6f,
            0.7f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipSynthTest, EnvelopeRampsInAndFadesOut)
{
    // A square wave is at full level on every sample, so each sample shows the envelope.
    const ClipSynth::Result result = Synth(R"({"duration": 1.0, "sampleRate": 8000, "layers": [
        {"wave": "square", "frequency": 10, "amplitude": 1, "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
    ASSERT_NE(result.clip, nullptr) << result.errors.front().ToString();
    const std::vector<float>& s = result.clip->Samples();
    // Sample 400 is at 0.05 s, half of the 0.1 s attack. Sample 1200 is at 0.15 s, midway from 1
    // down to 0.5. The release starts at 0.8 s, so sample 7200, at 0.9 s, is at half of 0.5. The
    // absolute value removes the sign of the square wave.
    EXPECT_NEAR(std::abs(s[400]), 0.5f, 0.01f) << "half-way up the attack";
    EXPECT_NEAR(std::abs(s[1200]), 0.75f, 0.01f) << "half-way down the decay";
    EXPECT_NEAR(std::abs(s[4000]), 0.5f, 0.01f) << "sustained";
    EXPECT_NEAR(std::abs(s[7200]), 0.25f, 0.01f) << "half-way through the release";
    EXPECT_LT(std::abs(s.back()), 0.01f) << "ends in silence, without a click";
}

TEST(ClipSynthTest, PitchSweepChangesTheFrequencyOverTheLayer)
{
    const ClipSynth::Result result = Synth(R"({"duration": 1.0, "layers": [
        {"wave": "sine", "frequency": 200, "frequencyEnd": 800, "sweep": "linear", "amplitude": 0.5}]})");
    ASSERT_NE(result.clip, nullptr);
    const std::vector<float>& s = result.clip->Samples();
    const int early = ZeroCrossings(s, 0, 4410);           // first 0.1 s, about 215 Hz
    const int late = ZeroCrossings(s, s.size() - 4410, s.size()); // last 0.1 s, about 785 Hz
    // Two crossings per cycle give the factor of 2; the tolerance takes up the change of pitch
    // within the window and crossings lost at its edges.
    EXPECT_NEAR(early, 2 * 21, 4);
    EXPECT_NEAR(late, 2 * 78, 6);
}

// Exponential sweeps are stepped by a constant factor per sample; the pitch must still land on
// the right curve at both ends of the layer, rising or falling.
TEST(ClipSynthTest, ExponentialSweepFollowsTheCurveBothWays)
{
    struct SweepCase {
        const char* json;
        int early; // zero crossings in the first 0.1 s
        int late;  // zero crossings in the last 0.1 s
    };
    // The expected counts are twice the cycles: 2 * 21.5 = 43 and 2 * 74.7 = about 149. A step
    // factor that is slightly off would grow over the layer and show in the last tenth.
    const SweepCase cases[] = {
        // 200 * 4^t Hz: about 21.5 cycles in the first tenth, 74.7 in the last.
        {R"({"duration": 1.0, "layers": [{"wave": "sine", "frequency": 200, "frequencyEnd": 800, "amplitude": 0.5}]})", 43, 149},
        // 800 * 4^-t Hz: the same tenths, mirrored.
        {R"({"duration": 1.0, "layers": [{"wave": "sine", "frequency": 800, "frequencyEnd": 200, "amplitude": 0.5}]})", 149, 43},
    };
    for (const SweepCase& c : cases) {
        const ClipSynth::Result result = Synth(c.json);
        ASSERT_NE(result.clip, nullptr) << c.json;
        const std::vector<float>& s = result.clip->Samples();
        EXPECT_NEAR(ZeroCrossings(s, 0, 4410), c.early, 3) << c.json;
        EXPECT_NEAR(ZeroCrossings(s, s.size() - 4410, s.size()), c.late, 3) << c.json;
    }
}

TEST(ClipSynthTest, SameRecipeGivesTheSameSamples)
{
    const char* recipe = R"({"duration": 0.1, "layers": [{"wave": "noise", "seed": 7, "lowpass": 2000}]})";
    // Two separate runs must agree sample for sample, so the noise has to depend on the recipe
    // alone. The second recipe differs only in its seed, which must be enough to change the sound.
    EXPECT_EQ(Synth(recipe).clip->Samples(), Synth(recipe).clip->Samples());
    const char* other = R"({"duration": 0.1, "layers": [{"wave": "noise", "seed": 8, "lowpass": 2000}]})";
    EXPECT_NE(Synth(recipe).clip->Samples(), Synth(other).clip->Samples());
}

// Holds plain pointers and copies no text, so the strings must outlive the tests. Literals do, and
// the one built at run time is kept at namespace scope for that reason.
struct ErrorCase {
    const char* name;
    const char* json;
    const char* pointer;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << c.name;
}

class ClipErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Five layers over the longest clip at the highest rate: some 14 million samples to compute
// from a file of a few hundred bytes.
const std::string TooMuchToSynthesize = [] {
    // 30 s * 96000 * 5 layers is 14.4 million samples. Duration and rate are the same for all
    // layers, so the error is expected on /layers as a whole.
    std::string json = R"({"duration": 30, "sampleRate": 96000, "layers": [)";
    for (int i = 0; i < 5; ++i) {
        json += i > 0 ? R"(, {"wave": "noise"})" : R"({"wave": "noise"})";
    }
    return json + "]}";
}();

TEST_P(ClipErrorTest, BrokenRecipeNamesTheFileAndField)
{
    const ErrorCase& c = GetParam();
    const ClipSynth::Result result = Synth(c.json);
    EXPECT_EQ(result.clip, nullptr);
    ASSERT_FALSE(result.errors.empty());
    // One error has to match both the exact pointer and a part of the reason. Others may come with
    // it, as a recipe can have several faults, but each must name the same file.
    bool found = false;
    for (const ContentError& error : result.errors) {
        EXPECT_EQ(error.file, "content/Sounds/Test.json");
        if (error.pointer == c.pointer && error.reason.find(c.reason) != std::string::npos) {
            found = true;
        }
    }
    EXPECT_TRUE(found) << "first error: " << result.errors.front().ToString();
}

// The pointers are JSON Pointers with indexes from 0, so /layers/1 is the second layer and an
// empty pointer is the whole document. A missing field is reported at the place where it should
// have been.
INSTANTIATE_TEST_SUITE_P(Errors, ClipErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownWave", R"({"duration": 0.1, "layers": [{"wave": "sinus"}]})", "/layers/0/wave", "unknown"},
        ErrorCase{"MistypedKey", R"({"duration": 0.1, "layers": [{"wave": "sine", "frequncy": 300}]})", "/layers/0/frequncy",
            "unknown field"},
        ErrorCase{"WrongType", R"({"duration": "long", "layers": [{}]})", "/duration", "expected a number"},
        ErrorCase{"MissingDuration", R"({"layers": [{}]})", "/duration", "missing"},
        ErrorCase{"NegativeDuration", R"({"duration": -1, "layers": [{}]})", "/duration", "above 0"},
        ErrorCase{"NoLayers", R"({"duration": 0.1, "layers": []})", "/layers", "at least one"},
        ErrorCase{"SustainOutOfRange", R"({"duration": 0.1, "layers": [{}, {"envelope": {"sustain": 2}}]})",
            "/layers/1/envelope/sustain", "between 0 and 1"},
        ErrorCase{"ZeroFrequency", R"({"duration": 0.1, "layers": [{"frequency": 0}]})", "/layers/0/frequency", "hertz"},
        ErrorCase{"SampleRate", R"({"duration": 0.1, "sampleRate": 100, "layers": [{}]})", "/sampleRate", "8000"},
        ErrorCase{"NotAnObject", R"([1, 2])", "", "JSON object"},
        ErrorCase{"TooMuchToSynthesize", TooMuchToSynthesize.c_str(), "/layers", "too long to synthesize"}),
    [](const auto& info) { return std::string(info.param.name); });

// Full scale is 32768, so 16384 becomes 0.5 and -32768 becomes -1, which sets the peak to 1.
// Converting back must give 16384 again.
TEST(AudioClipTest, Int16RoundTripAndNanBecomesSilence)
{
    const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767};
    const auto clip = AudioClip::FromInt16("pcm", 22050, pcm);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 4.0 / 22050.0);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Peak(), 1.0f);
    EXPECT_EQ(clip->ToInt16()[1], 16384);
    // A rate of 0 falls back to 44100, and samples are cleaned on the way in: NaN becomes 0 and 3
    // is clamped to 1.
    const AudioClip odd("odd", 0, {std::nanf(""), 3.0f});
    EXPECT_EQ(odd.SampleRate(), 44100);
    EXPECT_EQ(odd.Samples(), (std::vector<float>{0.0f, 1.0f}));
}

} // namespace
} // namespace Quillmont::Engine
