/*
 * Loads templates from JSON content and turns them into live scene objects, checking both stages.
 * Most tests copy authored files into a content store, load one by path, instantiate it and
 * inspect the resulting tree. Values, references and nested overrides must be in place before a
 * component awakes, which the test components record at that moment. Faults in the content are
 * collected in error lists, first by the load and then by the build, while the sound parts are
 * still made. The last tests cover copying live objects and sharing loaded assets.
 */
#include "AssetFixture.h"

#include "engine/asset/Instantiate.h"

#include <gtest/gtest.h>

namespace Quillmont::Engine {
namespace {

using Testing::AssetFixture;
using Testing::Describe;
using Testing::HookLog;
using Testing::TestHealth;
using Testing::TestLink;

class TemplateTest : public AssetFixture {
protected:
    // The second argument is the content path under which a test later loads the file, so
    // "Levels/Level 1" here must match the string given to LoadTemplate.
    TemplateTest()
    {
        CopyFixture("Enemy", "Enemies/Enemy");
        CopyFixture("Sleeper", "Sleeper");
        CopyFixture("Squad", "Squad");
        CopyFixture("Level", "Levels/Level 1");
    }

    // For well-formed content only: any load error fails the test. The cast gives null when the
    // asset is of another kind. EXPECT is used because the ASSERT macros return without a value,
    // which a function returning a pointer can't do.
    std::shared_ptr<Template> LoadTemplate(const std::string& path)
    {
        std::vector<ContentError> errors;
        auto asset = std::dynamic_pointer_cast<Template>(store->LoadAsset(path, &errors));
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Describe(errors));
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }
    // Without a parent the copy becomes a root in the active scene. Tests that expect content
    // errors call Instantiate themselves, since any error here is a failure.
    SceneObject* Build(const Template& source, SceneObject* parent = nullptr)
    {
        std::vector<ContentError> errors;
        SceneObject* root = Instantiate(source, parent, &errors);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Describe(errors));
        return root;
    }
};

TEST_F(TemplateTest, ACopyHasTheAuthoredValuesAndTheTemplatesWorldPose)
{
    auto enemy = LoadTemplate("Enemies/Enemy");
    SceneObject* root = Build(*enemy);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Enemy");
    EXPECT_EQ(root->GetScene(), &GetWorld().ActiveScene());
    EXPECT_TRUE(ApproximatelyEqual(root->GetTransform().Position(), Vec3(1, 2, 3)));
    EXPECT_TRUE(ApproximatelyEqual(root->GetTransform().EulerAngles(), Vec3(0, 90, 0)));

    auto* link = root->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    // The component is fetched by its C++ type TestLink but reports "Link", the name that content
    // files use for it.
    EXPECT_EQ(link->TypeName(), "Link");
    EXPECT_FLOAT_EQ(link->speed, 3.0f);
    EXPECT_EQ(link->kind, Testing::ETestKind::BOSS);
    SceneObject* body = root->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(ApproximatelyEqual(body->GetTransform().LocalPosition(), Vec3(0, 1, 0)));
    EXPECT_EQ(body->GetComponent<TestHealth>()->health, 5);
    EXPECT_EQ(root->Find("Body/Head")->Layer(), 3);
}

TEST_F(TemplateTest, ReferencesInsideEachCopyPointToThatCopy)
{
    auto enemy = LoadTemplate("Enemies/Enemy");
    SceneObject* first = Build(*enemy);
    SceneObject* second = Build(*enemy);
    ASSERT_NE(first, second);

    for (SceneObject* copy : {first, second}) {
        auto* link = copy->GetComponent<TestLink>();
        // Both copies hold objects with the same names, so the check compares pointers: a lookup
        // that found the other copy's "Body/Head" would still have the right name.
        EXPECT_EQ(link->target.Get(), copy->Find("Body/Head"));
        EXPECT_EQ(link->health.Get(), copy->Find("Body")->GetComponent<TestHealth>());
        ASSERT_EQ(link->points.size(), 3u);
        EXPECT_EQ(link->points[0].Get(), copy->Find("Body"));
        EXPECT_EQ(link->points[1].Get(), copy) << "\".\" is the copy's root";
        EXPECT_FALSE(link->points[2]) << "\"\" is none";
    }
    EXPECT_NE(first->GetComponent<TestLink>()->target, second->GetComponent<TestLink>()->target);
}

