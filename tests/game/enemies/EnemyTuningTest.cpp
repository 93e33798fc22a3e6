// The game's own enemy template with one tuning number turned against its meaning: the read
// reports the file and the field, and the enemy keeps a harmless value instead.
#include "EnemyFixture.h"

#include "engine/asset/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class EnemyTuningTest : public EnemyFixture {
protected:
    EnemyTuningTest()
        : EnemyFixture("pb_enemy_tuning_tests")
    {
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Characters", "Characters");
        // The shield every enemy can be given.
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Items", "Items");
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Levels" / "Common" / "Materials", "Levels/Common/Materials");
    }

    static Engine::Json GameOnion()
    {
        std::ifstream file(std::string(PB_CONTENT_DIR) + "/Levels/Common/Enemies/Onion.json");
        return Engine::Json::parse(file);
    }

    /// Loads and copies `text` as a new onion template ("Levels/Common/Enemies/Onion_<n>": the
    /// store keeps what it loaded by path); every content error, as a line.
    std::vector<std::string> Load(const Engine::Json& text, Engine::SceneObject*& root)
    {
        const std::string path = "Levels/Common/Enemies/Onion_" + std::to_string(++_loads);
        Write(path, text.dump());
        std::vector<Engine::ContentError> errors;
        auto asset = std::dynamic_pointer_cast<Engine::Template>(store->LoadAsset(path, &errors));
        root = asset != nullptr ? Engine::Instantiate(*asset, nullptr, &errors) : nullptr;
        kept.push_back(asset);
        std::vector<std::string> lines;
        for (const Engine::ContentError& error : errors) {
            lines.push_back(error.ToString());
        }
        return lines;
    }

    std::vector<std::shared_ptr<Engine::Template>> kept;

private:
    int _loads = 0;
};

TEST_F(EnemyTuningTest, ANumberThatWouldTurnTheEnemyAgainstItsMeaningIsReportedAndTheDefaultKept)
{
    struct Case {
        const char* what;
        const char* pointer; // of the field in the onion template
        double value;
        const char* line;    // the one error line expected, after the file's name
        std::function<float(const EnemyCharacterController&)> read;
        float kept;
    };
    const auto damage = [](const EnemyCharacterController& enemy) { return enemy.GetDamage(); };
    const auto speed = [](const EnemyCharacterController& enemy) { return Move(enemy).GetMovingSpeed(); };
    const auto turn = [](const EnemyCharacterController& enemy) { return Move(enemy).GetRotationSpeed(); };
    const Case cases[] = {
        {"a negative damage would heal the player", "/components/0/damage", -1.0,
            "/components/0/damage: must be 0 or more; keeping 1", damage, 1.0f},
        {"a negative speed would walk away for good", "/children/1/components/0/movingSpeed", -0.9,
            "/children/1/components/0/movingSpeed: must be 0 or more; keeping 1", speed, 1.0f},
        {"a negative turn would face away for good", "/children/1/components/0/rotationSpeed", -45.0,
            "/children/1/components/0/rotationSpeed: must be 0 or more; keeping 45", turn, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Json text = GameOnion();
        Engine::Json& field = text.at(Engine::Json::json_pointer(c.pointer));
        ASSERT_TRUE(field.is_number()) << "the game's onion sets " << c.pointer;
        field = c.value;
        Engine::SceneObject* root = nullptr;
        EXPECT_THAT(Load(text, root),
            ElementsAre(AllOf(HasSubstr("Levels/Common/Enemies/Onion_"), EndsWith(std::string(".json: ") + c.line))));
        ASSERT_NE(root, nullptr);
        const auto* enemy = root->GetComponent<EnemyCharacterController>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(c.read(*enemy), c.kept);
        GetWorld().Destroy(*root);
        RunFrames(1);
    }
}

TEST_F(EnemyTuningTest, TheGameOnionAndZeroValuesReadWithoutAWord)
{
    Engine::Json text = GameOnion();
    Engine::SceneObject* root = nullptr;
    EXPECT_THAT(Load(text, root), ElementsAre());
    ASSERT_NE(root, nullptr);
    GetWorld().Destroy(*root);
    RunFrames(1);

    // A harmless enemy that stands still and never turns is a valid choice.
    text["components"][0]["damage"] = 0;
    text["children"][1]["components"][0]["movingSpeed"] = 0;
    text["children"][1]["components"][0]["rotationSpeed"] = 0;
    EXPECT_THAT(Load(text, root), ElementsAre());
    ASSERT_NE(root, nullptr);
    const auto& enemy = *root->GetComponent<EnemyCharacterController>();
    EXPECT_FLOAT_EQ(enemy.GetDamage(), 0.0f);
    EXPECT_FLOAT_EQ(Move(enemy).GetMovingSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(Move(enemy).GetRotationSpeed(), 0.0f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
