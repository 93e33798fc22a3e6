// Reading the configuration files: what a designer's mistake reports, and the assets they name.
#include "ConfigFixture.h"
#include "ScratchContentFolder.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/di/CompositionError.h"
#include "engine/di/Container.h"
#include "engine/render/RenderModule.h"
#include "game/installers/GameConfigsInstaller.h"
#include "game/levels/config/GameConfigs.h"
#include "game/levels/config/LevelConfig.h"
#include "game/levels/config/LocationConfig.h"
#include "game/levels/config/SkyboxLocationConfig.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Engine::Testing::EngineFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These tests read JSON text without an asset store, so they cover the rules of the configuration
// itself and not whether a named asset exists.
class ConfigReadingTest : public EngineFixture {};

// One mistake and the single error it must raise. The pointer has to match in full, while the
// reason need only occur somewhere in the message.
struct BadList {
    const char* name;
    const char* configs; // the "configs" member of a LocationsConfigs
    const char* pointer;
    const char* reason;
};

TEST_F(ConfigReadingTest, EachMistakeInTheLocationsListIsReportedAtItsField)
{
    // Each entry is otherwise valid, so that exactly one error results; the location given by
    // path, for example, is followed by a real one, which keeps "no location holds a level" from
    // being raised too. Duplicates are reported at the later entry and name the earlier one. Level
    // ids must be unique within their location, level names across all locations. A level without
    // an id takes its position as its id, so "b" at index 1 clashes with the id 1 written on "c".
    const BadList cases[] = {
        {"empty list", R"([])", "/configs", "there are no locations"},
        {"no levels", R"([{"name": "A"}, {"name": "B", "configs": []}])", "/configs", "no location holds a level"},
        {"level id twice", R"([{"name": "A", "configs": [{"name": "a", "id": 3}, {"name": "b", "id": 3}]}])",
            "/configs/0/configs/1/id", "level id 3 is already the id of configs/0 in this location"},
        {"an id equal to another's position",
            R"([{"name": "A", "configs": [{"name": "a"}, {"name": "b"}, {"name": "c", "id": 1}]}])", "/configs/0/configs/2/id",
            "level id 1 is already the id of configs/1"},
        {"location id twice", R"([{"name": "A", "id": 1, "configs": [{"name": "a"}]}, {"name": "B", "id": 1}])",
            "/configs/1/id", "location id 1 is already the id of configs/0"},
        {"location name twice", R"([{"name": "A", "configs": [{"name": "a"}]}, {"name": "A"}])", "/configs/1/name",
            "location name 'A' is already used by configs/0"},
        {"level name twice across locations",
            R"([{"name": "A", "configs": [{"name": "x"}]}, {"name": "B", "configs": [{"name": "x"}]}])",
            "/configs/1/configs/0/name", "level name 'x' is already used by configs/0/configs/0"},
        {"a level by path", R"([{"name": "A", "configs": ["Configs/Levels/One"]}])", "/configs/0/configs/0",
            "level configurations are written inline, as objects, not as asset paths ('Configs/Levels/One')"},
        {"a location by path", R"(["Configs/Garden", {"name": "B", "configs": [{"name": "b"}]}])", "/configs/0",
            "location configurations are written inline"},
        {"an entry of another kind", R"([{"type": "LevelConfig", "name": "A", "configs": [{"name": "a"}]}])", "/configs/0/type",
            "an entry here is a LocationConfig, not \"LevelConfig\""},
        {"a misspelt field", R"([{"name": "A", "configs": [{"name": "a", "asetPath": "Levels/A"}]}])",
            "/configs/0/configs/0/asetPath", "unknown field 'asetPath' of LevelConfig"},
        {"an unknown enum member", R"([{"name": "A", "configs": [{"name": "a", "levelType": "BOSS"}]}])",
            "/configs/0/configs/0/levelType", "unknown ELevelType 'BOSS'"},
        {"a wrong type", R"([{"name": "A", "gravity": [0, "down", 0], "configs": [{"name": "a"}]}])", "/configs/0/gravity/1",
            "expected a number, got string"},
        {"a boss fight without its boss", R"([{"name": "A", "configs": [{"name": "a", "levelType": "BOSS_FIGHT"}]}])",
            "/configs/0/configs/0/bossCharacterId", "a BOSS_FIGHT level names its boss"},
    };
    for (const BadList& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::ContentError> errors;
        ReadConfig<LocationsConfigs>(std::string(R"({"type": "LocationsConfigs", "configs": )") + c.configs + "}", &errors);
        // An assertion rather than an expectation, because the lines below index the first error
        // and an empty list would be read out of bounds.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(Lines(errors));
        EXPECT_EQ(errors[0].file, "content/Configs/Test.json");
        EXPECT_EQ(errors[0].pointer, c.pointer);
        EXPECT_THAT(errors[0].reason, HasSubstr(c.reason));
    }
}

