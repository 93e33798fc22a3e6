#pragma once

#include "EngineFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"

#include "app/shell/GameTypes.h"
#include "core/prefs/PlayerPrefsController.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/levels/config/GameConfigs.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/config/LocationsConfigs.h"
#include "game/levels/controller/ILocationItem.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/progress/GameProgressController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// Opens the protected state the assertions need.
class TestLevelsController : public LevelsController {
public:
    using LevelsController::GetCurrentLevelItemTemplate;
    using LevelsController::GetCurrentLevelObject;
};

/// The name of the scene object carrying a level or scenery item ("" for none).
template <class T>
std::string ObjectName(const T* item)
{
    const auto* component = dynamic_cast<const Engine::Component*>(item);
    return component != nullptr ? component->Owner().Name() : std::string();
}

/// A headless engine with a physics world, the game's registries, an asset store over
/// tests/data/levelscontroller, a preference store in a fresh folder, the configurations loaded
/// from that store, and a levels controller injected by a real scene container. Every event of
/// the controller is written to `events` as "<event>:<index>:<name>".
class LevelsControllerFixture : public Engine::Testing::EngineFixture {
protected:
    LevelsControllerFixture()
    {
        physics = std::make_unique<Engine::PhysicsWorld>();
        Project::Game::RegisterComponents(components);
        Project::Game::RegisterAssetTypes(assetTypes);
        store = std::make_unique<Engine::AssetStore>(std::filesystem::path(PB_TEST_DATA_DIR) / "levelscontroller",
            components, assetTypes);

        prefs = std::make_unique<Engine::KeyValueStore>(_prefsDirectory.Path());
        Engine::KeyValueStore::SetCurrent(prefs.get());
    }
    ~LevelsControllerFixture() override
    {
        container.reset();
        progress.reset();
        Engine::KeyValueStore::SetCurrent(nullptr);
        prefs.reset();
    }

    /// Composes the controller over `configsPath` with `storedLevelIndex` as the saved next
    /// level. `extraBindings` may add bindings (the atmosphere setters) before composing.
    void Compose(const std::string& configsPath = "Configs/LocationsConfigs", int storedLevelIndex = 0)
    {
        // A second composition replaces the first; its container disposes what it bound first.
        container.reset();
        Tools::PlayerPrefsController::SetInt(Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", storedLevelIndex);
        locationsConfigs = store->Load<LocationsConfigs>(configsPath);
        gameConfigs = store->Load<GameConfigs>("Configs/GameConfigs");
        ASSERT_NE(locationsConfigs, nullptr);
        ASSERT_NE(gameConfigs, nullptr);
        locationsConfigs->Initialize();
        progress = std::make_unique<GameProgressController>();

        Engine::SceneObject& host = GetWorld().CreateObject("LevelsController");
        root = &GetWorld().CreateObject("Levels", &host);
        levels = &host.AddComponent<TestLevelsController>();
        levels->SetRootTransform(root);

        container = std::make_unique<Engine::Di::Container>("GameScene", nullptr, nullptr);
        container->BindInterfaces<GameConfigs>().FromInstance(gameConfigs.get());
        container->BindInterfaces<LocationsConfigs>().FromInstance(locationsConfigs.get());
        container->BindAll<GameProgressController>().FromInstance(progress.get());
        container->BindAll<LevelsController>().FromInstance(levels);
        container->Compose();
        container->InjectComponent(*levels);
        Record();
    }

    /// Runs frames until `done` holds (false after `maxFrames`).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 240)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            RunFrames(1);
        }
        return done();
    }

    /// Loads the current level and waits for the callback; the shown level or nullptr.
    ILevelItem* LoadAndWait(bool restart = false)
    {
        bool called = false;
        ILevelItem* result = nullptr;
        auto callback = [&](ILevelItem* item) {
            called = true;
            result = item;
            events.push_back("shown:" + ObjectName(item));
        };
        if (restart) {
            EXPECT_TRUE(levels->RestartLevelItem(callback));
        } else {
            levels->LoadCurrentLevelItem(callback);
        }
        EXPECT_TRUE(RunUntil([&] { return called; })) << "the load never called back";
        return result;
    }

    /// The level objects under the root (scenery excluded), by name.
    std::vector<std::string> LevelObjects() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            Engine::SceneObject& child = root->GetChild(i);
            if (child.GetComponent<ILocationItem>() == nullptr && !child.IsDestroyPending()) {
                names.push_back(child.Name());
            }
        }
        return names;
    }

    /// The events so far without the asynchronous scenery arrivals, whose timing against the
    /// level's is not fixed.
    std::vector<std::string> LevelEvents() const
    {
        std::vector<std::string> filtered;
        for (const std::string& event : events) {
            if (event.rfind("locationItem:", 0) != 0) {
                filtered.push_back(event);
            }
        }
        return filtered;
    }

    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    std::unique_ptr<Engine::PhysicsWorld> physics;
    std::unique_ptr<Engine::AssetStore> store;
    std::unique_ptr<Engine::KeyValueStore> prefs;
    std::shared_ptr<LocationsConfigs> locationsConfigs;
    std::shared_ptr<GameConfigs> gameConfigs;
    std::unique_ptr<GameProgressController> progress;
    std::unique_ptr<Engine::Di::Container> container;
    TestLevelsController* levels = nullptr;
    Engine::SceneObject* root = nullptr;
    std::vector<std::string> events;

private:
    void Record()
    {
        levels->onLocationConfigSet.Add([this](int index, ILocationConfig* config) {
            events.push_back("location:" + std::to_string(index) + ":" + (config ? config->GetName() : "none"));
        });
        levels->onLocationItemSet.Add([this](int index, ILocationItem* item) {
            events.push_back("locationItem:" + std::to_string(index) + ":" + ObjectName(item));
        });
        levels->onLevelConfigSet.Add([this](int index, ILevelConfig* config) {
            events.push_back("level:" + std::to_string(index) + ":" + (config ? config->GetName() : "none"));
        });
        levels->onLevelItemSet.Add([this](int index, ILevelItem* item) {
            events.push_back("item:" + std::to_string(index) + ":" + ObjectName(item));
        });
        levels->onLevelItemLoadFailed.Add([this](int index, ILevelConfig* config) {
            events.push_back("failed:" + std::to_string(index) + ":" + (config ? config->GetName() : "none"));
        });
    }

    Engine::Testing::TempFolder _prefsDirectory{"pb-levels-controller"};
};

} // namespace Quillmont::PulpBlitz::Game::Testing
