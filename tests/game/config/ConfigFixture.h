#pragma once

#include "EngineFixture.h"
#include "LogCapture.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ContentError.h"
#include "game/levels/config/LocationsConfigs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A locations list with `levelCounts[i]` levels in location i, named "L<i>" and "L<i>-<j>",
/// every level with an asset path, as JSON text.
inline std::string LocationsJson(const std::vector<int>& levelCounts)
{
    Engine::Json locations = Engine::Json::array();
    for (std::size_t i = 0; i < levelCounts.size(); ++i) {
        Engine::Json levels = Engine::Json::array();
        for (int j = 0; j < levelCounts[i]; ++j) {
            const std::string name = "L" + std::to_string(i) + "-" + std::to_string(j);
            levels.push_back({{"name", name}, {"assetPath", "Levels/" + name}});
        }
        locations.push_back({{"name", "L" + std::to_string(i)}, {"configs", levels}});
    }
    return Engine::Json{{"type", "LocationsConfigs"}, {"configs", locations}}.dump();
}

/// `T` read from `json` as the store reads a file (no store: asset paths stay unresolved);
/// the problems found go to `errors`.
template <class T>
std::unique_ptr<T> ReadConfig(const std::string& json, std::vector<Engine::ContentError>* errors = nullptr)
{
    auto config = std::make_unique<T>();
    const Engine::Json document = Engine::Json::parse(json);
    Engine::ReadArchive reader(document, "content/Configs/Test.json");
    config->Visit(reader);
    if (errors != nullptr) {
        *errors = reader.TakeErrors();
    }
    return config;
}

/// A locations list read and numbered as the game scene's context does.
inline std::unique_ptr<LocationsConfigs> MakeLocations(const std::vector<int>& levelCounts)
{
    std::vector<Engine::ContentError> errors;
    auto locations = ReadConfig<LocationsConfigs>(LocationsJson(levelCounts), &errors);
    locations->Initialize();
    return locations;
}

/// Every problem as "file: pointer: reason", for readable failures.
inline std::vector<std::string> Lines(const std::vector<Engine::ContentError>& errors)
{
    std::vector<std::string> lines;
    for (const Engine::ContentError& error : errors) {
        lines.push_back(error.ToString());
    }
    return lines;
}

} // namespace Quillmont::PulpBlitz::Game::Testing