TEST_F(ConfigReadingTest, AnEntryThatDoesNotReadKeepsItsPlaceSoTheOthersKeepTheirIndexes)
{
    std::vector<Engine::ContentError> errors;
    // The 5 is not an object, but a level still fills index 1, so "c" stays at index 2. That
    // filler can be queried like the others and reports itself as unavailable.
    auto location = ReadConfig<LocationConfig>(R"({"configs": [{"name": "a"}, 5, {"name": "c"}]})", &errors);
    EXPECT_THAT(Lines(errors), ElementsAre("content/Configs/Test.json: /configs/1: expected an object, got number"));
    ASSERT_EQ(location->GetItemsCount(), 3);
    EXPECT_EQ(location->GetLevelConfig(2)->GetName(), "c");
    EXPECT_FALSE(location->GetLevelConfig(1)->IsAvailable());
}

TEST_F(ConfigReadingTest, ANegativeDelayIsReportedAndTheDefaultKept)
{
    std::vector<Engine::ContentError> errors;
    // The rejected -1 leaves the default of 2 seconds in place, and reading carries on, so the
    // valid 0.25 after it is still taken.
    auto game = ReadConfig<GameConfigs>(R"({"levelsChangeDelay": -1, "stagesChangeDelay": 0.25})", &errors);
    EXPECT_THAT(Lines(errors), ElementsAre(HasSubstr("/levelsChangeDelay: a delay is zero or more seconds")));
    EXPECT_FLOAT_EQ(game->LevelsChangeDelay(), 2.0f);
    EXPECT_FLOAT_EQ(game->StagesChangeDelay(), 0.25f);
}

/// A content folder with the configuration kinds and the render kinds they name.
class ConfigStoreTest : public EngineFixture {
protected:
    // The kinds are registered before any file is loaded, since the store is built on these
    // registries. The content folder is declared last but already exists here, because all members
    // are constructed before the constructor body runs.
    ConfigStoreTest()
    {
        assetTypes.Register<GameConfigs>();
        assetTypes.Register<LocationsConfigs>();
        assetTypes.Register<SkyboxLocationConfig>();
        Engine::RegisterRenderAssetTypes(assetTypes);
        store = std::make_unique<Engine::AssetStore>(_content.Root(), components, assetTypes);
    }
    ~ConfigStoreTest() override
    {
        // Members are destroyed in reverse order of declaration, so without this the content
        // folder, declared after the store, would go first while the store still existed.
        store.reset();
    }
    // Paths are written as assets name them, without an extension; error messages show them with
    // "content/" in front and ".json" behind.
    void Write(const std::string& path, const std::string& text)
    {
        _content.Write(path, text);
    }

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::AssetStore> store;

private:
    Engine::Testing::ScratchContentFolder _content{"pb_config_tests"};
};

// An atlas with a single sprite, so "UI/Icons#Garden" resolves while any other sprite name in it
// is an error.
constexpr const char* Icons = R"({"type": "SpriteAtlas", "sprites": [
    {"name": "Garden", "size": [8, 8], "shapes": [{"type": "rect", "min": [0, 0], "max": [8, 8], "fill": [1, 1, 1, 1]}]}]})";

TEST_F(ConfigStoreTest, ALocationSharesItsSkyConfigAndShowsItsIconFromTheAtlasItNames)
{
    Write("UI/Icons", Icons);
    Write("Sky/Garden", R"({"type": "SkyboxLocationConfig", "assetPath": "Sky/GardenMaterial.mat"})");
    Write("Configs/Locations", R"({"type": "LocationsConfigs", "configs": [
        {"name": "Garden", "iconSprite": "UI/Icons#Garden", "skyBoxMaterialConfig": "Sky/Garden", "configs": [{"name": "a"}]},
        {"name": "Kitchen", "skyBoxMaterialConfig": "Sky/Garden", "configs": [{"name": "b"}]}]})");
    auto locations = store->Load<LocationsConfigs>("Configs/Locations");
    ASSERT_NE(locations, nullptr);
    const auto& list = locations->GetLocationConfigs();
    const SkyboxLocationConfig* sky = list[0]->GetSkyboxLocationConfig();
    ASSERT_NE(sky, nullptr);
    // Equal addresses show that both locations, and a later direct load, get one shared object per
    // path and not a copy each.
    EXPECT_EQ(sky, list[1]->GetSkyboxLocationConfig());
    EXPECT_EQ(sky, store->Load<SkyboxLocationConfig>("Sky/Garden").get());
    // The test writes no such material file; the path is simply kept as text.
    EXPECT_EQ(sky->GetAssetPath(), "Sky/GardenMaterial.mat");
    EXPECT_TRUE(list[0]->GetIconSprite().IsValid());
    EXPECT_EQ(list[0]->GetIconSprite().name, "Garden");
}

