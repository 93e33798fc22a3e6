/*
 * Checks what a PuppetMaster builds when its object wakes: a rigidbody with collider and hit
 * receiver for each configured bone it finds, jointed to the parent muscle's body. Settings and
 * target root must be in place before activation, so tests that assemble a puppet by hand keep the
 * object inactive until then. Further tests cover missing bones, a missing target root, colliders
 * fitted to meshes, and settings read from JSON with their errors.
 */
#include "PuppetFixture.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetComponents.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <map>

namespace Quillmont::Engine {
namespace {

using Testing::PuppetCharacter;
using Testing::PuppetFixture;

class PuppetBuildTest : public PuppetFixture {};

TEST_F(PuppetBuildTest, WakingBuildsOneJointedBodyPerBoneOnTheBonesPose)
{
    // The offset and the yaw make a body built in the wrong space miss its bone; at the origin
    // without rotation the mistake would not show.
    const PuppetCharacter c = MakeCharacter(Vec3(1.0f, 0.0f, 2.0f), EulerToQuat(Vec3(0.0f, 30.0f, 0.0f)));
    ASSERT_TRUE(c.master->IsInitiated());
    const auto muscles = c.master->Muscles();
    ASSERT_EQ(muscles.size(), 11u);
    const int ragdollLayer = Physics().Layers().NameToLayer("Ragdoll");
    std::map<std::string, int> indexOf;
    for (const Muscle& muscle : muscles) {
        SCOPED_TRACE(muscle.targetName);
        indexOf[muscle.targetName] = muscle.index;
        EXPECT_EQ(muscle.index, static_cast<int>(&muscle - muscles.data()));
        // Also holds for the root muscle, whose parent index is negative. Thanks to this order a
        // parent's body already exists when a child's joint connects to it.
        EXPECT_LT(muscle.parentIndex, muscle.index) << "parents come first";
        ASSERT_TRUE(muscle.rigidbody);
        SceneObject& object = muscle.rigidbody->Owner();
        // The bodies sit side by side under the puppet's object; the limb hierarchy exists in
        // parentIndex and the joints, not in the scene tree.
        EXPECT_EQ(object.Parent(), &c.master->Owner());
        EXPECT_EQ(object.Layer(), ragdollLayer);
        EXPECT_EQ(muscle.target.Get(), &c.Bone(muscle.targetName));
        EXPECT_TRUE(ApproximatelyEqual(object.GetTransform().Position(), c.Bone(muscle.targetName).GetTransform().Position()));
        const auto* receiver = object.GetComponent<MuscleCollisionReceiver>();
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->MuscleIndex(), muscle.index);
        EXPECT_EQ(receiver->Behaviour(), c.behaviour);
        const auto* joint = object.GetComponent<ConfigurableJoint>();
        EXPECT_EQ(joint != nullptr, muscle.parentIndex >= 0) << "every body but the root hangs from its parent";
        if (joint != nullptr) {
            EXPECT_EQ(joint->ConnectedBody(), muscles[static_cast<std::size_t>(muscle.parentIndex)].rigidbody.Get());
            EXPECT_EQ(joint->Swing1Limit(), 60.0f);
            EXPECT_EQ(joint->TwistLimits().min, -35.0f);
        }
    }
    // The map is complete only after the loop. A misspelt name here would not fail by itself:
    // operator[] inserts 0, and the check would quietly look at the hips.
    EXPECT_EQ(muscles[static_cast<std::size_t>(indexOf["LowerLegR"])].parentIndex, indexOf["UpperLegR"]);
    EXPECT_EQ(muscles[static_cast<std::size_t>(indexOf["Head"])].parentIndex, indexOf["Spine"]);
    EXPECT_EQ(muscles[0].group, EMuscleGroup::HIPS);
    EXPECT_EQ(muscles[static_cast<std::size_t>(indexOf["Head"])].group, EMuscleGroup::HEAD);
    EXPECT_EQ(c.master->TargetRoot(), &c.body->GetTransform());
    EXPECT_EQ(c.master->Behaviour(), c.behaviour);
}

TEST_F(PuppetBuildTest, AMissingBoneIsLoggedAndItsChildHangsFromTheNearestBuiltAncestor)
{
    // Must exist before the character is made, because the messages are logged while the puppet is
    // built.
    Testing::LogCapture logs;
    std::vector<MuscleSettings> muscles = Humanoid();
    muscles[3].bone = "Shoulder"; // UpperArmL's entry; LowerArmL still names it as parent
    // LowerArmL now names a parent that gets no body, so its joint has to skip that entry and end
    // at the Spine. Both edits go by position and depend on the order of Humanoid().
    muscles[4].parent = "Shoulder";
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), muscles, "Tomato");
    EXPECT_TRUE(logs.Contains("bone 'Shoulder' not found")) << "names the bone";
    EXPECT_TRUE(logs.Contains("PuppetMaster 'Puppet'")) << "and the object";
    // One of the 11 entries is dropped; the rest are still built.
    ASSERT_EQ(c.master->Muscles().size(), 10u);
    const Muscle& lowerArm = c.MuscleOf("LowerArmL");
    EXPECT_EQ(c.master->Muscles()[static_cast<std::size_t>(lowerArm.parentIndex)].targetName, "Spine");
    EXPECT_EQ(lowerArm.rigidbody->Owner().GetComponent<ConfigurableJoint>()->ConnectedBody(),
        c.MuscleOf("Spine").rigidbody.Get());
}

