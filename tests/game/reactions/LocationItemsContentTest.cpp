// Every shipped location shows each kind of breakable prop, the barrel, the rotor trap and a
// shielded enemy at least once, so no weapon meets a location without them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

nlohmann::json ReadContent(const std::string& path)
{
    std::ifstream file(std::string(PB_CONTENT_DIR) + "/" + path + ".json");
    return nlohmann::json::parse(file, nullptr, false);
}

/// The kind (component type) of every item a stage's item list or trap list holds, and
/// "shield" for an enemy whose shield the level switches on.
void Collect(const nlohmann::json& node, std::set<std::string>& found)
{
    if (node.is_object()) {
        const std::string type = node.value("type", "");
        if (type == "LevelStageHittableItemsController" || type == "LevelStageTrapItemsController") {
            for (const auto& item : node.value("items", nlohmann::json::array())) {
                const std::string ref = item.is_string() ? item.get<std::string>() : "";
                found.insert(ref.substr(ref.find('#') + 1));
            }
        }
        if (const auto it = node.find("overrides"); it != node.end() && it->is_object()) {
            const auto shield = it->find("Character/Shield");
            if (shield != it->end() && shield->value("active", false)) {
                found.insert("shield");
            }
        }
    }
    if (node.is_structured()) {
        for (const auto& child : node) {
            Collect(child, found);
        }
    }
}

TEST(LocationItemsContentTest, EveryLocationShowsEachItemKindAndAShieldedEnemy)
{
    const nlohmann::json locations = ReadContent("Configs/LocationsConfigs");
    ASSERT_TRUE(locations.contains("configs"));
    ASSERT_FALSE(locations["configs"].empty());
    for (const auto& location : locations["configs"]) {
        const std::string name = location.value("name", "");
        SCOPED_TRACE(name);
        std::set<std::string> found;
        for (const auto& level : location["configs"]) {
            const nlohmann::json text = ReadContent(level.value("assetPath", ""));
            ASSERT_FALSE(text.is_discarded()) << level.value("assetPath", "");
            Collect(text, found);
        }
        for (const char* kind : {"BoxHittableItem", "GlassHittableItem", "BombHittableItem", "TrapItem", "shield"}) {
            EXPECT_TRUE(found.contains(kind)) << name << " has no " << kind;
        }
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
