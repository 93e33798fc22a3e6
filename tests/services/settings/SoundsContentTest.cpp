/*
 * Checks the shipped sound content and the wiring made by the installers. The fixture fills the
 * game's registries and opens an asset store on the real content folder. One test walks every
 * sound id through the loaded configurations, one feeds a faulty configuration to the reader, and
 * the last builds a container from the three installers and follows a sound from the stored switch
 * to the audio output. That last test depends on the order install, compose, initialise, tear
 * down.
 */
#include "PrefsFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "services/settings/SettingsController.h"
#include "services/settings/SettingsInstaller.h"
#include "services/settings/SoundsConfigs.h"
#include "services/settings/SoundsController.h"
#include "services/settings/SoundsControllerSceneObject.h"
#include "services/settings/SoundsInstaller.h"
#include "services/settings/VibrationController.h"
#include "services/settings/VibrationInstaller.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// The game's own content, read through the game's registries.
class SoundsContentTest : public Testing::PrefsFixture {
protected:
    // Both registries are filled before the store that is built on them can load anything.
    SoundsContentTest()
    {
        Project::Game::RegisterComponents(components);
        Project::Game::RegisterAssetTypes(assetTypes);
        store = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, components, assetTypes);
    }
    // The store goes first, while the registries and the base fixtures' engine still exist.
    ~SoundsContentTest() override { store.reset(); }

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::AssetStore> store;
};

TEST_F(SoundsContentTest, EverySoundIdButNoneHasOneToThreeAudibleShortClips)
{
    std::vector<Engine::ContentError> errors;
    const auto asset = store->LoadAsset("Sounds/SoundsConfigs", &errors);
    // Each content error becomes its own failure with its text, and the test goes on, so one run
    // lists them all.
    for (const Engine::ContentError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    // The cast gives null both for a failed load and for an asset of another type, so one
    // assertion covers the two.
    const auto configs = std::dynamic_pointer_cast<SoundsConfigs>(asset);
    ASSERT_NE(configs, nullptr);
    // Walking the enum's own entries means that an id added there without a configuration fails
    // here.
    for (const auto& [id, name] : Engine::EnumTraits<ESoundId>::entries) {
        const SoundConfig* config = configs->Find(id);
        // NONE stands for no sound and must stay without a configuration.
        if (id == ESoundId::NONE) {
            EXPECT_EQ(config, nullptr);
            continue;
        }
        ASSERT_NE(config, nullptr) << name;
        EXPECT_EQ(config->GetSoundId(), id) << name;
        const auto& clips = config->GetAudioClips();
        EXPECT_GE(clips.size(), 1u) << name;
        EXPECT_LE(clips.size(), 3u) << name;
        for (const AudioClipConfig& clip : clips) {
            ASSERT_NE(clip.GetAudioClip(), nullptr) << name;
            // The peak bound catches clips that are silent or nearly so, and the length bound
            // catches long recordings put in by mistake.
            EXPECT_GT(clip.GetAudioClip()->Peak(), 0.05f) << clip.GetAudioClip()->Path();
            EXPECT_LT(clip.GetAudioClip()->LengthSeconds(), 1.5) << clip.GetAudioClip()->Path();
            // The volume must lie above 0 and may reach 1, so an entry can't mute its own clip.
            EXPECT_GT(clip.GetVolume(), 0.0f) << clip.GetAudioClip()->Path();
            EXPECT_LE(clip.GetVolume(), 1.0f) << clip.GetAudioClip()->Path();
        }
    }
}

TEST_F(SoundsContentTest, AnEntryWhoseSoundIdIsNotItsKeyIsReported)
{
    // The first entry sits under BOX_DESTROY but names GLASS_DESTROY, which gives the single
    // expected error. The second is empty and takes its id from its key, so the lookup below finds
    // it.
    const nlohmann::json json = {{"type", "SoundsConfigs"},
        {"configs", {{"BOX_DESTROY", {{"soundId", "GLASS_DESTROY"}}}, {"GLASS_DESTROY", nlohmann::json::object()}}}};
    Engine::ReadArchive reader(json, "content/Sounds/Bad.json");
    SoundsConfigs configs;
    configs.Visit(reader);
    ASSERT_EQ(reader.Errors().size(), 1u);
    EXPECT_NE(reader.Errors().front().ToString().find("soundId GLASS_DESTROY does not match its key BOX_DESTROY"),
        std::string::npos);
    ASSERT_NE(configs.Find(ESoundId::GLASS_DESTROY), nullptr);
    EXPECT_EQ(configs.Find(ESoundId::GLASS_DESTROY)->GetSoundId(), ESoundId::GLASS_DESTROY) << "a left-out id takes its key";
}

TEST_F(SoundsContentTest, TheInstallersComposeSoundsAndVibrationOverTheSettings)
{
    Engine::NullAudioOutput output;
    // Stored as off, the opposite of the default, so the test can tell the value taken at
    // composition from the loaded one.
    Store().SetInt("settings_sounds_enable", 0);
    Engine::SceneObject& root = GetWorld().CreateHeldObject("ProjectContext", GetWorld().PersistentScene());
    auto& settingsInstaller = root.AddComponent<SettingsInstaller>();
    auto& soundsInstaller = root.AddComponent<SoundsInstaller>();
    auto& vibrationInstaller = root.AddComponent<VibrationInstaller>();
    const nlohmann::json fields = {
        {"soundsControllerSceneObject", "Sounds/SoundsControllerSceneObject"}, {"soundsConfigs", "Sounds/SoundsConfigs"}};
    // The reader is handed the asset store because the two fields hold asset paths, not the
    // objects themselves.
    Engine::ReadArchive reader(fields, "content/ProjectContext.json", "/components/4", {store.get()});
    soundsInstaller.Visit(reader);
    ASSERT_FALSE(reader.HasErrors());

    Engine::Di::Container container("Project", nullptr, &root);
    settingsInstaller.InstallBindings(container);
    soundsInstaller.InstallBindings(container);
    vibrationInstaller.InstallBindings(container);
    container.Compose();
    // The root stays held until its installers have bound and the container is composed.
    GetWorld().Release(root);

    SoundsController* sounds = SoundsController::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(VibrationController::Instance(), nullptr);
    ASSERT_NE(container.TryResolve<SoundsControllerSceneObject>(), nullptr);
    EXPECT_NE(container.TryResolve<SoundsControllerSceneObject>()->GetSoundsAudioSource(), nullptr);
    EXPECT_TRUE(sounds->IsEnable()) << "composition takes the switch's value before it is loaded";

    // This runs the settings load, whose event turns the already composed sounds controller off.
    container.RunInitialize();
    EXPECT_FALSE(sounds->IsEnable()) << "then follows the stored switch";
    EXPECT_TRUE(VibrationController::Instance()->IsEnable());
    // Sounds go back on first, since a play while off would never reach the output.
    SettingsController::Instance()->SetSoundsEnable(true, true);
    sounds->Play(ESoundId::WEAPON_KNIFE_SHOT);
    ASSERT_EQ(output.Plays().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves open which of the sound's clips was picked.
    EXPECT_EQ(output.Plays().front().clipName.rfind("WeaponKnifeShot_", 0), 0u) << output.Plays().front().clipName;

    container.TearDown();
    // The instances are static, so one left behind would reach into the next test.
    EXPECT_FALSE(SoundsController::HasInstance());
    EXPECT_FALSE(SettingsController::HasInstance());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
