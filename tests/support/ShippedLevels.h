#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace Quillmont::Testing {

/// The locations configuration the game ships.
inline nlohmann::json ShippedLocations()
{
    std::ifstream file(std::string(PB_CONTENT_DIR) + "/Configs/LocationsConfigs.json");
    return nlohmann::json::parse(file).at("configs");
}

/// Every level of every shipped location.
inline int ShippedLevelsCount()
{
    int count = 0;
    for (const nlohmann::json& location : ShippedLocations()) {
        count += static_cast<int>(location.at("configs").size());
    }
    return count;
}

inline int ShippedLocationsCount()
{
    return static_cast<int>(ShippedLocations().size());
}

/// The asset path of the last level of the last location.
inline std::string LastShippedLevelPath()
{
    return ShippedLocations().back().at("configs").back().at("assetPath").get<std::string>();
}

} // namespace Quillmont::Testing
