/*
 * Checks how one-shot sounds travel from a source to an output, and what the outputs do with odd
 * volumes, missing clips and missing devices. Constructing a NullAudioOutput makes it the current
 * output, which is how an AudioSource reaches it without being handed it; destroying it leaves
 * none. The null output keeps a bounded record of plays that the tests read back. The SDL tests
 * choose a driver through the environment, which has to happen before the output is constructed.
 */
#include "LogCapture.h"
#include "EngineFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlMixerAudioOutput.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdlib>

namespace Quillmont::Engine {
namespace {

using Testing::EngineFixture;
using Testing::LogCapture;

// A constant level of 0.25 for 0.1 s. Recorded volumes are those of the play call, so the sample
// level does not enter into them.
std::shared_ptr<const AudioClip> Beep(const char* name)
{
    return std::make_shared<AudioClip>(name, 8000, std::vector<float>(800, 0.25f));
}

class AudioOutputTest : public EngineFixture {};

TEST_F(AudioOutputTest, NullOutputRecordsEachPlayWithItsVolumeAndRealTime)
{
    NullAudioOutput output;
    const auto hit = Beep("Hit");
    output.PlayOneShot(hit, 0.8f);
    // Stops game time while frames still run, so the later timestamp of the second play can come
    // only from real time.
    GetTime().SetTimeScale(0.0f);
    RunFrames(3);
    output.PlayOneShot(hit, 2.0f);
    output.PlayOneShot(Beep("Coin"), std::nanf(""));
    // A null clip is ignored without a record, so four calls leave three plays.
    output.PlayOneShot(nullptr, 1.0f);
    output.Stop();

    ASSERT_EQ(output.Plays().size(), 3u);
    EXPECT_EQ(output.Plays()[0].clipName, "Hit");
    EXPECT_FLOAT_EQ(output.Plays()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(output.Plays()[1].volume, 1.0f) << "volumes are clamped";
    EXPECT_FLOAT_EQ(output.Plays()[2].volume, 0.0f) << "NaN is silence";
    EXPECT_EQ(output.Plays()[2].clipName, "Coin");
    EXPECT_GT(output.Plays()[1].timeSeconds, output.Plays()[0].timeSeconds) << "audio time goes on while the game is paused";
    EXPECT_EQ(output.StopCount(), 1);
}

TEST_F(AudioOutputTest, NullOutputKeepsOnlyTheLatestPlaysSoALongRunDoesNotGrow)
{
    // A headless run plays thousands of levels through this output; its record must not keep
    // every sound it was ever asked for.
    NullAudioOutput output;
    const std::size_t extra = 10;
    const auto first = Beep("Evicted");
    const auto rest = Beep("Kept");
    for (std::size_t i = 0; i < extra; ++i) {
        output.PlayOneShot(first, 1.0f);
    }
    // Exactly as many plays as the record can hold, so all ten earlier ones must have been pushed
    // out.
    for (std::size_t i = 0; i < NullAudioOutput::MaxRecordedPlays; ++i) {
        output.PlayOneShot(rest, 0.5f);
    }
    ASSERT_EQ(output.Plays().size(), NullAudioOutput::MaxRecordedPlays);
    EXPECT_EQ(output.Plays().front().clipName, "Kept") << "the oldest plays go first";
    EXPECT_EQ(output.PlayCount(), NullAudioOutput::MaxRecordedPlays + extra) << "every play is still counted";
    output.PlayOneShot(first, 1.0f);
    EXPECT_EQ(output.Plays().size(), NullAudioOutput::MaxRecordedPlays);
    EXPECT_EQ(output.Plays().back().clipName, "Evicted");
    output.Clear();
    EXPECT_TRUE(output.Plays().empty());
    EXPECT_EQ(output.PlayCount(), 0u);
}

TEST_F(AudioOutputTest, SourceMultipliesItsVolumeAndRespectsMute)
{
    NullAudioOutput output;
    ASSERT_EQ(IAudioOutput::Current(), &output);
    AudioSource& source = GetWorld().CreateObject("Sounds").AddComponent<AudioSource>();
    // Volumes multiply: A is 0.5 * 0.5 = 0.25, and B with the default volume is 0.5. C is muted
    // and D comes from a disabled source, so neither reaches the output, but Stop() still does.
    source.SetVolume(0.5f);
    source.PlayOneShot(Beep("A"), 0.5f);
    source.PlayOneShot(Beep("B"));
    source.SetMute(true);
    source.PlayOneShot(Beep("C"));
    source.SetMute(false);
    source.SetEnabled(false);
    source.PlayOneShot(Beep("D"));
    source.Stop();
    ASSERT_EQ(output.Plays().size(), 2u);
    EXPECT_FLOAT_EQ(output.Plays()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(output.Plays()[1].volume, 0.5f);
    EXPECT_EQ(output.StopCount(), 1);
}

TEST(AudioOutputCurrentTest, DestroyingTheOutputLeavesNone)
{
    {
        NullAudioOutput output;
        EXPECT_EQ(IAudioOutput::Current(), &output);
    }
    EXPECT_EQ(IAudioOutput::Current(), nullptr);
}

class SdlMixerTest : public ::testing::Test {
protected:
    // Done in the destructor so that the driver choice does not leak into later tests, even when a
    // test skips or stops at a failed assertion.
    ~SdlMixerTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlMixerTest, WithoutADeviceItSaysSoOnceAndStaysSilent)
{
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // Capturing starts before the output exists, so a message logged during construction is
    // counted too. The later play and stop must add no second one.
    LogCapture log;
    SdlMixerAudioOutput output;
    EXPECT_FALSE(output.IsAvailable());
    output.PlayOneShot(Beep("Hit"), 1.0f);
    output.Stop();
    EXPECT_EQ(log.Count("Audio:"), 1);
}

TEST_F(SdlMixerTest, PlaysOverlappingOneShotsOnTheDummyDevice)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixerAudioOutput output(4);
    if (!output.IsAvailable()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    const auto clip = Beep("Hit");
    for (int i = 0; i < 6; ++i) {
        output.PlayOneShot(clip, 0.5f); // more than the 4 channels: extras are dropped
    }
    // A clip with no samples gives the mixer nothing to play. This part has no expectations of its
    // own; the calls just have to return.
    output.PlayOneShot(std::make_shared<AudioClip>("Empty", 8000, std::vector<float>{}), 1.0f);
    output.Stop();
}

} // namespace
} // namespace Quillmont::Engine
