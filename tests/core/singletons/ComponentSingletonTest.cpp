/*
 * Exercises two kinds of component singleton inside a real scene world. One kind creates its own
 * object when first asked for, the other only finds a component that is already placed. The tests
 * cover what happens to a second instance, to a destroyed one, and to an object that moves to the
 * persistent scene. Destruction is deferred, so the checks come after a flush.
 */
#include "EngineFixture.h"

#include "core/singletons/AutoCreateSingleton.h"
#include "core/singletons/SceneSingleton.h"

namespace Quillmont::Tools {
namespace {

class AutoThing : public AutoCreateSingleton<AutoThing> {};
class PlacedThing : public SceneSingleton<PlacedThing> {};

class ComponentSingletonTest : public Engine::Testing::EngineFixture {};

TEST_F(ComponentSingletonTest, AutoCreateMakesOneOnDemandNamedAfterTheClass)
{
    EXPECT_FALSE(AutoThing::HasInstance());
    AutoThing& made = AutoThing::Instance();
    EXPECT_EQ(made.Owner().Name(), "AutoThing");
    EXPECT_EQ(&AutoThing::Instance(), &made);
    EXPECT_TRUE(made.IsInstance());
}

TEST_F(ComponentSingletonTest, SecondInstanceDestroysItsWholeObject)
{
    AutoThing& first = AutoThing::Instance();
    Engine::SceneObject& other = GetWorld().CreateObject("Other");
    other.CreateChild("Child");
    other.AddComponent<AutoThing>();
    // Taken while the object still exists; it turns false once the flush has carried out the
    // destruction.
    Engine::Ref<Engine::SceneObject> otherRef(other);
    GetWorld().FlushDestroys();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(&AutoThing::Instance(), &first);
}

TEST_F(ComponentSingletonTest, DestroyedInstanceCountsAsAbsent)
{
    AutoThing& first = AutoThing::Instance();
    GetWorld().Destroy(first.Owner());
    GetWorld().FlushDestroys();
    EXPECT_FALSE(AutoThing::HasInstance());
    EXPECT_EQ(PlacedThing::Instance(), nullptr) << "a scene singleton only searches";
    auto& placed = GetWorld().CreateObject("Placed").AddComponent<PlacedThing>();
    EXPECT_EQ(PlacedThing::Instance(), &placed);
}

TEST_F(ComponentSingletonTest, SetAsDontDestroyMarksTheNameOnce)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Dispatcher", "Dispatcher [DontDestroy]"},
        {"Keep DontDestroy", "Keep DontDestroy"},
    };
    for (const Case& c : cases) {
        // Removes the object of the previous case first; its PlacedThing would otherwise still be
        // around when this case adds its own.
        GetWorld().FlushDestroys();
        Engine::SceneObject& object = GetWorld().CreateObject(c.name);
        auto& thing = object.AddComponent<PlacedThing>();
        thing.SetAsDontDestroy();
        // Marking twice must not add the suffix twice, and a name that already contains
        // DontDestroy gets none at all.
        thing.SetAsDontDestroy();
        EXPECT_EQ(object.Name(), c.expected);
        EXPECT_EQ(object.GetScene(), &GetWorld().PersistentScene());
        GetWorld().Destroy(object);
    }
}

} // namespace
} // namespace Quillmont::Tools