TEST_F(TemplateTest, UnderAParentTheTemplatesPoseBecomesLocal)
{
    auto enemy = LoadTemplate("Enemies/Enemy");
    SceneObject& parent = GetWorld().CreateObject("Parent");
    parent.GetTransform().SetPosition(Vec3(100, 0, 0));
    SceneObject* root = Build(*enemy, &parent);
    EXPECT_EQ(root->Parent(), &parent);
    EXPECT_TRUE(ApproximatelyEqual(root->GetTransform().LocalPosition(), Vec3(1, 2, 3)));
    // The parent sits at x = 100 without rotation, so local (1, 2, 3) becomes world (101, 2, 3).
    // Keeping the world pose instead would have left the copy at x = 1.
    EXPECT_TRUE(ApproximatelyEqual(root->GetTransform().Position(), Vec3(101, 2, 3)));
}

TEST_F(TemplateTest, AnActiveCopyAwakesBeforeReturningAndOnlyOnceEveryFieldAndReferenceIsSet)
{
    auto enemy = LoadTemplate("Enemies/Enemy");
    SceneObject* root = Build(*enemy);
    auto* link = root->GetComponent<TestLink>();
    // The root's Link awakes first, yet its reference and the child's field were already set.
    EXPECT_TRUE(link->targetSetAtAwake);
    EXPECT_EQ(link->healthAtAwake, 5);
    // The exact order matters: the root's component gets both Awake and OnEnable before the
    // child's component awakes. No frame has run yet, so all of these calls happened inside
    // Instantiate.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Enemy.Link.Awake", "Enemy.Link.OnEnable", "Body.Health.Awake"}));
}

TEST_F(TemplateTest, AnInactiveTemplateGivesAnInactiveCopyWhoseAwakesWaitForActivation)
{
    auto sleeper = LoadTemplate("Sleeper");
    SceneObject* root = Build(*sleeper);
    EXPECT_FALSE(root->ActiveSelf());
    // Frames are run to show that the passing of time alone doesn't wake an inactive object.
    RunFrames(2);
    EXPECT_TRUE(HookLog().empty());
    auto* link = root->GetComponent<TestLink>();
    EXPECT_FALSE(link->HasAwoken());

    root->SetActive(true);
    // Checked straight after SetActive with no frame between, so activation must call Awake before
    // it returns.
    EXPECT_TRUE(link->HasAwoken());
    EXPECT_TRUE(link->targetSetAtAwake);
    EXPECT_EQ(link->healthAtAwake, 4);
}

