// Recipe clips read as assets are synthesised on first use, once, whatever thread asks.
#include "engine/asset/Archive.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace Quillmont::Engine {
namespace {

// 0.1 s at 8000 samples a second makes the 800 samples expected below.
constexpr const char* Recipe = R"({"sampleRate": 8000, "duration": 0.1,
    "layers": [{"wave": "square", "frequency": 440, "amplitude": 0.5}]})";

// Uses EXPECT, not ASSERT, because a function returning a value cannot use ASSERT; the clip is
// returned even if reading reported errors.
std::shared_ptr<AudioClip> ReadAsAsset(const char* json)
{
    auto clip = std::make_shared<AudioClip>();
    const Json document = Json::parse(json);
    ReadArchive reader(document, "content/Sounds/Lazy.json");
    clip->Read(reader);
    EXPECT_FALSE(reader.HasErrors());
    return clip;
}

TEST(AudioClipSynthesis, ARecipeClipIsMadeOnlyWhenItsSamplesAreAskedFor)
{
    const std::shared_ptr<AudioClip> clip = ReadAsAsset(Recipe);
    // The order of checks matters: asking for the rate or playing on the null output must leave
    // the clip unmade, while SampleCount() below triggers the synthesis.
    EXPECT_FALSE(clip->IsSynthesized()) << "nothing synthesised at load";
    EXPECT_EQ(clip->SampleRate(), 8000);
    NullAudioOutput output;
    output.PlayOneShot(clip, 1.0f);
    EXPECT_FALSE(clip->IsSynthesized()) << "an output that plays nothing makes nothing";

    const ClipSynth::Result eager = ClipSynth::FromJson(Json::parse(Recipe), "eager");
    ASSERT_NE(eager.clip, nullptr);
    EXPECT_EQ(clip->SampleCount(), 800u);
    EXPECT_TRUE(clip->IsSynthesized());
    EXPECT_EQ(clip->Samples(), eager.clip->Samples()) << "made late, the same sound";
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.1);
}

TEST(AudioClipSynthesis, ABrokenRecipeStaysSilentAndThreadsAskingAtOnceGetOneSound)
{
    auto broken = std::make_shared<AudioClip>();
    const Json document = Json::parse(R"({"duration": "long"})");
    ReadArchive reader(document, "content/Sounds/Broken.json");
    broken->Read(reader);
    EXPECT_TRUE(reader.HasErrors());
    EXPECT_EQ(broken->SampleCount(), 0u);

    const std::shared_ptr<AudioClip> clip = ReadAsAsset(Recipe);
    // Each thread writes just its own slot and the vector is not resized, so no lock is needed;
    // the joins come before the slots are read.
    std::vector<const std::vector<float>*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&clip, &seen, i] { seen[i] = &clip->Samples(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::vector<float>* samples : seen) {
        // Equal addresses show that all four threads were given one buffer, not equal copies.
        EXPECT_EQ(samples, &clip->Samples());
        EXPECT_EQ(samples->size(), 800u);
    }
}

} // namespace
} // namespace Quillmont::Engine