TEST_F(PuppetBuildTest, WithoutATargetRootNothingIsBuilt)
{
    Testing::LogCapture logs;
    SceneObject& object = GetWorld().CreateObject("Lonely");
    // Held inactive so that the puppet wakes with its muscle settings in place, leaving the target
    // root as the one thing it lacks.
    object.SetActive(false);
    auto& master = object.AddComponent<PuppetMaster>();
    master.SetMuscleSettings(Humanoid());
    object.SetActive(true);
    EXPECT_FALSE(master.IsInitiated());
    EXPECT_TRUE(master.Muscles().empty());
    EXPECT_TRUE(logs.Contains("no targetRoot"));
    RunFrames(3); // and the frame runs on
}

TEST_F(PuppetBuildTest, ABoneWithoutSizeOrMeshesGetsASmallSphere)
{
    MuscleSettings bare;
    bare.bone = "Hips";
    bare.group = EMuscleGroup::HIPS;
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), {bare});
    ASSERT_EQ(c.master->Muscles().size(), 1u);
    const auto* sphere = c.master->Muscles()[0].rigidbody->Owner().GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    // A range rather than an exact radius: the fallback size may be tuned as long as it stays
    // small and above zero.
    EXPECT_GT(sphere->Radius(), 0.0f);
    EXPECT_LT(sphere->Radius(), 0.2f);
}

TEST_F(PuppetBuildTest, WithoutASizeTheColliderFitsTheMeshesOnTheBone)
{
    // A leg-like mesh hanging 0.4 m down from the bone's origin.
    Mesh mesh("Leg");
    std::vector<Vec3> vertices;
    // The eight corners of a box measuring 0.1 × 0.4 × 0.06 with its centre at (0, -0.2, 0). The
    // three sides differ, so a fit that mixes up axes gives a wrong number below.
    for (float x : {-0.05f, 0.05f}) {
        for (float y : {0.0f, -0.4f}) {
            for (float z : {-0.03f, 0.03f}) {
                vertices.emplace_back(x, y, z);
            }
        }
    }
    // No triangles are set; the extent of the vertices is all the fit needs.
    mesh.SetVertices(vertices);
    struct Case {
        EMuscleShape shape;
    };
    float x = 0.0f;
    for (const Case& test : {Case{EMuscleShape::CAPSULE}, Case{EMuscleShape::BOX}, Case{EMuscleShape::SPHERE}}) {
        SCOPED_TRACE(static_cast<int>(test.shape));
        MuscleSettings leg;
        leg.bone = "UpperLegL";
        leg.shape = test.shape;
        SceneObject& root = GetWorld().CreateObject("Fitted");
        root.SetActive(false);
        root.GetTransform().SetPosition(Vec3(x, 0.0f, 0.0f));
        // Earlier puppets remain in the world, so each shape gets its own place.
        x += 3.0f;
        SceneObject& bone = root.CreateChild("Body").CreateChild("UpperLegL");
        bone.AddComponent<MeshRenderer>().SetSharedMesh(&mesh);
        auto& master = root.CreateChild("Puppet").AddComponent<PuppetMaster>();
        master.SetTargetRoot(root.Find("Body"));
        master.SetMuscleSettings({leg});
        // Waking builds the muscles, so the bone, its mesh and the settings all have to be there
        // by now.
        root.SetActive(true);
        ASSERT_EQ(master.Muscles().size(), 1u);
        const SceneObject& muscle = master.Muscles()[0].rigidbody->Owner();
        if (test.shape == EMuscleShape::CAPSULE) {
            const auto* capsule = muscle.GetComponent<CapsuleCollider>();
            ASSERT_NE(capsule, nullptr);
            EXPECT_EQ(capsule->Direction(), ECapsuleDirection::Y_AXIS) << "along the longest side";
            // Half of the wider cross-section side, 0.1 / 2; the 0.06 side is not used. The height
            // is the full 0.4 of the longest side.
            EXPECT_NEAR(capsule->Radius(), 0.05f, 1e-5f);
            EXPECT_NEAR(capsule->Height(), 0.4f, 1e-5f);
            EXPECT_TRUE(ApproximatelyEqual(capsule->Center(), Vec3(0.0f, -0.2f, 0.0f)));
        } else if (test.shape == EMuscleShape::BOX) {
            const auto* box = muscle.GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(ApproximatelyEqual(box->Size(), Vec3(0.1f, 0.4f, 0.06f)));
        } else {
            const auto* sphere = muscle.GetComponent<SphereCollider>();
            ASSERT_NE(sphere, nullptr);
            // Half of the longest side, 0.4 / 2, so the sphere reaches both ends of the leg.
            EXPECT_NEAR(sphere->Radius(), 0.2f, 1e-5f);
        }
    }
}

