/*
 * Checks how the fog and sky setters carry a selected location's configuration into the render
 * settings. Selecting a location on the levels controller notifies the injected setters: fog is
 * applied at once, while a sky material is requested and arrives later through a callback. Since
 * answers can come in any order, much of the code is about which request may still change the sky.
 * Tests call Compose first, because adding a setter relies on the container and the levels
 * controller.
 */
#include "../levelscontroller/LevelsControllerFixture.h"

#include "core/resources/ResourcesController.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "game/levels/atmosphere/FogLocationConfigSetter.h"
#include "game/levels/atmosphere/SkyboxLocationConfigSetter.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/SkyboxLocationConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Counts the calls and then passes them on, so the real settings still change and can be checked
// next to the count.
class CountingFogSetter : public FogLocationConfigSetter {
public:
    int applied = 0;
    void SetFogConfigs(bool isEnable, const Engine::Color& color) override
    {
        ++applied;
        FogLocationConfigSetter::SetFogConfigs(isEnable, color);
    }
};

/// Holds the sky requests so the test decides in which order the materials arrive.
class ManualSkySetter : public SkyboxLocationConfigSetter {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Material>)>;
    std::vector<std::pair<std::string, Callback>> pending;

protected:
    void RequestMaterial(const std::string& assetPath, Callback callback) override
    {
        // The callback is kept and not called, so no material arrives until a test invokes the
        // entry itself.
        pending.emplace_back(assetPath, std::move(callback));
    }
};

class AtmosphereSettersTest : public LevelsControllerFixture {
protected:
    AtmosphereSettersTest()
        : renderer(std::make_unique<Engine::NullRenderDevice>())
    {
    }

    template <class T>
    T& AddSetter()
    {
        T& setter = GetWorld().CreateObject(Engine::UnqualifiedTypeName(typeid(T))).AddComponent<T>();
        // Injection hooks the setter up to the levels controller, so later selections reach it
        // without the test calling it.
        container->InjectComponent(setter);
        return setter;
    }
    Engine::RenderSettings& Settings() { return renderer.Settings(); }
    Engine::Material* Sky() { return Settings().skyMaterial.Get(); }
    std::shared_ptr<Engine::Material> LoadSky(const std::string& path)
    {
        // A configuration may name its sky with or without an extension, as in "Skies/Dusk.mat"
        // and "Skies/Dawn". The store is asked without one, so both forms work here.
        return store->Load<Engine::Material>(Tools::ResourcesController::RemoveExtension(path));
    }
    ILocationConfig* Workshop()
    {
        // Held in a member because the caller gets a plain pointer taken from this asset, which
        // has to stay loaded while that pointer is in use.
        _broken = store->Load<LocationsConfigs>("Configs/BrokenLocationsConfigs");
        return _broken->GetLocationConfig(0);
    }

    Engine::Renderer renderer;

private:
    std::shared_ptr<LocationsConfigs> _broken;
};

