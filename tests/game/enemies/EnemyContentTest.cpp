/*
 * Runs the shipped enemy templates and levels through the engine, so that a wrong reference or
 * number in the content fails a test. The first three tests instantiate templates and run a frame
 * before looking up components; enemies that are to act are then initialised before they are
 * switched on. What a test instantiates from the content it destroys again, followed by one more
 * frame. The last test instantiates nothing and reads the level JSON as plain data. A table from
 * template name to character id serves both the wiring test and the check that the levels use all
 * kinds.
 */
#include "EnemyFixture.h"
#include "ShippedTemplates.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Json.h"
#include "game/characters/base/CharacterEmotionItem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// The game's own enemy templates and the levels that place them.
class EnemyContentTest : public EnemyFixture {
protected:
    // components and assetTypes come from the base fixture, which is fully built before the game
    // member that takes them.
    EnemyContentTest()
        : EnemyFixture("pb_enemy_content_tests")
        , game(components, assetTypes)
    {
    }

    Engine::SceneObject& InstantiateGame(const std::string& path) { return game.Instantiate(path); }

    static Engine::Json ReadJson(const std::string& path)
    {
        std::ifstream file(std::string(PB_CONTENT_DIR) + "/" + path + ".json");
        return Engine::Json::parse(file);
    }

    ShippedTemplates game;
};

// Each key is both the template's file name under Levels/Common/Enemies and the name by which
// levels refer to it, so a new kind needs an entry here before a level may place it.
const std::map<std::string, ECharacterId> EnemyIdsByKind = {
    {"Banana", ECharacterId::ENEMY_BANANA},
    {"Carrot", ECharacterId::ENEMY_CARROT},
    {"Cucumber", ECharacterId::ENEMY_CUCUMBER},
    {"Eggplant", ECharacterId::ENEMY_EGGPLANT},
    {"Grapes", ECharacterId::ENEMY_GRAPES_PURPLE},
    {"Onion", ECharacterId::ENEMY_ONION},
    {"Pineapple", ECharacterId::ENEMY_PINEAPPLE_YELLOW},
    {"Tomato", ECharacterId::ENEMY_TOMATO},
};

TEST_F(EnemyContentTest, EveryEnemyTemplateIsAWiredPuppetThatLivesAndDies)
{
    for (const auto& [kind, id] : EnemyIdsByKind) {
        SCOPED_TRACE(kind);
        Engine::SceneObject& root = InstantiateGame("Levels/Common/Enemies/" + kind);
        RunFrames(1);
        auto* enemy = root.GetComponent<EnemyCharacterController>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->CharacterType(), ECharacterType::ENEMY);
        EXPECT_EQ(enemy->CharacterId(), id);
        ASSERT_NE(enemy->GetEnemyCharacterMoveController(), nullptr);
        ASSERT_NE(enemy->GetEnemyCharacterAnimatorController(), nullptr);
        ASSERT_NE(enemy->GetAnimatorController()->GetAnimator(), nullptr);
        ASSERT_NE(enemy->GetHealthController(), nullptr);
        ASSERT_NE(enemy->GetPlayerInteractiveZone(), nullptr);
        ASSERT_NE(dynamic_cast<CharacterEmotionItem*>(enemy->GetEmotionItem()), nullptr);
        ASSERT_NE(enemy->GetPuppetBehaviour(), nullptr);
        ASSERT_NE(enemy->GetPuppetStateChecker(), nullptr);
        ASSERT_NE(enemy->GetPuppetMaster(), nullptr);
        // Checked before Initialize: a single frame after instantiation has to be enough to set up
        // the puppet.
        EXPECT_TRUE(enemy->GetPuppetMaster()->IsInitiated());
        EXPECT_EQ(enemy->GetPuppetMaster()->Muscles().size(), 11u);
        EXPECT_EQ(enemy->GetEnemyCharacterMoveController()->GetStartPoint()->Parent(), &root)
            << "the start point stays where the level put the enemy";
        EXPECT_GT(enemy->GetTargetPoint().Position().y, 0.3f);

        enemy->Initialize();
        enemy->SetActive(true, false);
        RunFrames(2);
        // Damage equal to the remaining health is the edge case: reaching exactly zero must
        // already kill.
        enemy->AddDamage(enemy->GetHealth());
        EXPECT_FALSE(enemy->IsAlive());
        EXPECT_EQ(enemy->GetEmotionItem()->Emotion(), ECharacterEmotion::DEAD);
        RunFrames(2);
        // The enemy has spent two frames dead by now, so the full restart has to bring the puppet
        // back to the PUPPET state as well as restore life.
        enemy->Restart(true);
        EXPECT_TRUE(enemy->IsAlive());
        EXPECT_EQ(enemy->GetPuppetBehaviour()->State(), Engine::EPuppetState::PUPPET);
        GetWorld().Destroy(root);
        RunFrames(1);
    }
}

