/*
 * Builds a twelve-bone ragdoll from a JSON template and checks how its controller switches, pushes
 * and restarts it. The constructor writes the template, and Make instantiates it, collects the
 * parts and initialises the controller, so a test starts with a ready ragdoll. SetActive then
 * trades the bones against the character's own collider: the bones are solid and dynamic while the
 * own collider is a trigger, or the reverse. AddForce and Restart are judged by the velocities and
 * transforms they leave behind.
 */
#include "PuppetCharacterFixture.h"

#include "engine/physics/Collider.h"
#include "game/characters/ragdoll/RagdollBodyController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// One bone: a body, a sphere and the part item.
std::string BoneJson(const std::string& name, float x, float y)
{
    // A reference is a path from the template's root, then '#' and the component type.
    // BoneJson("Spine", 1, 3) gives the position [1.000000, 3.000000, 0] and the collider
    // "Ragdoll/Bones/Spine#SphereCollider", so a bone has to sit under Ragdoll/Bones and needs a
    // name of its own there.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(, 0],
        "components": [{"type": "RagdollBodyPartItem", "collider": "Ragdoll/Bones/)" + name + R"(#SphereCollider",
                        "body": "Ragdoll/Bones/)" + name + R"(#Rigidbody"},
                       {"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.1}]})";
}

class RagdollBodyTest : public PuppetCharacterFixture {
protected:
    RagdollBodyTest()
        : PuppetCharacterFixture("pb_ragdoll_body_tests")
    {
        // Bones spread apart so they never touch; the right leg has no foot.
        const char* names[] = {"Head", "Spine", "Pelvis", "ArmL", "ElbowL", "ArmR", "ElbowR", "HipL", "KneeL", "FootL", "HipR", "KneeR"};
        std::string bones;
        float x = 0.0f;
        for (const char* name : names) {
            // The comma goes before each bone but the first, because JSON allows none after the
            // last.
            bones += (bones.empty() ? "" : ",") + BoneJson(name, x, 3.0f);
            // One unit between centres and a radius of 0.1 leave a gap of 0.8 between neighbours.
            x += 1.0f;
        }
        auto part = [](const char* name) { return std::string("\"Ragdoll/Bones/") + name + "#RagdollBodyPartItem\""; };
        // A reference with no path, such as "#Rigidbody", means a component of the root object.
        // The right arm and leg items sit on a child of their own, because a path and a type could
        // not tell two arm items on one object apart.
        Write("Test/Ragdoll", R"({"type": "Template", "name": "Character",
            "components": [{"type": "Rigidbody", "useGravity": true}, {"type": "CapsuleCollider", "radius": 0.3, "height": 1}],
            "children": [{"name": "Ragdoll", "position": [0, 0, 0],
                "components": [
                    {"type": "RagdollBodyController", "collider": "#CapsuleCollider", "body": "#Rigidbody", "bodyItem": "Ragdoll#RagdollBodyItem"},
                    {"type": "RagdollBodyItem", "headItem": )" + part("Head") + R"(, "spineMidItem": )" + part("Spine") +
                  R"(, "pelvisItem": )" + part("Pelvis") + R"(, "leftArm": "Ragdoll#RagdollBodyArmItem", "rightArm": "Ragdoll/Right#RagdollBodyArmItem",
                     "leftLeg": "Ragdoll#RagdollBodyLegItem", "rightLeg": "Ragdoll/Right#RagdollBodyLegItem"},
                    {"type": "RagdollBodyArmItem", "arm": )" + part("ArmL") + R"(, "elbow": )" + part("ElbowL") + R"(},
                    {"type": "RagdollBodyLegItem", "hip": )" + part("HipL") + R"(, "knee": )" + part("KneeL") + R"(, "foot": )" + part("FootL") + R"(}
                ],
                "children": [
                    {"name": "Right", "components": [
                        {"type": "RagdollBodyArmItem", "arm": )" + part("ArmR") + R"(, "elbow": )" + part("ElbowR") + R"(},
                        {"type": "RagdollBodyLegItem", "hip": )" + part("HipR") + R"(, "knee": )" + part("KneeR") + R"(}]},
                    {"name": "Bones", "children": [)" + bones + R"(]}
                ]}]})");
        Make();
    }

    /// A new copy of the ragdoll, initialised.
    void Make()
    {
        // The first call, from the constructor, has nothing to remove. Later calls make every
        // pointer taken from the old copy stale, so all the fields are set again below.
        if (root != nullptr) {
            GetWorld().Destroy(*root);
            RunFrames(1);
        }
        root = &Instantiate("Test/Ragdoll");
        controller = root->GetComponentInChildren<RagdollBodyController>();
        character = root->GetComponent<Engine::Rigidbody>();
        ownCollider = root->GetComponent<Engine::Collider>();
        std::vector<RagdollBodyPartItem*> found;
        root->GetComponentsInChildren(found);
        parts.assign(found.begin(), found.end());
        controller->Initialize();
    }

    Engine::SceneObject* root = nullptr;
    RagdollBodyController* controller = nullptr;
    Engine::Rigidbody* character = nullptr;
    Engine::Collider* ownCollider = nullptr;
    std::vector<RagdollBodyPartItem*> parts;
};

