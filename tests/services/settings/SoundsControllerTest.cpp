/*
 * Tests SoundsController without content files: clips are made in memory and a null audio output
 * records what would be heard. The fixture connects the controller to the settings, loads them and
 * then runs its own initialise callback, so each test starts with sounds on. From there a test
 * calls Play() or flips the settings switch, and reads the recorded plays and stops. The last test
 * builds a second pair of controllers to watch the load itself.
 */
#include "LogCapture.h"
#include "PrefsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "services/settings/SettingsController.h"
#include "services/settings/SoundsConfigs.h"
#include "services/settings/SoundsController.h"
#include "services/settings/SoundsControllerSceneObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

// A clip of 80 equal samples at 0.5, enough to be played and told apart by its name.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name)
{
    return std::make_shared<Engine::AudioClip>(name, 8000, std::vector<float>(80, 0.5f));
}

AudioClipConfig ClipConfig(const std::string& name, float volume)
{
    AudioClipConfig config;
    config.SetAudioClip(Clip(name));
    config.SetVolume(volume);
    return config;
}

/// The sounds controller wired as the installers wire it: settings, a sound player object with
/// its audio source, and configurations for two sounds (GLASS_DESTROY has none).
class SoundsControllerTest : public Testing::PrefsFixture {
protected:
    SoundsControllerTest()
    {
        SoundConfig box;
        // Three different volumes, so a play that mixes up clip and volume is noticed.
        box.SetAudioClips({ClipConfig("Box_1", 0.8f), ClipConfig("Box_2", 0.6f), ClipConfig("Box_3", 1.0f)});
        configs.SetConfig(ESoundId::BOX_DESTROY, box);
        // Configured but without clips, a different case from GLASS_DESTROY, which has no entry at
        // all.
        configs.SetConfig(ESoundId::CHARACTER_ENEMY_HIT, SoundConfig{});

        Engine::SceneObject& player = GetWorld().CreateObject("SoundsControllerSceneObject");
        auto& sceneObject = player.AddComponent<SoundsControllerSceneObject>();
        sceneObject.SetSoundsAudioSource(&player.AddComponent<Engine::AudioSource>());
        sounds.SetSoundsConfigs(&configs);
        sounds.SetSoundsControllerSceneObject(&sceneObject);
        // The controller is connected to the settings before they load, because the load's event
        // carries the stored switch to it.
        sounds.Initialize(settings);
        settings.Initialize();
        sounds.Initialize();
    }

    // Declared first, so it exists before the audio source is created and is destroyed after the
    // controllers.
    Engine::NullAudioOutput output;
    SoundsConfigs configs;
    SettingsController settings;
    SoundsController sounds;
};

TEST_F(SoundsControllerTest, APlayPicksOneOfTheConfiguredClipsAtItsVolume)
{
    ASSERT_TRUE(sounds.IsEnable());
    // A fixed seed makes the picks, and with them the counts below, the same on every run.
    Engine::Random::Seed(7);
    std::map<std::string, int> picked;
    for (int i = 0; i < 90; ++i) {
        sounds.Play(ESoundId::BOX_DESTROY);
    }
    ASSERT_EQ(output.Plays().size(), 90u) << "each play overlaps the others";
    for (const auto& play : output.Plays()) {
        ++picked[play.clipName];
        const float expected = play.clipName == "Box_1" ? 0.8f : play.clipName == "Box_2" ? 0.6f : 1.0f;
        EXPECT_FLOAT_EQ(play.volume, expected) << play.clipName;
    }
    ASSERT_EQ(picked.size(), 3u) << "every clip can be chosen";
    // 90 plays over three clips average 30 each; asking for more than 10 allows an uneven spread
    // but fails when a clip is hardly ever chosen.
    for (const auto& [name, count] : picked) {
        EXPECT_GT(count, 10) << name;
    }
}

TEST_F(SoundsControllerTest, IdsWithoutClipsOrConfigurationAndNonePlayNothingAndReportNothing)
{
    Engine::Testing::LogCapture log;
    sounds.Play(ESoundId::NONE);
    sounds.Play(ESoundId::GLASS_DESTROY);
    sounds.Play(ESoundId::CHARACTER_ENEMY_HIT);
    // A number outside the enum must be handled like an id without a configuration.
    sounds.Play(static_cast<ESoundId>(999));
    EXPECT_TRUE(output.Plays().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundsControllerTest, SwitchingSoundsOffCutsWhatPlaysAndSwitchingBackDoesNotResumeIt)
{
    std::vector<bool> raised;
    // Added after the fixture's load, so the list holds only the changes made in this test.
    sounds.onEnable.Add([&](bool value) { raised.push_back(value); });
    sounds.Play(ESoundId::BOX_DESTROY);
    ASSERT_EQ(output.Plays().size(), 1u);

    settings.SetSoundsEnable(false, true);
    EXPECT_FALSE(sounds.IsEnable());
    EXPECT_EQ(output.StopCount(), 1) << "the playing sound is cut";
    sounds.Play(ESoundId::BOX_DESTROY);
    EXPECT_EQ(output.Plays().size(), 1u) << "silent while off";

    settings.SetSoundsEnable(true, true);
    EXPECT_TRUE(sounds.IsEnable());
    EXPECT_EQ(output.Plays().size(), 1u) << "nothing is replayed";
    EXPECT_EQ(output.StopCount(), 1);
    // One event per change, in order: the two plays in between raise none.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SoundsControllerTest, TheStoredSwitchIsFollowedFromTheSettingsLoad)
{
    // The fixture's own settings have already loaded by now, so this value is only seen by the new
    // pair below.
    Store().SetInt("settings_sounds_enable", 0);
    SettingsController restarted;
    SoundsController next;
    next.SetSoundsConfigs(&configs);
    next.Initialize(restarted);
    EXPECT_TRUE(next.IsEnable()) << "composition takes the current value";
    restarted.Initialize();
    EXPECT_FALSE(next.IsEnable()) << "the load's event brings the stored one";

    next.Dispose();
    // Were `next` still listening, this change would turn it on.
    restarted.SetSoundsEnable(true, false);
    EXPECT_FALSE(next.IsEnable()) << "no longer listening after Dispose";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
