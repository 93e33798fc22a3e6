#include "LogCapture.h"
#include "PrefsFixture.h"

#include "engine/platform/Haptics.h"
#include "services/settings/SettingsController.h"
#include "services/settings/VibrationController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// Records the rumbles it is asked for.
class RecordingDevice final : public Engine::Haptics::IDevice {
public:
    // The list belongs to the fixture, because the device itself is handed over to Haptics and the
    // test keeps no pointer to it.
    explicit RecordingDevice(std::vector<Engine::Haptics::Rumble>& rumbles)
        : _rumbles(rumbles)
    {
    }
    bool Rumble(float strength, std::uint32_t milliseconds) override
    {
        _rumbles.push_back({strength, milliseconds});
        // Reports success, so the haptics treat the rumble as played.
        return true;
    }
    [[nodiscard]] std::string Name() const override { return "recorder"; }

private:
    std::vector<Engine::Haptics::Rumble>& _rumbles;
};

class VibrationControllerTest : public Testing::PrefsFixture {
protected:
    /// Composition, then the initialise callbacks, in the installers' order.
    void Compose()
    {
        // The controller follows the settings before they load, and its own callback comes last,
        // when the switch has its stored value.
        vibration.Initialize(settings);
        settings.Initialize();
        vibration.Initialize();
    }

    // Declared in the fixture, so it outlives the Haptics object a test creates and the device
    // writing into it.
    std::vector<Engine::Haptics::Rumble> rumbles;
    SettingsController settings;
    VibrationController vibration;
};

TEST_F(VibrationControllerTest, WithoutHapticsNoPatternPlaysEvenWithTheSwitchOn)
{
    {
        Engine::Haptics haptics(Engine::Haptics::EBackend::NONE); // a headless run
        Compose();
        ASSERT_TRUE(vibration.IsEnable());
        EXPECT_FALSE(vibration.IsSupport());
        Engine::Testing::LogCapture log;
        vibration.Play(EVibrationType::LightImpact);
        vibration.Vibrate();
        // Exactly one line: Play() reports the missing support with the pattern's name, while
        // Vibrate() stays silent.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"VibrationController -> Play -> not supported -> LightImpact"});
        // Disposed while the haptics still exist; they end with this block, which is why none is
        // current afterwards.
        vibration.Dispose();
    }
    ASSERT_EQ(Engine::Haptics::Current(), nullptr);

    // A tool or test that made no haptics at all is the same.
    VibrationController bare;
    // This controller was never initialised, and both calls must still cope with there being no
    // haptics.
    EXPECT_FALSE(bare.IsSupport());
    bare.Play(EVibrationType::HeavyImpact);
}

TEST_F(VibrationControllerTest, PatternsPlayOnlyWhileTheSwitchIsOnAndNeverFallBackToAVibration)
{
    Engine::Haptics haptics(std::make_unique<RecordingDevice>(rumbles));
    EXPECT_FALSE(haptics.IsSupported()) << "nothing is open before the initialise callback";
    Compose();
    ASSERT_TRUE(vibration.IsSupport());

    vibration.Play(EVibrationType::LightImpact);
    vibration.Play(EVibrationType::HeavyImpact);
    vibration.Play(EVibrationType::None);
    // Three calls leave two rumbles, light first and heavy second, which the strength comparison
    // relies on.
    ASSERT_EQ(rumbles.size(), 2u) << "None plays nothing, and not a plain vibration either";
    EXPECT_LT(rumbles[0].strength, rumbles[1].strength) << "a light impact is fainter than a heavy one";

    settings.SetVibrationEnable(false, true);
    vibration.Play(EVibrationType::Failure);
    // The count stays at 2 while the switch is off, and the same pattern raises it to 3 once it is
    // on again.
    EXPECT_EQ(rumbles.size(), 2u);
    settings.SetVibrationEnable(true, true);
    vibration.Play(EVibrationType::Failure);
    EXPECT_EQ(rumbles.size(), 3u);

    vibration.Dispose();
    EXPECT_FALSE(haptics.IsSupported()) << "released with the context";
    settings.SetVibrationEnable(false, false);
    // The settings now say off, yet the controller keeps the last value it heard, which was on.
    EXPECT_TRUE(vibration.IsEnable()) << "no longer listening after Dispose";
}

TEST(HapticsTest, EveryPatternButNoneHasARumbleAndTheNumberingMatchesTheGame)
{
    for (const auto& [pattern, name] : Engine::EnumTraits<Engine::EHapticPattern>::entries) {
        const Engine::Haptics::Rumble rumble = Engine::Haptics::RumbleFor(pattern);
        // The cast carries only the number across, so equal names show that the two enums agree
        // value by value.
        const auto type = static_cast<EVibrationType>(pattern);
        EXPECT_EQ(Engine::EnumName(type), name) << "the vibration types share the platform's numbering";
        if (pattern == Engine::EHapticPattern::None) {
            // None is a rumble of no length; the other patterns need a duration and a strength
            // above 0 and up to 1.
            EXPECT_EQ(rumble.milliseconds, 0u);
        } else {
            EXPECT_GT(rumble.milliseconds, 0u) << name;
            EXPECT_GT(rumble.strength, 0.0f) << name;
            EXPECT_LE(rumble.strength, 1.0f) << name;
        }
    }
}

TEST(HapticsTest, TheDesktopBackendOpensAndReleasesCleanlyWhateverIsPlugged)
{
    // This machine may or may not have a rumble device; either way the calls must agree.
    Engine::Haptics haptics(Engine::Haptics::EBackend::SDL);
    // The result depends on the machine, so it is kept and the later answers are compared with it,
    // not with a fixed value.
    const bool supported = haptics.Init();
    EXPECT_EQ(haptics.IsSupported(), supported);
    EXPECT_EQ(haptics.Init(), supported) << "a second Init changes nothing";
    haptics.Release();
    // Releasing twice must be harmless, and playing afterwards must return false.
    haptics.Release();
    EXPECT_FALSE(haptics.IsSupported());
    EXPECT_FALSE(haptics.Play(Engine::EHapticPattern::LightImpact));
    EXPECT_FALSE(haptics.Vibrate());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