// Squad holds two entries built from the same Enemy template: one with overrides and one without.
// Comparing them shows which values come from the entry and which from the nested template.
TEST_F(TemplateTest, NestedTemplatesTakeTheEntrysValuesAndOverrides)
{
    auto squad = LoadTemplate("Squad");
    SceneObject* root = Build(*squad);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 3u);

    SceneObject* leader = root->Find("Leader");
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(ApproximatelyEqual(leader->GetTransform().LocalPosition(), Vec3(10, 0, 0))) << "the entry's position wins";
    EXPECT_TRUE(ApproximatelyEqual(leader->GetTransform().LocalEulerAngles(), Vec3(0, 90, 0))) << "the nested root's rotation stays";
    // The Enemy template itself has health 5 and layer 3 here, as the plain build shows. The 9 and
    // 7 can therefore come only from the overrides.
    EXPECT_EQ(leader->Find("Body")->GetComponent<TestHealth>()->health, 9);
    EXPECT_EQ(leader->Find("Body/Head")->Layer(), 7);

    // The nested copy's own references stay inside it; the override's names the outer template.
    auto* leaderLink = leader->GetComponent<TestLink>();
    EXPECT_EQ(leaderLink->health.Get(), leader->Find("Body")->GetComponent<TestHealth>());
    // Without the override this would be the leader's own "Body/Head". Its path is looked up from
    // the Squad root, which is why it can name Anchor, an object outside the leader.
    EXPECT_EQ(leaderLink->target.Get(), root->Find("Anchor"));
    EXPECT_FLOAT_EQ(leaderLink->speed, 3.0f) << "fields the override leaves alone keep the nested values";

    // The second entry has no name of its own: it takes the nested root's.
    SceneObject& plain = root->GetChild(1);
    EXPECT_EQ(plain.Name(), "Enemy");
    // Still 5 although the leader was given 9: an override applies to its own entry and must not
    // change the shared Enemy template.
    EXPECT_EQ(plain.Find("Body")->GetComponent<TestHealth>()->health, 5);
    EXPECT_TRUE(ApproximatelyEqual(plain.GetTransform().LocalPosition(), Vec3(1, 2, 3)));

    // The outer template reaches into the nested copy by path.
    auto* squadLink = root->GetComponent<TestLink>();
    EXPECT_EQ(squadLink->target.Get(), leader->Find("Body/Head"));
    EXPECT_EQ(squadLink->healthAtAwake, 9) << "overrides are read before any Awake";
}

TEST_F(TemplateTest, ASceneBuildsHeldRootsThatWaitForRelease)
{
    auto level = LoadTemplate("Levels/Level 1");
    ASSERT_TRUE(level->IsScene());
    // The scene has to exist before the build, because InstantiateHeld places the new roots in it
    // rather than in the active scene.
    Scene& scene = GetWorld().CreateScene(2, "Levels/Level 1");
    std::vector<ContentError> errors;
    // Roots are held so that all three exist before any component awakes. The first root refers to
    // objects under the second and third, which an immediate Awake could find missing.
    std::vector<SceneObject*> roots = InstantiateHeld(*level, scene, &errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Describe(errors));
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(scene.RootCount(), 3u);
    RunFrames(1);
    EXPECT_TRUE(HookLog().empty()) << "held roots run no hook";

    auto* manager = roots[0]->GetComponent<TestLink>();
    EXPECT_EQ(manager->target.Get(), roots[1]->Find("Point"));
    ASSERT_EQ(manager->points.size(), 2u);
    EXPECT_EQ(manager->points[0].Get(), roots[2]->Find("Body")) << "a reference into a nested copy of the scene";
    EXPECT_EQ(manager->points[1].Get(), roots[1]);

    // Release works on one root at a time, so a caller must go through the whole list to start the
    // scene.
    for (SceneObject* root : roots) {
        GetWorld().Release(*root);
    }
    EXPECT_TRUE(manager->HasAwoken());
    EXPECT_TRUE(manager->targetSetAtAwake);
    EXPECT_EQ(Instantiate(*level), nullptr) << "a scene is not an object template";
}

