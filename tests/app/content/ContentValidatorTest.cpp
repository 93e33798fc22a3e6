// The game's content rules on small scratch folders (each mistake must give exactly its line:
// file, JSON pointer and reason) and on copies of the shipped content (a run checks what it
// loads, and only that).
#include "app/content/ContentValidator.h"

#include "ScratchContentFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillmont::Project::Game::Testing {
namespace {

using Engine::Testing::ScratchContentFolder;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Copied under every mistake below. It has to pass on its own, because the test compares the whole
// error list and a fault here would turn up in each case.
const std::filesystem::path CleanBase = std::filesystem::path(PB_TEST_DATA_DIR) / "validate" / "base";

// One asset to write into a scratch folder. Both pointers are borrowed, so the strings behind them
// must live as long as the table that holds them.
struct File {
    const char* path; // asset path, without ".json"
    const char* text;
};

// One row of the table: the files laid over the clean base and the complete set of errors they
// must cause.
struct Mistake {
    const char* name;
    std::vector<File> files;
    // Whole lines, not fragments. Their order is free, since the test sorts both sides.
    std::vector<std::string> lines;
};

// A puppet's skeleton and a muscle list to go with it.
constexpr const char* PuppetOpening = R"({"type": "Template", "children": [
    {"name": "Body", "children": [{"name": "Hips", "children": [{"name": "Spine"}]}]},
    {"name": "Puppet", "components": [{"type": "PuppetMaster", )";

// Wraps the fields of a PuppetMaster in a full template. The opening stops after a comma inside
// the component, so `fields` must hold at least one field and end without a comma. The skeleton is
// child 0 and the puppet child 1, which is why the expected pointers start with
// /children/1/components/0.
std::string Puppet(const std::string& fields)
{
    return std::string(PuppetOpening) + fields + "}]}]}";
}

// Each case must give its lines and no others, so a check that reports a knock-on error as well
// fails too. An exit point that names nothing, for example, gives one line for the missing object
// and not a second one for the absent point. A new rule that also fires on one of these small
// templates has to be met by the template or added to its lines.
TEST(ContentValidatorTest, EachMistakeGivesExactlyItsLine)
{
    // "Tail" is not among Body, Hips and Spine. Its parent Hips is valid and listed first, so the
    // unknown bone at index 1 is the only mistake.
    const std::string missingBone = Puppet(R"("targetRoot": "Body", "muscles": [{"bone": "Hips", "group": "HIPS"},
        {"bone": "Tail", "group": "PROP", "parent": "Hips"}])");
    // Without a root there is nowhere to look up Hips, yet only the missing root is expected, not
    // a missing bone as well.
    const std::string noTargetRoot = Puppet(R"("muscles": [{"bone": "Hips", "group": "HIPS"}])");
    // Both bones exist, so only the order is wrong: Spine at index 0 names Hips, which first
    // appears at index 1.
    const std::string parentAfter = Puppet(R"("targetRoot": "Body", "muscles": [{"bone": "Spine", "group": "SPINE", "parent": "Hips"},
        {"bone": "Hips", "group": "HIPS"}])");
    // The error belongs to the second entry, index 1; the first one counts as the valid use of the
    // bone.
    const std::string twice = Puppet(R"("targetRoot": "Body", "muscles": [{"bone": "Hips", "group": "HIPS"}, {"bone": "Hips", "group": "HIPS"}])");
    // The number cases sit on two different limits. 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38, so the file parses and the field is refused. 1e400 is beyond
    // a double as well, so the parser itself fails and the line says broken JSON. In the boss
    // fight 1 health over 2 boss stages leaves less than one point each. The first case names
    // "Gone.prefab" and is reported as "Gone", since the extension is dropped before the lookup.
    const Mistake mistakes[] = {
        {"a skin naming no file",
            {{"Configs/WeaponsSkinsConfigs", R"({"type": "WeaponsSkinsConfigs", "configsDictionary": {"KNIFE": {"configsDictionary":
                {"KNIFE_DEFAULT": {"assetPath": "Weapons/Knife/Gone.prefab"}}}}})"}},
            {"content/Configs/WeaponsSkinsConfigs.json: /configsDictionary/KNIFE/configsDictionary/KNIFE_DEFAULT/assetPath: missing asset "
             "'Weapons/Knife/Gone'"}},
        {"a skin naming a scene",
            {{"Scenes/Game", R"({"type": "Scene", "objects": []})"},
                {"Configs/WeaponsSkinsConfigs", R"({"type": "WeaponsSkinsConfigs", "configsDictionary": {"FIREBALL": {"configsDictionary":
                    {"FIREBALL_DEFAULT": {"assetPath": "Scenes/Game"}}}}})"}},
            {"content/Configs/WeaponsSkinsConfigs.json: /configsDictionary/FIREBALL/configsDictionary/FIREBALL_DEFAULT/assetPath: asset "
             "'Scenes/Game' is a Scene, not an object template"}},
        {"a bullet naming no file",
            {{"Configs/BulletsConfigs", R"({"type": "BulletsConfigs", "configsDictionary": {"KNIFE_DEFAULT": {"assetPath": "Bullets/Gone"}}})"}},
            {"content/Configs/BulletsConfigs.json: /configsDictionary/KNIFE_DEFAULT/assetPath: missing asset 'Bullets/Gone'"}},
        {"a puppet bone the skeleton lacks", {{"Enemies/Puppet", missingBone.c_str()}},
            {"content/Enemies/Puppet.json: /children/1/components/0/muscles/1/bone: no bone 'Tail' under 'Body'"}},
        {"a puppet without the root of its bones", {{"Enemies/Puppet", noTargetRoot.c_str()}},
            {"content/Enemies/Puppet.json: /children/1/components/0/targetRoot: a puppet needs the node that holds its animated bones"}},
        {"a puppet muscle before its parent", {{"Enemies/Puppet", parentAfter.c_str()}},
            {"content/Enemies/Puppet.json: /children/1/components/0/muscles/0/parent: parent 'Hips' is not listed before this muscle"}},
        {"a puppet bone listed twice", {{"Enemies/Puppet", twice.c_str()}},
            {"content/Enemies/Puppet.json: /children/1/components/0/muscles/1/bone: bone 'Hips' is listed twice"}},
        {"a clip pose no float holds",
            {{"Animations/Walk", R"({"type": "AnimationClip", "poses": [{"time": 0, "bones": {"Hips": {"rotation": [0, 1e39, 0]}}},
                {"time": 1, "bones": {}}]})"}},
            {"content/Animations/Walk.json: /poses/0/bones/Hips/rotation: number out of range"}},
        {"a template pose no float holds", {{"Props/Far", R"({"type": "Template", "position": [0, 1e39, 0]})"}},
            {"content/Props/Far.json: /position/1: number 1e+39 out of range"}},
        {"a level with no stages", {{"Levels/Garden/Level_01", R"({"type": "Template", "components": [{"type": "LevelItem", "sceneObject": "."}]})"}},
            {"content/Levels/Garden/Level_01.json: /components/0/stages: a level needs at least one stage"}},
        {"a stage without an exit point",
            {{"Levels/Garden/Level_01", R"({"type": "Template", "components": [{"type": "LevelItem", "stages": ["Stage_0#LevelStageItem"]}],
                "children": [{"name": "Stage_0", "components": [{"type": "LevelStageItem", "playerStartPoint": "Stage_0"}]}]})"}},
            {"content/Levels/Garden/Level_01.json: /children/0/components/0/playerExitPoint: a stage needs the point the player walks to "
             "when it is cleared"}},
        {"an exit point naming nothing is reported once",
            {{"Levels/Garden/Level_01", R"({"type": "Template", "components": [{"type": "LevelItem", "stages": ["Stage_0#LevelStageItem"]}],
                "children": [{"name": "Stage_0", "components": [{"type": "LevelStageItem", "playerExitPoint": "Stage_0/Exit"}]}]})"}},
            {"content/Levels/Garden/Level_01.json: /children/0/components/0/playerExitPoint: no object at 'Stage_0/Exit'"}},
        // Enemy tuning reads through the game's own read path, in the template and in a level's
        // override of it alike.
        {"enemy tuning the game cannot read",
            {{"Enemies/Grunt", R"({"type": "Template", "components": [{"type": "EnemyCharacterController", "damage": "lots"}],
                "children": [{"name": "Character", "components": [{"type": "EnemyCharacterMoveController", "movingSpeed": "fast"}]}]})"},
                {"Levels/Garden/Level_02", R"({"type": "Template", "children": [{"template": "Enemies/Grunt",
                    "overrides": {"Character#EnemyCharacterMoveController": {"rotationSpeed": "quick"}}}]})"}},
            {"content/Enemies/Grunt.json: /components/0/damage: expected a number, got string",
                "content/Enemies/Grunt.json: /children/0/components/0/movingSpeed: expected a number, got string",
                "content/Levels/Garden/Level_02.json: /children/0/overrides/Character#EnemyCharacterMoveController/rotationSpeed: expected a "
                "number, got string"}},
        {"a slicing body naming no file",
            {{"Configs/SlicingCharactersItemsConfigs", R"({"type": "SlicingCharactersItemsConfigs", "configsDictionary":
                {"ENEMY_TOMATO": {"assetPath": "Bodies/Gone"}}})"}},
            {"content/Configs/SlicingCharactersItemsConfigs.json: /configsDictionary/ENEMY_TOMATO/assetPath: missing asset 'Bodies/Gone'"}},
        {"a slicing body without its body item",
            {{"Meshes/Cube", R"({"type": "MeshRecipe", "parts": [{"shape": "box", "size": [1, 1, 1]}]})"},
                {"Bodies/Plain", R"({"type": "Template", "children": [{"name": "Look", "components": [{"type": "MeshRenderer",
                    "mesh": "Meshes/Cube"}]}]})"},
                {"Configs/SlicingCharactersItemsConfigs", R"({"type": "SlicingCharactersItemsConfigs", "configsDictionary":
                    {"ENEMY_TOMATO": {"assetPath": "Bodies/Plain"}}})"}},
            {"content/Configs/SlicingCharactersItemsConfigs.json: /configsDictionary/ENEMY_TOMATO/assetPath: 'Bodies/Plain' has no "
             "SliceableBodyCharacterItem or SliceableBodyPuppetCharacterItem on its root"}},
        {"a slicing body with nothing to cut",
            {{"Bodies/Empty", R"({"type": "Template", "components": [{"type": "SliceableBodyCharacterItem", "characterSlicer": "#CharacterSlicer"},
                {"type": "CharacterSlicer"}]})"},
                {"Configs/SlicingCharactersItemsConfigs", R"({"type": "SlicingCharactersItemsConfigs", "configsDictionary":
                    {"ENEMY_TOMATO": {"assetPath": "Bodies/Empty"}}})"}},
            {"content/Configs/SlicingCharactersItemsConfigs.json: /configsDictionary/ENEMY_TOMATO/assetPath: 'Bodies/Empty' has no renderer "
             "with a mesh"}},
        {"a slicing body without its slicer",
            {{"Bodies/Loose", R"({"type": "Template", "components": [{"type": "SliceableBodyCharacterItem"}]})"}},
            {"content/Bodies/Loose.json: /components/0/characterSlicer: a slicing body needs its CharacterSlicer"}},
        {"a slicer whose pieces would part out of sight",
            {{"Bodies/Fast", R"({"type": "Template", "components": [{"type": "CharacterSlicer", "partingSpeed": 500, "partingSpin": -1}]})"}},
            {"content/Bodies/Fast.json: /components/0/partingSpeed: must be from 0 to 20; keeping 0",
                "content/Bodies/Fast.json: /components/0/partingSpin: must be from 0 to 50; keeping 0"}},
        {"a freezing body missing its renderers",
            {{"Bodies/Bare", R"({"type": "Template", "components": [{"type": "FreezableBodyCharacterItem",
                "characterFreezer": "#CharacterFreezer", "particles": "Particles"}, {"type": "CharacterFreezer"}],
                "children": [{"name": "Particles", "active": false}]})"}},
            {"content/Bodies/Bare.json: /components/0/renderers: the body names no renderers to ramp"}},
        {"a burning body with no burner and no particles",
            {{"Bodies/Dark", R"({"type": "Template", "components": [{"type": "BurnableBodyCharacterItem", "renderers": ["Look#MeshRenderer"]}],
                "children": [{"name": "Look", "components": [{"type": "MeshRenderer"}]}]})"}},
            {"content/Bodies/Dark.json: /components/0/characterBurner: the body names no burner",
                "content/Bodies/Dark.json: /components/0/particles: the body names no particle object to burst into"}},
        {"a number beyond double range", {{"Configs/GameConfigs", R"({"type": "GameConfigs", "levelsChangeDelay": 1e400})"}},
            {"content/Configs/GameConfigs.json: /levelsChangeDelay: broken JSON: number overflow parsing '1e400'"}},
        {"a boss with no parts", {{"Bosses/Empty", R"({"type": "Template", "components": [{"type": "BossEnemyCharacterController"}]})"}},
            {"content/Bosses/Empty.json: /components/0/partItems: a boss is hurt only through its parts, so it needs at least one"}},
        {"a boss fight whose boss has less health than boss stages",
            {{"Levels/Garden/Level_01", R"({"type": "Template",
                "components": [{"type": "BossFightLevelItem", "bossEnemyCharacterController": "Boss#BossEnemyCharacterController",
                    "stages": ["Stage_0#BossFightLevelStageItem", "Stage_1#BossFightLevelStageItem"]}],
                "children": [
                    {"name": "Boss", "components": [{"type": "BossEnemyCharacterController", "partItems": ["Boss/Grape#BossEnemyCharacterPartItem"]}],
                     "children": [{"name": "Grape", "components": [{"type": "BossEnemyCharacterPartItem", "health": 1}]}]},
                    {"name": "Stage_0", "components": [{"type": "BossFightLevelStageItem", "playerExitPoint": "Stage_0",
                        "bossFightLevelStageItem": true, "bossExitPoint": "Stage_0"}]},
                    {"name": "Stage_1", "components": [{"type": "BossFightLevelStageItem", "playerExitPoint": "Stage_1",
                        "bossFightLevelStageItem": true}]}]})"}},
            {"content/Levels/Garden/Level_01.json: /components/0/stages: the boss's 1 health cannot be split into its 2 boss stages: "
             "each stage's share needs at least one point",
                "content/Levels/Garden/Level_01.json: /children/2/components/0/bossExitPoint: a boss stage needs the point the boss "
                "stands at"}},
        {"a boss part without health", {{"Bosses/Grape", R"({"type": "Template", "components": [{"type": "BossEnemyCharacterPartItem", "health": 0}]})"}},
            {"content/Bosses/Grape.json: /components/0/health: a boss part needs 1 health or more"}},
        {"a hostages' escape without a finish point",
            {{"Levels/Garden/Level_01", R"({"type": "Template", "components": [{"type": "LevelItem", "stages": ["Stage_0#LastLevelStageItem"]}],
                "children": [{"name": "Stage_0", "components": [{"type": "LastLevelStageItem", "playerExitPoint": "Stage_0",
                    "hostagesExitController": "Stage_0#LevelStageHostagesEscapeController", "moveStartPoints": ["Stage_0"]},
                    {"type": "LevelStageHostagesEscapeController"}]}]})"}},
            {"content/Levels/Garden/Level_01.json: /children/0/components/0/moveFinishPoints: the hostages' escape needs at least one "
             "finish point"}},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.name);
        // Made anew for each case, inside the loop, so that the mistakes are tried one at a time
        // and the expected lines need not account for each other.
        ScratchContentFolder content("pb_content_rules");
        // The base goes in first so that a case can put its own version over a base file; the
        // other way round the copy would undo the mistake.
        content.Copy(CleanBase, "");
        for (const File& file : mistake.files) {
            content.Write(file.path, file.text);
        }
        // The folder check is used rather than a run because many of these files, such as
        // Bodies/Loose, are named by no config or level and would never be reached by following
        // references.
        const ContentReport report = ContentValidator(content.Root()).ValidateFolder();
        // Both lists are sorted copies, which leaves the order in which files are walked out of
        // the test. They are still compared entry by entry, so an error reported twice fails.
        std::vector<std::string> sorted = mistake.lines;
        std::vector<std::string> found = report.errors;
        std::sort(sorted.begin(), sorted.end());
        std::sort(found.begin(), found.end());
        EXPECT_THAT(found, ElementsAreArray(sorted));
    }
}

