/*
 * Exercises SettingsController on a preference store kept in a temporary folder. Each test
 * prepares the store, lets Initialize() load the switches, then compares the getters, the raised
 * events and the stored keys. The controller works on whichever store is current, so a restart is
 * played by reopening the folder and making that second store current. Listeners have to be added
 * before Initialize(), because the load itself raises the events.
 */
#include "PrefsFixture.h"

#include "services/settings/SettingsController.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

class SettingsControllerTest : public Testing::PrefsFixture {
protected:
    // Keeps every raised value in order, so a test sees how often an event fired as well as its
    // last value.
    struct Recorder : Engine::Lifetime {
        std::vector<bool> vibration;
        std::vector<bool> sounds;
        void OnVibration(bool value) { vibration.push_back(value); }
        void OnSounds(bool value) { sounds.push_back(value); }
    };
    void Listen(SettingsController& settings)
    {
        settings.onVibrationEnable.Add(&recorder, &Recorder::OnVibration);
        settings.onSoundsEnable.Add(&recorder, &Recorder::OnSounds);
    }
    Recorder recorder;
};

TEST_F(SettingsControllerTest, AFreshInstallHasBothSwitchesOnAndWritesNothing)
{
    SettingsController settings;
    Listen(settings);
    settings.Initialize();
    EXPECT_TRUE(settings.IsVibrationEnable());
    EXPECT_TRUE(settings.IsSoundsEnable());
    EXPECT_EQ(recorder.vibration, std::vector<bool>{true}) << "loading raises each event once";
    EXPECT_EQ(recorder.sounds, std::vector<bool>{true});
    // Defaults must not be stored: a clean store without the keys shows that loading only reads.
    EXPECT_FALSE(Store().IsDirty());
    EXPECT_FALSE(Store().HasKey("settings_vibration_enable"));
    EXPECT_FALSE(Store().HasKey("settings_sounds_enable"));
    EXPECT_EQ(SettingsController::Instance(), &settings);
}

TEST_F(SettingsControllerTest, SavedSwitchesSurviveARestartAndUnsavedOnesDoNot)
{
    {
        SettingsController settings;
        settings.Initialize();
        // The second argument asks for saving: vibration is saved as off, sounds change only in
        // the running controller.
        settings.SetVibrationEnable(false, true);
        settings.SetSoundsEnable(false, false);
        EXPECT_FALSE(settings.IsSoundsEnable());
    }
    auto next = Reopen();
    EXPECT_EQ(next->GetInt("settings_vibration_enable", -1), 0);
    EXPECT_FALSE(next->HasKey("settings_sounds_enable")) << "without save nothing reaches the file";

    Engine::KeyValueStore::SetCurrent(next.get());
    SettingsController settings;
    Listen(settings);
    settings.Initialize();
    EXPECT_FALSE(settings.IsVibrationEnable());
    EXPECT_TRUE(settings.IsSoundsEnable());
    EXPECT_EQ(recorder.vibration, std::vector<bool>{false});
    // `next` dies with this test body, so the fixture's store becomes current again first.
    Engine::KeyValueStore::SetCurrent(&Store());
}

TEST_F(SettingsControllerTest, AnyNonZeroStoredValueReadsAsOn)
{
    // 7 reads as on and 0 as off; the values are set without Save(), so the load sees them in the
    // current store's memory.
    Store().SetInt("settings_sounds_enable", 7);
    Store().SetInt("settings_vibration_enable", 0);
    SettingsController settings;
    settings.Initialize();
    EXPECT_TRUE(settings.IsSoundsEnable());
    EXPECT_FALSE(settings.IsVibrationEnable());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