TEST_F(ConfigStoreTest, NamedAssetsThatAreMissingOrWrongAreReportedAtTheirFields)
{
    Write("UI/Icons", Icons);
    Write("Configs/Game", R"({"type": "GameConfigs"})");
    struct Case {
        const char* name;
        const char* location; // fields of the one location
        const char* expected;
    };
    // The cases separate a file that does not exist, a file of the wrong kind, a sprite absent
    // from an existing atlas, and a reference without its "#" part.
    const Case cases[] = {
        {"missing sky", R"("skyBoxMaterialConfig": "Sky/None")", "/configs/0/skyBoxMaterialConfig: missing asset 'Sky/None'"},
        {"sky of another kind", R"("skyBoxMaterialConfig": "Configs/Game")",
            "/configs/0/skyBoxMaterialConfig: asset 'Configs/Game' is a GameConfigs, not a SkyboxLocationConfig"},
        {"missing atlas", R"("iconSprite": "UI/None#Garden")", "/configs/0/iconSprite: missing asset 'UI/None'"},
        {"missing sprite", R"("iconSprite": "UI/Icons#Kitchen")", "/configs/0/iconSprite: no sprite 'Kitchen' in the atlas 'UI/Icons'"},
        {"no sprite name", R"("iconSprite": "UI/Icons")", "/configs/0/iconSprite: expected a sprite as \"Atlas/Path#SpriteName\", got 'UI/Icons'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own, because the store can hand back an asset it has
        // already loaded, and a reused path could then return the previous case's result.
        const std::string path = "Configs/Locations" + std::to_string(n++);
        // The case's field is spliced in after a valid level, so the one location is complete and
        // the bad reference is the only error.
        Write(path, std::string(R"({"type": "LocationsConfigs", "configs": [{"name": "A", "configs": [{"name": "a"}], )") + c.location + "}]}");
        std::vector<Engine::ContentError> errors;
        // A bad reference does not make the whole load fail: the asset is still returned, and the
        // problem is found only in the error list.
        ASSERT_NE(store->LoadAsset(path, &errors), nullptr);
        EXPECT_THAT(Lines(errors), ElementsAre("content/" + path + ".json: " + c.expected));
    }
}

TEST_F(ConfigStoreTest, TheInstallerBindsBothConfigurationsByInterfaceAndTheContextNumbersTheLocations)
{
    Write("Configs/Game", R"({"type": "GameConfigs", "levelsChangeDelay": 3})");
    // Two locations with five levels in all: indexes 0 and 1 belong to the first, 2 to 4 to the
    // second.
    Write("Configs/Locations", LocationsJson({2, 3}));
    const Engine::Json fields = {{"gameConfigs", "Configs/Game"}, {"locationsConfigs", "Configs/Locations"}};
    GameConfigsInstaller installer;
    // The reader is given the store so that the two paths resolve to loaded assets during Visit,
    // which therefore has to run before the bindings are installed.
    Engine::ReadArchive reader(fields, "content/Scenes/Game.json", "", {store.get()});
    installer.Visit(reader);
    ASSERT_FALSE(reader.HasErrors());

    Engine::Di::Container container("Game", nullptr, nullptr);
    installer.InstallBindings(container);
    container.Compose();
    // The locations are numbered in this step, so the ids checked below are read only after it.
    container.RunInitialize();
    auto* game = container.TryResolve<IGameConfigs>();
    auto* locations = container.TryResolve<ILocationsConfigs>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(locations, nullptr);
    EXPECT_FLOAT_EQ(game->LevelsChangeDelay(), 3.0f);
    EXPECT_EQ(locations->GetItemsCount(), 2);
    EXPECT_EQ(locations->GetLocationConfig(1)->GetId(), 1);
    // Level index 3 counts across locations: after the first location's two levels it falls in the
    // second, whose level at position 1 has the id 1. The JSON writes no ids, so positions supply
    // them.
    EXPECT_EQ(locations->GetLocationConfigByLevelIndex(3)->GetLevelConfig(1)->GetId(), 1);
    EXPECT_EQ(container.TryResolve<LocationsConfigs>(), nullptr); // by interface only

    // Without its assets the scene cannot be composed.
    GameConfigsInstaller empty;
    Engine::Di::Container broken("Game", nullptr, nullptr);
    // Installing without assets must not throw by itself; the failure has to surface at Compose.
    empty.InstallBindings(broken);
    EXPECT_THROW(broken.Compose(), Engine::Di::CompositionError);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
