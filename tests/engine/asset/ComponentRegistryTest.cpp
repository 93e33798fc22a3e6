/*
 * Checks how component types become reachable by name: they are registered directly or by a module
 * function passed to Install, then created loose or attached to a scene object. An unregistered
 * name yields an error text and leaves the object unchanged. The tests build their own local
 * registries, because the first one alive becomes the shared current one until it is destroyed.
 */
#include "AssetFixture.h"

#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Testing::EngineFixture;

namespace Deep::Inside {
class Spinner : public Component {
public:
    void Update() override {}
};
} // namespace Deep::Inside

class Plain : public Component {};

void RegisterModule(ComponentRegistry& registry)
{
    registry.Register<Plain>();
}

class ComponentRegistryTest : public EngineFixture {};

TEST_F(ComponentRegistryTest, RegistersByUnqualifiedOrGivenNameAndCreatesWithThePhasesOfTheType)
{
    ComponentRegistry registry;
    registry.Register<Deep::Inside::Spinner>();
    registry.Register<Deep::Inside::Spinner>("Rotor");
    registry.Install({&RegisterModule});
    // The expected order is alphabetical, although the registrations ran Spinner, Rotor, Plain.
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Plain", "Rotor", "Spinner"}));

    ComponentRegistry::Created created = registry.Create("Spinner");
    ASSERT_TRUE(created);
    EXPECT_EQ(created.phaseMask, PhaseMaskOf<Deep::Inside::Spinner>());
    EXPECT_NE(created.phaseMask, 0u);

    SceneObject& object = GetWorld().CreateObject("Host");
    Component* rotor = registry.AddTo(object, "Rotor");
    ASSERT_NE(rotor, nullptr);
    EXPECT_EQ(rotor->TypeName(), "Rotor");
    EXPECT_TRUE(rotor->HasAwoken()) << "attached to an active object";
    // One, not two: the Spinner from Create was not attached to an object, so only the Rotor takes
    // part in updates.
    EXPECT_EQ(GetWorld().PhaseSize(EComponentPhase::UPDATE), 1u);
}

TEST_F(ComponentRegistryTest, AnUnknownNameCreatesNothingAndSaysWhy)
{
    ComponentRegistry registry;
    ComponentRegistry::Created created = registry.Create("Ghost");
    EXPECT_FALSE(created);
    EXPECT_EQ(created.error, "unknown component type 'Ghost'");
    SceneObject& object = GetWorld().CreateObject("Host");
    EXPECT_EQ(registry.AddTo(object, "Ghost"), nullptr);
    EXPECT_EQ(object.ComponentCount(), 0u);
}

TEST_F(ComponentRegistryTest, TheFirstRegistryIsCurrentUntilItGoes)
{
    ASSERT_FALSE(ComponentRegistry::HasCurrent());
    {
        ComponentRegistry first;
        ComponentRegistry second;
        EXPECT_EQ(&ComponentRegistry::Current(), &first);
    }
    // Locals die in reverse order, so second goes before first and no registry is left to be
    // current.
    EXPECT_FALSE(ComponentRegistry::HasCurrent());
}

} // namespace
} // namespace Quillmont::Engine