TEST_F(EnemyContentTest, AnEnemyStandsOnTheLocationGroundAndWalksToItsTarget)
{
    for (const char* location : {"Locations/Garden/Location", "Locations/Kitchen/Location"}) {
        SCOPED_TRACE(location);
        Engine::SceneObject& scenery = InstantiateGame(location);
        Engine::SceneObject& root = InstantiateGame("Levels/Common/Enemies/Onion");
        // The root is moved before the first frame, so the puppet does not run at the template's
        // own position.
        root.GetTransform().SetPosition(Engine::Vec3(1.0f, 0.0f, 6.0f));
        RunFrames(1);
        auto& enemy = *root.GetComponent<EnemyCharacterController>();
        enemy.Initialize();
        enemy.SetTargetPoint(&MakePoint(Engine::Vec3(1.0f, 0.0f, 2.0f)));
        enemy.SetActive(true, false);
        RunFrames(100);
        const Engine::Vec3 at = enemy.GetMoveTransform().Position();
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << "neither sinking nor lifted by its own muscles";
        EXPECT_NEAR(at.x, 1.0f, 0.05f) << "nothing shoves it sideways";
        // From z = 6 towards z = 2, the limit asks for more than 1.5 of the 4 metres, which leaves
        // slack below the expected 2.
        EXPECT_LT(at.z, 4.5f) << "walked about 2 m towards the target";
        GetWorld().Destroy(root);
        GetWorld().Destroy(scenery);
        RunFrames(1);
    }
}

TEST_F(EnemyContentTest, AnEnemyKnockedLooseOnTheGroundGetsUpAndWalksOn)
{
    Engine::SceneObject& scenery = InstantiateGame("Locations/Garden/Location");
    Engine::SceneObject& root = InstantiateGame("Levels/Common/Enemies/Carrot");
    root.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, 8.0f));
    RunFrames(1);
    auto& enemy = *root.GetComponent<EnemyCharacterController>();
    enemy.Initialize();
    enemy.SetTargetPoint(&MakePoint(Engine::Vec3(0.0f, 0.0f, 0.0f)));
    enemy.SetActive(true, false);
    RunFrames(10);

    enemy.AddDamage(0.0f);
    // The hit above is worth zero, so the fall comes from this state change and not from lost
    // health. Losing the pins has to stop the move controller, and getting up has to start it
    // again.
    enemy.GetPuppetBehaviour()->SetState(Engine::EPuppetState::UNPINNED);
    ASSERT_TRUE(enemy.IsUnpinned());
    ASSERT_FALSE(enemy.GetMoveController()->IsActive());
    int frames = 0;
    // The cap of 400 frames turns an enemy that stays down into a failed check instead of an
    // endless loop.
    while (enemy.IsUnpinned() && frames < 400) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(enemy.IsUnpinned()) << "still down after " << frames << " frames";
    EXPECT_GT(frames, 50) << "it lies still a while first";
    EXPECT_TRUE(enemy.GetMoveController()->IsActive());
    EXPECT_EQ(enemy.GetEmotionItem()->Emotion(), ECharacterEmotion::DEFAULT);
    GetWorld().Destroy(root);
    GetWorld().Destroy(scenery);
    RunFrames(1);
}