/// Runs of the game, as the shell starts them.
LaunchOptions NormalRun()
{
    return {};
}
// Differs from a normal run in the showcase flag alone.
LaunchOptions ShowcaseRun()
{
    LaunchOptions options;
    options.showcase = true;
    return options;
}
// Starts straight in one shipped level. The path is an asset path without ".json", and the table
// of broken files below counts on this being Level_02 of the Kitchen.
LaunchOptions DevLevelRun()
{
    LaunchOptions options;
    options.devLevelPath = "Levels/Kitchen/Level_02";
    return options;
}

// The folder check covers everything that ships, while a run follows only what it would load. Both
// have to be free of errors, and the file counts show that the runs really are narrower.
TEST(ContentValidatorTest, TheShippedContentPassesForEveryKindOfRunAndEachRunChecksLessThanTheFolder)
{
    // Reads the shipped content in place, which is fine here because this test writes nothing. The
    // tests that break files work on a copy.
    const ContentValidator validator(PB_CONTENT_DIR);
    const ContentReport folder = validator.ValidateFolder();
    EXPECT_THAT(folder.errors, IsEmpty());
    for (const LaunchOptions& options : {NormalRun(), ShowcaseRun(), DevLevelRun()}) {
        const ContentReport run = validator.ValidateRun(options);
        EXPECT_THAT(run.errors, IsEmpty());
        // An empty error list proves little if nothing was opened, so the run must also have
        // reached more than 10 files.
        EXPECT_GT(run.fileCount, 10u);
        // Fails if a run falls back to checking the whole folder, which would find no errors
        // either and go unnoticed above.
        EXPECT_LT(run.fileCount, folder.fileCount);
    }
}