TEST_F(PuppetBuildTest, ContentFieldsAreReadAndBadValuesReported)
{
    ComponentRegistry registry;
    RegisterPuppetComponents(registry);
    EXPECT_TRUE(registry.Contains("PuppetMaster"));
    EXPECT_TRUE(registry.Contains("PuppetBehaviour"));
    // Receivers are added to the bodies during the build, so content cannot name them as a
    // component.
    EXPECT_FALSE(registry.Contains("MuscleCollisionReceiver"));

    SceneObject& object = GetWorld().CreateObject("Puppet");
    // Inactive, so that reading the settings does not build anything.
    object.SetActive(false);
    auto& master = object.AddComponent<PuppetMaster>();
    // Three values are bad on purpose: muscleWeight 2, mass -1, and a size with two numbers
    // instead of three. The valid fields around them must still be read.
    const Json json = Json::parse(R"({"pinWeight": 0.5, "muscleWeight": 2, "layer": "Enemy", "muscles": [
        {"bone": "Hips", "group": "HIPS", "shape": "BOX", "size": [0.3, 0.2, 0.2], "mass": 4},
        {"bone": "Head", "group": "HEAD", "parent": "Hips", "shape": "SPHERE", "size": [0.1, 0.2], "mass": -1,
         "twistLimits": [-5, 10], "swingLimit": 15}]})");
    ReadArchive reader(json, "content/Test.json", "/components/0");
    master.Visit(reader);
    const std::vector<ContentError> errors = reader.TakeErrors();
    std::vector<std::string> pointers;
    for (const ContentError& error : errors) {
        pointers.push_back(error.pointer);
    }
    // The comparison depends on order, and this is not the order of the JSON text, where
    // muscleWeight comes before muscles and size before mass. The prefix is the pointer given to
    // the reader.
    EXPECT_EQ(pointers, (std::vector<std::string>{"/components/0/muscles/1/mass", "/components/0/muscles/1/size",
                            "/components/0/muscleWeight"}));
    EXPECT_EQ(master.PinWeight(), 0.5f);
    // A reported value is not stored as written: the weight of 2 and the mass of -1 both end up as
    // 1.
    EXPECT_EQ(master.MuscleWeight(), 1.0f);
    const std::vector<MuscleSettings>& settings = master.GetMuscleSettings();
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].shape, EMuscleShape::BOX);
    EXPECT_EQ(settings[0].mass, 4.0f);
    EXPECT_EQ(settings[1].group, EMuscleGroup::HEAD);
    EXPECT_EQ(settings[1].parent, "Hips");
    EXPECT_EQ(settings[1].mass, 1.0f);
    EXPECT_FALSE(settings[1].size.has_value()) << "a size of the wrong length falls back to fitting";
    EXPECT_EQ(settings[1].twistLimits, Vec2(-5.0f, 10.0f));
    EXPECT_EQ(settings[1].swingLimit, 15.0f);

    auto& behaviour = object.AddComponent<PuppetBehaviour>();
    const Json behaviourJson = Json::parse(R"({"getUpDelay": -1, "knockOutDistance": 2, "getUpProneState": "Rise"})");
    ReadArchive behaviourReader(behaviourJson, "content/Test.json", "/components/1");
    behaviour.Visit(behaviourReader);
    // Just the negative delay is reported; the other two fields are accepted. The count is
    // asserted first because the next line indexes the list.
    ASSERT_EQ(behaviourReader.Errors().size(), 1u);
    EXPECT_EQ(behaviourReader.Errors()[0].pointer, "/components/1/getUpDelay");
}

} // namespace
} // namespace Quillmont::Engine
