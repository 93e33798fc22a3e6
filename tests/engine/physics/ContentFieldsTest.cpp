/*
 * Checks that fields authored as JSON reach physics components, and that bad values are reported
 * while defaults stay. A component's Visit works in both directions: a ReadArchive assigns the
 * fields, a WriteArchive collects them. The Read helper runs the first direction and returns the
 * errors, so an empty list means that every field was accepted.
 */
#include "PhysicsFixture.h"

#include "engine/asset/Archive.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"

namespace Quillmont::Engine {
namespace {

using Testing::PhysicsFixture;

class ContentFieldsTest : public PhysicsFixture {
protected:
    static std::vector<ContentError> Read(Component& component, const char* text)
    {
        const Json json = Json::parse(text);
        // The last argument is the path of this component within its file. It is put in front of
        // field names, so a bad mass is reported as "/components/0/mass".
        ReadArchive reader(json, "content/Test.json", "/components/0");
        component.Visit(reader);
        return reader.TakeErrors();
    }
};

TEST_F(ContentFieldsTest, AuthoredFieldsReachTheComponents)
{
    SceneObject& object = GetWorld().CreateObject("Crate");
    auto& body = object.AddComponent<Rigidbody>();
    auto& capsule = object.AddComponent<CapsuleCollider>();
    auto& joint = object.AddComponent<ConfigurableJoint>();
    // Enum values are written by name, and booleans and numbers in their plain JSON form.
    EXPECT_TRUE(Read(body, R"({"mass": 3, "drag": 0.5, "isKinematic": true, "useGravity": false, "constraints": "FREEZE_ALL"})").empty());
    EXPECT_TRUE(Read(capsule, R"({"radius": 0.2, "height": 1.5, "direction": "Z_AXIS", "isTrigger": true, "center": [0, 1, 0]})").empty());
    EXPECT_TRUE(Read(joint, R"({"axis": [0, 1, 0], "twistLimits": {"min": -5, "max": 15}, "swing1Limit": 120,
        "angularXMotion": "FREE", "angularDrive": {"spring": 50, "damper": 2}})").empty());
    EXPECT_EQ(body.Mass(), 3.0f);
    EXPECT_EQ(body.Drag(), 0.5f);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(body.UseGravity());
    EXPECT_EQ(body.Constraints(), ERigidbodyConstraints::FREEZE_ALL);
    EXPECT_EQ(capsule.Height(), 1.5f);
    EXPECT_EQ(capsule.Direction(), ECapsuleDirection::Z_AXIS);
    EXPECT_TRUE(capsule.IsTrigger());
    EXPECT_EQ(capsule.Center(), Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(joint.Axis(), Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(joint.TwistLimits().max, 15.0f);
    // The authored 120 is limited without an error: the read above returned an empty list.
    EXPECT_EQ(joint.Swing1Limit(), 89.0f) << "clamped short of the decomposition's singularity";
    EXPECT_EQ(joint.AngularXMotion(), EJointMotion::FREE);
    EXPECT_EQ(joint.AngularDrive().spring, 50.0f);

    // Written back out, the same fields come in again (how live objects are copied).
    WriteArchive writer;
    body.Visit(writer);
    // A new body starts with mass 1, so finding 3 afterwards shows that the value travelled
    // through the archive.
    auto& copy = GetWorld().CreateObject("Copy").AddComponent<Rigidbody>();
    ReadArchive reader(writer.Result(), "copy");
    copy.Visit(reader);
    EXPECT_EQ(copy.Mass(), 3.0f);
    EXPECT_EQ(copy.Constraints(), ERigidbodyConstraints::FREEZE_ALL);
}

TEST_F(ContentFieldsTest, UnusableValuesAreReportedWithTheFieldAndDefaultsKept)
{
    SceneObject& object = GetWorld().CreateObject("Crate");
    auto& body = object.AddComponent<Rigidbody>();
    auto& box = object.AddComponent<BoxCollider>();
    // Both fields are bad, and both must be reported: a rejected mass does not stop drag from
    // being read.
    const std::vector<ContentError> bodyErrors = Read(body, R"({"mass": -1, "drag": -2})");
    const std::vector<ContentError> boxErrors = Read(box, R"({"size": [1, 0, 1]})");
    // Asserted before indexing, since reading past the end of the vector would be undefined.
    ASSERT_EQ(bodyErrors.size(), 2u);
    EXPECT_EQ(bodyErrors[0].pointer, "/components/0/mass");
    EXPECT_EQ(bodyErrors[0].file, "content/Test.json");
    EXPECT_EQ(bodyErrors[1].pointer, "/components/0/drag");
    EXPECT_EQ(body.Mass(), 1.0f);
    ASSERT_EQ(boxErrors.size(), 1u);
    // One zero component rejects the size as a whole, so the pointer stops at the field and names
    // no element.
    EXPECT_EQ(boxErrors[0].pointer, "/components/0/size");
}

} // namespace
} // namespace Quillmont::Engine
