/*
 * Loads the location list and every scenery it names from the game's content directory, then
 * checks each as a live object in the fixture's world. The registries feed the store, the store
 * yields the list and the templates, and each template is instantiated, inspected and destroyed
 * before the next. The game's own registration functions are used, so a component type they leave
 * out would show up here too.
 */
#include "EngineFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/config/LocationsConfigs.h"
#include "game/levels/controller/ILocationItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

// The game's own locations: each names a scenery whose root the levels controller can take
// (a LocationItem), lit by its own sun, and whose pieces all have a mesh.
class LocationSceneryContentTest : public Engine::Testing::EngineFixture {};

TEST_F(LocationSceneryContentTest, EveryLocationHasLitSceneryWithALocationItemAtItsRoot)
{
    // Both registries are filled before the store is built on them, and being declared first they
    // outlive it.
    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    Project::Game::RegisterComponents(components);
    Project::Game::RegisterAssetTypes(assetTypes);
    Engine::AssetStore store(PB_CONTENT_DIR, components, assetTypes);

    const auto locations = store.Load<LocationsConfigs>("Configs/LocationsConfigs");
    ASSERT_NE(locations, nullptr);
    // Without this an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GT(locations->GetItemsCount(), 0);
    for (const auto& location : locations->GetLocationConfigs()) {
        SCOPED_TRACE(location->GetName());
        ASSERT_FALSE(location->GetAssetPath().empty());
        const auto scenery = store.Load<Engine::Template>(location->GetAssetPath());
        ASSERT_NE(scenery, nullptr);
        std::vector<Engine::ContentError> errors;
        Engine::SceneObject* instance = Engine::Instantiate(*scenery, nullptr, &errors);
        ASSERT_NE(instance, nullptr);
        // The message is built only when the expectation fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front().ToString();
        EXPECT_NE(instance->GetComponent<ILocationItem>(), nullptr);
        EXPECT_NE(instance->GetComponentInChildren<Engine::Light>(), nullptr);

        std::vector<Engine::MeshRenderer*> renderers;
        instance->GetComponentsInChildren(renderers);
        EXPECT_GE(renderers.size(), 4u) << "a ground and a few props";
        for (const Engine::MeshRenderer* renderer : renderers) {
            EXPECT_NE(renderer->SharedMesh(), nullptr) << renderer->Owner().Name();
        }
        GetWorld().Destroy(*instance);
        // One frame runs after the removal and before the next scenery is created.
        RunFrames(1);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