TEST_F(RagdollBodyTest, SwitchingTurnsEveryBoneBetweenAnimatedAndPhysicalAndTheOwnColliderTheOtherWay)
{
    // Without this count an empty list would let the loops below pass with nothing checked. Head,
    // spine and pelvis, two parts for each arm, three for the left leg and two for the right make
    // 3 + 4 + 3 + 2 = 12.
    ASSERT_EQ(parts.size(), 12u);
    // The second `true` shows that the ragdoll can be switched on again after having been off.
    for (const bool value : {true, false, true}) {
        SCOPED_TRACE(value ? "ragdoll on" : "ragdoll off");
        controller->SetActive(value, false);
        EXPECT_EQ(controller->IsActive(), value);
        for (const RagdollBodyPartItem* part : parts) {
            SCOPED_TRACE(part->Owner().Name());
            EXPECT_EQ(part->IsActive(), value);
            EXPECT_EQ(part->GetCollider()->IsTrigger(), !value);
            EXPECT_EQ(part->GetBody()->IsKinematic(), !value);
            EXPECT_EQ(part->GetBody()->UseGravity(), value);
        }
        EXPECT_EQ(ownCollider->IsTrigger(), value) << "the own collider stops propping the body up";
        EXPECT_EQ(character->UseGravity(), value);
    }
}

TEST_F(RagdollBodyTest, PushingReachesTheBonesOnlyForAFullBodyPushAndOnlyWhilePhysical)
{
    struct Case {
        const char* name;
        bool ragdoll;
        bool fullBody;
        bool bonesMove;
    };
    const Case cases[] = {
        {"full-body push of a ragdoll", true, true, true},
        {"push of the own body only", true, false, false},
        {"full-body push while animated: kinematic bones ignore it", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ragdoll for each case, so that no speed is left over from the push before.
        Make();
        controller->SetActive(c.ragdoll, false);
        // The push runs along z, so a bone falling along y cannot be mistaken for a pushed one.
        // The change of 5 is tested against 4, which leaves room for what one frame takes away.
        controller->AddForce(Engine::Vec3(0.0f, 0.0f, 5.0f), Engine::EForceMode::VELOCITY_CHANGE, c.fullBody);
        RunFrames(1);
        EXPECT_GT(character->Velocity().z, 4.0f) << "the own body is always pushed";
        for (const RagdollBodyPartItem* part : parts) {
            SCOPED_TRACE(part->Owner().Name());
            EXPECT_EQ(part->GetBody()->Velocity().z > 4.0f, c.bonesMove);
        }
    }
}

TEST_F(RagdollBodyTest, RestartPutsTheRagdollBackAndStopsIt)
{
    controller->SetActive(true, false);
    // Position, rotation and speed are all disturbed first, so that each check after the restart
    // has something to undo.
    controller->GetTransform().SetLocalPosition(Engine::Vec3(1.0f, 2.0f, 3.0f));
    controller->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 90.0f, 0.0f));
    controller->AddForce(Engine::Vec3(3.0f, 0.0f, 0.0f), Engine::EForceMode::VELOCITY_CHANGE, true);
    RunFrames(1);

    controller->Restart(true);
    EXPECT_EQ(controller->GetTransform().LocalPosition(), Engine::Vec3(0.0f));
    // Quat takes w first, so (1, 0, 0, 0) means no rotation.
    EXPECT_EQ(controller->GetTransform().LocalRotation(), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // No frame runs after Restart, so gravity has had no step to add speed and the velocities can
    // be compared with exactly zero.
    EXPECT_EQ(character->Velocity(), Engine::Vec3(0.0f));
    for (const RagdollBodyPartItem* part : parts) {
        SCOPED_TRACE(part->Owner().Name());
        EXPECT_EQ(part->GetBody()->Velocity(), Engine::Vec3(0.0f));
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