// One shipped file to break, with the runs expected to notice. A false flag is checked as strictly
// as a true one.
struct BrokenFile {
    const char* path; // under the content folder, without ".json"
    bool normalRun;   // whether a normal run reports it
    bool showcaseRun;
    bool devLevelRun;
};

// Breaks one file at a time in a full copy of the shipped content and asks all three kinds of run
// about it. A missed file would fail only once the game loads it, and a file checked needlessly
// would stop a run that never uses it.
TEST(ContentValidatorTest, ARunChecksTheFilesItLoadsAndOnlyThose)
{
    // The flags follow what each run loads. The knife hit sound is needed by all three, the
    // showcase scene by the showcase alone, and the dev location by the dev run alone. The dev run
    // also reports the weapons, the bullets and the Tomato enemy, as a normal run does. When
    // shipped content changes what it refers to, these rows may have to change with it.
    const BrokenFile cases[] = {
        // Reached through the location list, a level and the enemy it nests.
        {"Levels/Common/Enemies/Tomato", true, false, true},
        // Reached through the skin catalogue and the bullet table.
        {"Weapons/Knife/KnifeDefault", true, false, true},
        {"Bullets/FireballDefault", true, false, true},
        {"Sounds/Clips/WeaponKnifeHit_1", true, true, true},
        {"Scenes/Showcase", false, true, false},
        {"Levels/Dev/DevLocationConfig", false, false, true},
        {"Levels/Kitchen/Level_02", true, false, true},
        // Nothing loads it.
        {"Levels/Common/Meshes/Banana", false, false, false},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.path);
        ScratchContentFolder content("pb_content_runs");
        content.Copy(PB_CONTENT_DIR, "");
        // Replaces the shipped file with text that fails at its first key, so any run that opens
        // the file has to report it, whatever type of asset it was.
        content.Write(c.path, "{ broken");
        const ContentValidator validator(content.Root());
        // Only the start of the line is fixed, as in "content/Scenes/Showcase.json: broken JSON";
        // the parser's own wording after it is left open. Including ".json:" keeps a longer file
        // name with the same beginning from matching.
        const std::string line = "content/" + std::string(c.path) + ".json: broken JSON";
        // Looks for one matching line instead of comparing the full list, because files that refer
        // to the broken one may add errors of their own.
        const auto reports = [&line](const ContentReport& report) {
            return std::any_of(report.errors.begin(), report.errors.end(), [&line](const std::string& error) { return error.starts_with(line); });
        };
        // Three false flags would also pass if the file had never been broken or the path were
        // misspelt. The folder check proves that the damage is there to be found, so the silence
        // of the runs means something. Banana is the one row that gets here.
        if (!c.normalRun && !c.showcaseRun && !c.devLevelRun) {
            EXPECT_TRUE(reports(validator.ValidateFolder())) << "what ships is checked whole";
        }
        // Compares the answer with the flag, so both a missing report and an unexpected one fail.
        EXPECT_EQ(reports(validator.ValidateRun(NormalRun())), c.normalRun);
        EXPECT_EQ(reports(validator.ValidateRun(ShowcaseRun())), c.showcaseRun);
        EXPECT_EQ(reports(validator.ValidateRun(DevLevelRun())), c.devLevelRun);
    }
}

// A run on a folder that does not exist must give an error; an empty report would look the same as
// content that passed.
TEST(ContentValidatorTest, AMissingContentFolderFailsTheRun)
{
    const ContentReport run = ContentValidator("/nonexistent/pb-content").ValidateRun(NormalRun());
    // Exactly one line, which carries the folder's last name and not its full path. Nothing
    // further is reported about the files that could not be found in it.
    EXPECT_THAT(run.errors, ElementsAreArray({"pb-content: no such content folder"}));
}

} // namespace
} // namespace Quillmont::Project::Game::Testing