TEST_F(TemplateTest, ContentProblemsAreReportedWithTheirPointersAndTheRestIsBuilt)
{
    // Each entry breaks one thing: component 0 has an unregistered type, component 2 has none, and
    // component 1 mixes two dangling references and a text speed with a valid kind. The child's
    // layer lies above the limit of 31.
    Write("Broken", R"({"type": "Template", "name": "Broken",
        "components": [
            {"type": "Nope"},
            {"type": "Link", "target": "Missing/Child", "health": "#Health", "speed": "fast", "kind": "SIMPLE"},
            {"enabled": false}
        ],
        "children": [{"name": "Child", "layer": 40}]})");
    std::vector<ContentError> loadErrors;
    auto broken = std::dynamic_pointer_cast<Template>(store->LoadAsset("Broken", &loadErrors));
    ASSERT_NE(broken, nullptr);
    // Loading finds only what the JSON shows by itself. The unknown type and the dangling
    // references appear later, when components are created and objects can be looked up.
    EXPECT_EQ(Describe(loadErrors), (std::vector<std::string>{
        "content/Broken.json: /components/2: component entry without a \"type\"",
        "content/Broken.json: /children/0/layer: layer 40 out of range 0..31"}));

    std::vector<ContentError> errors;
    SceneObject* root = Instantiate(*broken, nullptr, &errors);
    ASSERT_NE(root, nullptr);
    // The order is part of the check. Both type errors come before those of component 1, so
    // components are created first and their fields are read afterwards, when all possible targets
    // exist. Component 2 was already reported by the load and shows up again here.
    EXPECT_EQ(Describe(errors), (std::vector<std::string>{
        "content/Broken.json: /components/0/type: unknown component type 'Nope'",
        "content/Broken.json: /components/2/type: unknown component type ''",
        "content/Broken.json: /components/1/target: no object at 'Missing/Child'",
        "content/Broken.json: /components/1/health: no component 'Health' on '.'",
        "content/Broken.json: /components/1/speed: expected a number, got string"}));
    auto* link = root->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->target);
    // A rejected value leaves the field as it was, so speed keeps 1 instead of dropping to 0.
    EXPECT_FLOAT_EQ(link->speed, 1.0f);
    EXPECT_EQ(link->kind, Testing::ETestKind::SIMPLE) << "fields after a bad one are still read";
    // The layer of 40 is discarded rather than clamped to 31, leaving the child on layer 0.
    EXPECT_EQ(root->Find("Child")->Layer(), 0);

    // Without an error list the problems are logged, once per template, not once per copy.
    Testing::LogCapture log;
    // The earlier Instantiate handed its problems to the caller's list, so it doesn't use up the
    // single logged report.
    Instantiate(*broken);
    Instantiate(*broken);
    int lines = 0;
    for (const std::string& line : log.Lines()) {
        // Only one of the template's several problems is counted, so the expected total is 1
        // however many other lines are logged.
        lines += line.find("unknown component type 'Nope'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(TemplateTest, AReferenceToAComponentOfTheWrongTypeIsReported)
{
    // The path leads to an existing object, but that object has no components. This is a different
    // failure from the missing object and the missing "#Health" component in the test above.
    Write("WrongRef", R"({"type": "Template", "components": [{"type": "Link", "health": "Child"}],
        "children": [{"name": "Child"}]})");
    auto source = store->Load<Template>("WrongRef");
    std::vector<ContentError> errors;
    Instantiate(*source, nullptr, &errors);
    // The message uses the C++ type TestHealth that the field requires, whereas the "#Health" form
    // reports the registered name.
    EXPECT_EQ(Describe(errors), (std::vector<std::string>{"content/WrongRef.json: /components/0/health: 'Child' is not a TestHealth"}));
}

TEST_F(TemplateTest, ATemplateThatContainsItselfIsReportedNotFollowed)
{
    // Loading A loads B, which asks for A again before A is finished. Following that request would
    // never end.
    Write("Loop/A", R"({"type": "Template", "children": [{"template": "Loop/B"}]})");
    Write("Loop/B", R"({"type": "Template", "children": [{"template": "Loop/A", "name": "Again"}]})");
    std::vector<ContentError> loadErrors;
    auto a = std::dynamic_pointer_cast<Template>(store->LoadAsset("Loop/A", &loadErrors));
    ASSERT_NE(a, nullptr);
    // The error is placed in B, not in the A that was requested, because B holds the entry that
    // closes the circle.
    EXPECT_EQ(Describe(loadErrors), (std::vector<std::string>{
        "content/Loop/B.json: /children/0/template: asset 'Loop/A' refers back to itself through the assets it names"}));

    std::vector<ContentError> errors;
    SceneObject* root = Instantiate(*a, nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Describe(errors));
    // Neither the entry in A nor B's own file gives a name, yet the child is found as "B", the
    // last part of the asset path.
    EXPECT_NE(root->Find("B/Again"), nullptr) << "the looping entry is built without its template";
    EXPECT_EQ(root->Find("B/Again")->ChildCount(), 0u);
}

TEST_F(TemplateTest, CopyingALiveObjectRemapsInnerReferencesAndKeepsOuterOnes)
{
    auto enemy = LoadTemplate("Enemies/Enemy");
    SceneObject* original = Build(*enemy);
    SceneObject& outsider = GetWorld().CreateObject("Outsider");
    auto* link = original->GetComponent<TestLink>();
    // This slot is empty in the template. Filling it with an object outside the tree gives the
    // copy one reference that must not be remapped.
    link->points[2] = Ref<SceneObject>(outsider);
    // Speed, health and the enabled flag are changed after the build, so the copy can match only
    // if it is made from the live object. The template's own values are 3 and 5.
    link->speed = 8.0f;
    original->Find("Body")->GetComponent<TestHealth>()->health = 42;
    original->Find("Body")->GetComponent<TestHealth>()->SetEnabled(false);

    SceneObject& parent = GetWorld().CreateObject("Pool");
    parent.GetTransform().SetPosition(Vec3(0, 10, 0));
    std::vector<ContentError> errors;
    SceneObject* copy = Instantiate(*original, &parent, &errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Describe(errors));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Parent(), &parent);
    // The local pose is carried over, not the world pose. Under a parent at y = 10 the copy ends
    // up at world y = 12; keeping the world position would have needed a local y of -8.
    EXPECT_TRUE(ApproximatelyEqual(copy->GetTransform().LocalPosition(), Vec3(1, 2, 3)));

    auto* copyLink = copy->GetComponent<TestLink>();
    EXPECT_FLOAT_EQ(copyLink->speed, 8.0f);
    EXPECT_EQ(copyLink->target.Get(), copy->Find("Body/Head"));
    EXPECT_EQ(copyLink->health.Get(), copy->Find("Body")->GetComponent<TestHealth>());
    // This slot refers to the original's root, which belongs to the copied tree, so it must now
    // name the copy's root.
    EXPECT_EQ(copyLink->points[1].Get(), copy);
    EXPECT_EQ(copyLink->points[2].Get(), &outsider) << "a reference outside the copied tree is kept";
    EXPECT_TRUE(copyLink->targetSetAtAwake);
    auto* copyHealth = copy->Find("Body")->GetComponent<TestHealth>();
    EXPECT_EQ(copyHealth->health, 42);
    EXPECT_FALSE(copyHealth->Enabled());
}

