/*
 * Loads a character template from JSON, instantiates it and checks that its puppet wakes fully
 * connected. The path runs from a scratch folder through the asset store to a live object, with
 * component types registered first so that the names in the JSON can be resolved. A second
 * instance and a copy of the live character then test what must be separate for each character:
 * collision groups and muscle bodies.
 */
#include "PuppetFixture.h"
#include "ScratchContentFolder.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetComponents.h"

namespace Quillmont::Engine {
namespace {

using Testing::PuppetFixture;

class PuppetTemplateTest : public PuppetFixture {};

TEST_F(PuppetTemplateTest, ACharacterTemplateWakesWithItsPuppetWiredUp)
{
    Testing::ScratchContentFolder content("pb_puppet_tests");
    // The skeleton has no "Tail", but the muscle list names one. It stands before "Head" on
    // purpose for the checks below: a skipped entry has to close the gap in the indices. "Spine"
    // gives no shape and "Head" no parent position, so defaults are exercised as well.
    content.Write("Enemy", R"({
        "type": "Template", "name": "Enemy", "layer": 9,
        "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false}],
        "children": [
            {"name": "Body", "components": [{"type": "Animator"}], "children": [
                {"name": "Hips", "position": [0, 1, 0], "children": [
                    {"name": "Spine", "position": [0, 0.1, 0], "children": [
                        {"name": "Head", "position": [0, 0.5, 0]}]}]}]},
            {"name": "Puppet", "components": [
                {"type": "PuppetMaster", "targetRoot": "Body", "pinWeight": 0.8, "muscles": [
                    {"bone": "Hips", "group": "HIPS", "shape": "BOX", "size": [0.3, 0.15, 0.2], "mass": 3},
                    {"bone": "Spine", "group": "SPINE", "parent": "Hips", "size": [0.12, 0.45], "center": [0, 0.22, 0]},
                    {"bone": "Tail", "group": "PROP", "parent": "Hips"},
                    {"bone": "Head", "group": "HEAD", "parent": "Spine", "shape": "SPHERE", "size": [0.11]}]},
                {"type": "PuppetBehaviour", "master": "Puppet", "animator": "Body#Animator", "getUpDelay": 2}]}]
    })");
    ComponentRegistry components;
    // The template uses component types from these three groups, so they have to be known before
    // it is loaded.
    components.Install({&RegisterPhysicsComponents, &RegisterAnimationComponents, &RegisterPuppetComponents});
    AssetTypeRegistry assetTypes;
    RegisterAnimationAssetTypes(assetTypes);
    // Takes both registries, which are declared earlier and therefore outlive it.
    AssetStore store(content.Root(), components, assetTypes);
    std::vector<ContentError> errors;
    // Null when loading fails and also when the asset is not a template; the assertion below stops
    // the test in both cases.
    auto source = std::dynamic_pointer_cast<Template>(store.LoadAsset("Enemy", &errors));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(errors.empty());

    // Starts after loading, so it captures what is logged while the character is created and
    // wakes.
    Testing::LogCapture logs;
    SceneObject* root = Instantiate(*source, nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(errors.empty());
    // A missing bone is a log message and not an instantiation error: `errors` stays empty and the
    // other muscles are still built.
    EXPECT_TRUE(logs.Contains("bone 'Tail' not found under 'Body'"));
    auto* master = root->Find("Puppet")->GetComponent<PuppetMaster>();
    auto* behaviour = root->Find("Puppet")->GetComponent<PuppetBehaviour>();
    ASSERT_TRUE(master->IsInitiated());
    // Four entries minus the tail. This is an assertion because the lines below index up to 2.
    ASSERT_EQ(master->Muscles().size(), 3u);
    EXPECT_EQ(master->PinWeight(), 0.8f);
    // The link has to work both ways, although the JSON names it just on the behaviour's side.
    EXPECT_EQ(master->Behaviour(), behaviour);
    EXPECT_EQ(behaviour->Master(), master);
    EXPECT_EQ(master->Muscles()[2].targetName, "Head");
    // The head is fourth in the JSON but third here, and its parent index 1 is the spine in the
    // built list.
    EXPECT_EQ(master->Muscles()[2].parentIndex, 1);
    // Contacts on a muscle body reach the behaviour through this receiver, so it must point to
    // this character's own behaviour.
    EXPECT_EQ(master->Muscles()[2].rigidbody->Owner().GetComponent<MuscleCollisionReceiver>()->Behaviour(), behaviour);
    EXPECT_EQ(root->GetComponent<Rigidbody>()->CollisionGroup(), master->Muscles()[0].rigidbody->CollisionGroup())
        << "the character's own body is in the ragdoll's group";
    // Without this, the equality above would also hold if both bodies had been left in group 0.
    EXPECT_NE(master->Muscles()[0].rigidbody->CollisionGroup(), 0u);

    // A second copy gets a group of its own, so two characters' ragdolls still collide.
    SceneObject* other = Instantiate(*source, nullptr, &errors);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->Find("Puppet")->GetComponent<PuppetMaster>()->Muscles()[0].rigidbody->CollisionGroup(),
        master->Muscles()[0].rigidbody->CollisionGroup());

    // A copy of the live character builds its own muscles instead of keeping copied ones.
    std::vector<ContentError> copyErrors;
    // The source here is a live object that already has muscle bodies, unlike the template, which
    // has none.
    SceneObject* copy = Instantiate(*root, nullptr, &copyErrors);
    ASSERT_NE(copy, nullptr);
    RunFrames(1);
    SceneObject* copiedPuppet = copy->Find("Puppet");
    // Three children for three muscles. Copied bodies left next to newly built ones would raise
    // the child count to six while the master still listed three.
    EXPECT_EQ(copiedPuppet->ChildCount(), 3u);
    EXPECT_EQ(copiedPuppet->GetComponent<PuppetMaster>()->Muscles().size(), 3u);
    for (std::size_t i = 0; i < copiedPuppet->ChildCount(); ++i) {
        // Shows that the remaining children are working muscle bodies and not bare leftovers.
        EXPECT_NE(copiedPuppet->GetChild(i).GetComponent<MuscleCollisionReceiver>(), nullptr);
    }
    GetWorld().Destroy(*root);
    GetWorld().Destroy(*other);
    GetWorld().Destroy(*copy);
    RunFrames(1);
}

} // namespace
} // namespace Quillmont::Engine