TEST_F(EnemyContentTest, EveryLevelListsItsPlacedEnemiesAndTheyStartWhereTheyStand)
{
    for (const char* location : {"Garden", "Kitchen"}) {
        for (int level = 1; level <= 5; ++level) {
            const std::string path = std::string("Levels/") + location + "/Level_0" + std::to_string(level);
            SCOPED_TRACE(path);
            Engine::SceneObject& root = InstantiateGame(path);
            RunFrames(1);
            std::vector<LevelStageEnemiesController*> lists;
            root.GetComponentsInChildren(lists);
            ASSERT_FALSE(lists.empty());
            for (LevelStageEnemiesController* list : lists) {
                std::vector<EnemyCharacterController*> placed;
                // Enemies are searched for under the list's own object and compared with what the
                // list holds. The count check catches too many or too few entries, and
                // HasCharacter catches a placed enemy that the list does not know.
                list->Owner().GetComponentsInChildren(placed);
                EXPECT_EQ(list->CharactersCount(), static_cast<int>(placed.size()));
                list->Initialize();
                for (const EnemyCharacterController* enemy : placed) {
                    SCOPED_TRACE(enemy->GetHostObject().Name());
                    EXPECT_TRUE(list->HasCharacter(*enemy));
                    const BaseEnemyCharacterMoveController& move = *enemy->GetEnemyCharacterMoveController();
                    EXPECT_EQ(move.GetStartPoint()->GetTransform().Position(), enemy->GetHostObject().GetTransform().Position());
                    if (list->GetCharacterTargetPoint() != nullptr) {
                        EXPECT_EQ(move.GetTargetPoint(), list->GetCharacterTargetPoint());
                    }
                }
            }
            GetWorld().Destroy(root);
            RunFrames(1);
        }
    }
}

TEST_F(EnemyContentTest, TheLevelsShowEveryKindInSmallGroupsOfModestHealth)
{
    std::set<std::string> seen;
    for (const char* location : {"Garden", "Kitchen"}) {
        for (int level = 1; level <= 5; ++level) {
            const std::string path = std::string("Levels/") + location + "/Level_0" + std::to_string(level);
            SCOPED_TRACE(path);
            const Engine::Json json = ReadJson(path);
            // A level holds stages and a stage holds groups. A stage without children counts as
            // empty, while a level without them makes at() throw.
            for (const Engine::Json& stage : json.at("children")) {
                for (const Engine::Json& group : stage.value("children", Engine::Json::array())) {
                    if (group.value("name", "") != "Enemies") {
                        continue;
                    }
                    const Engine::Json enemies = group.value("children", Engine::Json::array());
                    EXPECT_LE(enemies.size(), 3u);
                    for (const Engine::Json& enemy : enemies) {
                        const std::string templatePath = enemy.at("template");
                        // "Levels/Common/Enemies/Onion" gives "Onion". With no slash, npos + 1
                        // wraps to 0 and the whole path is kept.
                        seen.insert(templatePath.substr(templatePath.rfind('/') + 1));
                        // An enemy without this override counts as health 1 and passes both
                        // limits; the template's own health is not looked at.
                        const float health = enemy.value(Engine::Json::json_pointer("/overrides/#CharacterHealthController/health"), 1.0f);
                        EXPECT_GE(health, 1.0f);
                        EXPECT_LE(health, 3.0f);
                    }
                }
            }
        }
    }
    std::set<std::string> all;
    for (const auto& [kind, id] : EnemyIdsByKind) {
        all.insert(kind);
    }
    // Equality works both ways: it fails for a kind that no level places and for a placed template
    // missing from the table.
    EXPECT_EQ(seen, all);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