TEST_F(AtmosphereSettersTest, FogFollowsEachSelectedLocationAndKeepsTheSceneRange)
{
    Compose();
    // Set by the scene and not by a location, so both values must come through the two selections
    // below unchanged.
    Settings().fog.mode = Engine::EFogMode::EXPONENTIAL;
    Settings().fog.density = 0.07f;
    auto& fog = AddSetter<CountingFogSetter>();
    fog.Initialize(*levels); // a second injection must not subscribe twice

    (void)levels->SetLocationConfig(0);
    EXPECT_EQ(fog.applied, 1);
    EXPECT_TRUE(Settings().fog.enabled);
    EXPECT_EQ(Settings().fog.color, Engine::Color(0.8f, 0.7f, 0.6f, 1.0f));

    (void)levels->SetLocationConfig(3);
    // The colour is written even when the location turns fog off, so it does not keep the previous
    // location's.
    EXPECT_FALSE(Settings().fog.enabled);
    EXPECT_EQ(Settings().fog.color, Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_EQ(Settings().fog.mode, Engine::EFogMode::EXPONENTIAL);
    EXPECT_FLOAT_EQ(Settings().fog.density, 0.07f);

    fog.OnLocationConfigSet(4, nullptr);
    EXPECT_EQ(fog.applied, 2) << "no configuration, no change";
}

TEST_F(AtmosphereSettersTest, TheNewestSkyRequestWinsWhicheverMaterialArrivesLast)
{
    // Both arrival orders must end on dusk, the later request. Dawn arriving second is the hard
    // one: its callback runs after dusk is in place and has to be dropped.
    for (const bool olderArrivesLast : {true, false}) {
        SCOPED_TRACE(olderArrivesLast ? "older material arrives last" : "materials arrive in request order");
        Compose();
        const auto start = LoadSky("Skies/Dusk");
        Settings().skyMaterial = Engine::Ref<Engine::Material>(start.get());
        auto& sky = AddSetter<ManualSkySetter>();

        (void)levels->SetLocationConfig(0); // Orchard: dawn
        (void)levels->SetLocationConfig(3); // Harbor: dusk, asked before dawn arrived
        ASSERT_EQ(sky.pending.size(), 2u);
        EXPECT_EQ(sky.pending[0].first, "Skies/Dawn");
        EXPECT_EQ(sky.pending[1].first, "Skies/Dusk.mat");
        EXPECT_EQ(Sky(), start.get()) << "the old sky stays until a material arrives";

        const auto dawn = LoadSky(sky.pending[0].first);
        const auto dusk = LoadSky(sky.pending[1].first);
        if (olderArrivesLast) {
            sky.pending[1].second(dusk);
            sky.pending[0].second(dawn);
        } else {
            sky.pending[0].second(dawn);
            sky.pending[1].second(dusk);
        }
        EXPECT_EQ(Sky(), dusk.get());
        EXPECT_EQ(sky.GetMaterial(), dusk.get());
        // Removes this pass's setter and lets a frame go by before the next pass composes again
        // and adds its own.
        GetWorld().Destroy(sky.Owner());
        RunFrames(1);
    }
}

TEST_F(AtmosphereSettersTest, SkiesLoadFromTheStoreAndALocationWithoutOneKeepsTheSky)
{
    Compose();
    auto& sky = AddSetter<SkyboxLocationConfigSetter>();
    AddSetter<FogLocationConfigSetter>();

    (void)levels->SetLocationConfig(0);
    // The selection has returned but no frame has run, so the material must not be there yet. The
    // wait below runs until it is.
    EXPECT_EQ(Sky(), nullptr) << "never inside the request";
    ASSERT_TRUE(RunUntil([&] { return Sky() != nullptr; }));
    const auto dawn = LoadSky("Skies/Dawn");
    EXPECT_EQ(Sky(), dawn.get());

    // Dusk is not loaded yet and dawn is: the older request answers first here.
    (void)levels->SetLocationConfig(0);
    (void)levels->SetLocationConfig(3);
    // Dawn's answer sets the sky that is already showing, so waiting for a different one waits for
    // dusk. The three extra frames give a late answer time to overwrite it wrongly.
    ASSERT_TRUE(RunUntil([&] { return Sky() != dawn.get(); }));
    RunFrames(3);
    EXPECT_EQ(Sky(), LoadSky("Skies/Dusk").get());

    (void)levels->SetLocationConfig(0);
    ASSERT_TRUE(RunUntil([&] { return Sky() == dawn.get(); }));
    Engine::Material* before = Sky();
    // Makes sure fog is on beforehand, so that finding it off after the workshop is a real change.
    ASSERT_TRUE(Settings().fog.enabled);
    ILocationConfig* workshop = Workshop();
    ASSERT_EQ(workshop->GetSkyboxLocationConfig(), nullptr);
    levels->SetLocationConfig(9, workshop);
    RunFrames(3);
    EXPECT_EQ(Sky(), before) << "no sky configuration keeps the sky";
    EXPECT_FALSE(Settings().fog.enabled) << "the fog is still applied";
    EXPECT_EQ(Settings().fog.color, Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

    // The configuration itself loads, but its material does not. This differs from having no
    // configuration: a null one keeps the current sky, while a failed load clears it.
    const auto missing = store->Load<SkyboxLocationConfig>("Configs/Skies/MissingSky");
    ASSERT_NE(missing, nullptr);
    sky.SetSkyBoxLocationConfig(missing.get());
    ASSERT_TRUE(RunUntil([&] { return Sky() == nullptr; }));
    EXPECT_EQ(sky.GetMaterial(), nullptr) << "a sky that does not load clears the sky";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