TEST_F(TemplateTest, AComponentFieldNamingAnAssetSharesTheLoadedAsset)
{
    // The config is written before the template that names it, since loading the template also
    // loads the config.
    Write("Configs/Skin", R"({"type": "TestConfig", "title": "red"})");
    Write("Skinned", R"({"type": "Template", "components": [{"type": "Skin", "config": "Configs/Skin"}]})");
    auto source = LoadTemplate("Skinned");
    EXPECT_TRUE(store->IsLoaded("Configs/Skin")) << "loading the template loads what its fields name";
    ASSERT_EQ(source->Dependencies().size(), 1u);

    SceneObject* first = Build(*source);
    SceneObject* second = Build(*source);
    auto* a = first->GetComponent<Testing::TestSkin>();
    auto* b = second->GetComponent<Testing::TestSkin>();
    ASSERT_TRUE(a->config);
    EXPECT_EQ(a->config.Get(), b->config.Get());
    // Comparing with a fresh Load shows that both components hold the store's own instance. Assets
    // are shared between copies, unlike scene objects and components, which each copy gets anew.
    EXPECT_EQ(a->config.Get(), store->Load<Testing::TestConfig>("Configs/Skin").get());
    EXPECT_EQ(a->config->title, "red");
}

} // namespace
} // namespace Quillmont::Engine
