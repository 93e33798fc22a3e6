/*
 * Sets up physics, animation and the puppet system on a fixed 0.02 s clock and assembles small
 * humanoids for puppet tests. A test takes a character from the builder, runs frames, then
 * compares animated bones with physics bodies through the returned handle. Names tie the two sides
 * together: bones are searched for in the skeleton and muscles by their target name, so both must
 * use the same spelling. The handle holds plain pointers into the scene and must not be used once
 * the character's root is destroyed.
 */
#pragma once

#include "EngineFixture.h"
#include "LogCapture.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

/// One small humanoid: a root with a kinematic capsule (as characters carry), the animated
/// skeleton under "Body", and the puppet on "Puppet".
struct PuppetCharacter {
    SceneObject* root = nullptr;
    SceneObject* body = nullptr;
    PuppetMaster* master = nullptr;
    PuppetBehaviour* behaviour = nullptr;
    Animator* animator = nullptr;

    // The name must exist under `body`: a failed search returns null, which is dereferenced here
    // without a check.
    [[nodiscard]] SceneObject& Bone(const std::string& name) const { return *FindBone(*body, name); }
    // Linear search by target name. A missing muscle throws, so a misspelt bone ends the test
    // instead of comparing against a wrong body. The reference points into the master's own muscle
    // list.
    [[nodiscard]] const Muscle& MuscleOf(const std::string& bone) const
    {
        for (const Muscle& muscle : master->Muscles()) {
            if (muscle.targetName == bone) {
                return muscle;
            }
        }
        throw std::runtime_error("no muscle for " + bone);
    }
    // World position of the physics body, as opposed to `Bone(...)`, which gives the animated
    // bone. Tests compare the two to see how far the ragdoll strays from the animation.
    [[nodiscard]] Vec3 MusclePosition(const std::string& bone) const
    {
        return MuscleOf(bone).rigidbody->GetTransform().Position();
    }

    // Depth-first search that tests the node itself before its children. The first match wins, so
    // names should be unique below the start node; null means that the whole branch has no such
    // name.
    static SceneObject* FindBone(SceneObject& node, const std::string& name)
    {
        if (node.Name() == name) {
            return &node;
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (SceneObject* found = FindBone(node.GetChild(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

/// A headless engine with physics (the project's layers), animation and the puppet system;
/// one 0.02 s physics step per frame.
/// Moves its node along `velocity` in every physics step, as character movers do, and turns one
/// bone in `Update`, as an animator would: `angle` grows at `swingDegreesPerSecond` and `swingPose`
/// turns it into the bone's local x rotation (degrees).
class PuppetTestWalker : public Component {
public:
    // World units per second: 1.5 along z moves the node 0.03 in a 0.02 s step.
    Vec3 velocity{0.0f};
    // Null turns the swing off and leaves `angle` untouched.
    SceneObject* swingBone = nullptr;
    float swingDegreesPerSecond = 0.0f;
    // Keeps growing even when `swingPose` returns a capped value, so a pose function can hold the
    // bone still after a while.
    float angle = 0.0f;
    std::function<float(float)> swingPose = [](float degrees) { return degrees; };

    void FixedUpdate() override
    {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() + velocity * Time::Current().DeltaTime());
    }
    void Update() override
    {
        if (swingBone != nullptr) {
            angle += swingDegreesPerSecond * Time::Current().DeltaTime();
            // Replaces the whole local rotation, so a y or z turn that the bone had before is
            // lost.
            swingBone->GetTransform().SetLocalEulerAngles(Vec3(swingPose(angle), 0.0f, 0.0f));
        }
    }
};

class PuppetFixture : public EngineFixture {
protected:
    // Used for both the frame time and the fixed step, which keeps frames and physics steps one to
    // one.
    static constexpr float STEP = 0.02f;

    PuppetFixture()
    {
        // The clock is set before the systems exist and before a frame runs, so the first frame
        // already has the right length.
        GetClock().SetFrameSeconds(STEP);
        GetTime().SetFixedDeltaTime(STEP);
        std::vector<std::string> errors;
        _physics = std::make_unique<PhysicsWorld>(
            PhysicsLayers::LoadFile(std::filesystem::path(PB_CONTENT_DIR) / "Physics" / "Layers.json", errors));
        // A broken layer file is reported here rather than as odd collisions in a later check.
        EXPECT_TRUE(errors.empty());
        _animation = std::make_unique<AnimationSystem>();
        _puppets = std::make_unique<PuppetSystem>();
    }
    ~PuppetFixture() override
    {
        // Reverse order of construction: the puppets go first, while the physics world and the
        // animation system still exist.
        _puppets.reset();
        _animation.reset();
        _physics.reset();
    }

    PhysicsWorld& Physics() { return *_physics; }
    // Rounds to the nearest whole frame. The added half keeps a quotient such as 149.9999 from
    // being cut to 149: 3 s gives 150 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / STEP + 0.5f)); }

    /// A static 40 x 1 x 40 box whose top is at y = 0.
    SceneObject& Ground()
    {
        SceneObject& ground = GetWorld().CreateObject("Ground");
        // Half the box height below zero: -0.5 + 0.5 puts the top at 0.
        ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(Vec3(40.0f, 1.0f, 40.0f));
        return ground;
    }

    // Fills one muscle entry. How many numbers `size` holds depends on the shape: three for a box,
    // two for a capsule, one for a sphere. `center` shifts the shape away from the bone's origin,
    // and an empty `parent` marks the root muscle.
    static MuscleSettings Entry(const char* bone, EMuscleGroup group, const char* parent, EMuscleShape shape,
        std::vector<float> size, Vec3 center, float mass)
    {
        MuscleSettings settings;
        settings.bone = bone;
        settings.group = group;
        settings.parent = parent;
        settings.shape = shape;
        settings.size = std::move(size);
        settings.center = center;
        settings.mass = mass;
        // Joint limits are the same for the whole body; a test that needs others changes the
        // returned entry.
        settings.twistLimits = Vec2(-35.0f, 35.0f);
        settings.swingLimit = 60.0f;
        return settings;
    }

    /// The eleven bodies of our characters.
    static std::vector<MuscleSettings> Humanoid()
    {
        using G = EMuscleGroup;
        using S = EMuscleShape;
        // Parents come before their children, and tests rely on the order: index 0 is the hips, 1
        // the spine and 2 the head. Limb shapes have a negative y centre because they hang down
        // from their bone.
        return {
            Entry("Hips", G::HIPS, "", S::BOX, {0.3f, 0.15f, 0.2f}, Vec3(0.0f), 3.0f),
            Entry("Spine", G::SPINE, "Hips", S::CAPSULE, {0.12f, 0.45f}, Vec3(0.0f, 0.22f, 0.0f), 3.0f),
            Entry("Head", G::HEAD, "Spine", S::SPHERE, {0.11f}, Vec3(0.0f, 0.12f, 0.0f), 1.0f),
            Entry("UpperArmL", G::ARM, "Spine", S::CAPSULE, {0.05f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.5f),
            Entry("LowerArmL", G::ARM, "UpperArmL", S::CAPSULE, {0.045f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.4f),
            Entry("UpperArmR", G::ARM, "Spine", S::CAPSULE, {0.05f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.5f),
            Entry("LowerArmR", G::ARM, "UpperArmR", S::CAPSULE, {0.045f, 0.3f}, Vec3(0.0f, -0.15f, 0.0f), 0.4f),
            Entry("UpperLegL", G::LEG, "Hips", S::CAPSULE, {0.07f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.5f),
            Entry("LowerLegL", G::LEG, "UpperLegL", S::CAPSULE, {0.06f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.0f),
            Entry("UpperLegR", G::LEG, "Hips", S::CAPSULE, {0.07f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.5f),
            Entry("LowerLegR", G::LEG, "UpperLegR", S::CAPSULE, {0.06f, 0.42f}, Vec3(0.0f, -0.22f, 0.0f), 1.0f),
        };
    }

    /// Builds a character at `position`/`rotation`; its puppet wakes when it is activated at the end.
    PuppetCharacter MakeCharacter(const Vec3& position, const Quat& rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
        std::vector<MuscleSettings> muscles = Humanoid(), const std::string& name = "Enemy")
    {
        PuppetCharacter c;
        c.root = &GetWorld().CreateObject(name);
        // Kept inactive while it is put together, so that the components do not wake before the
        // skeleton, muscle settings and references are in place.
        c.root->SetActive(false);
        c.root->SetLayer(9);
        c.root->GetTransform().SetPositionAndRotation(position, rotation);
        // Kinematic, so gravity and contacts do not move the root; tests move it through its
        // transform.
        c.root->AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& capsule = c.root->AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.9f);
        // Half the height, which places the capsule's lower end at the root's origin.
        capsule.SetCenter(Vec3(0.0f, 0.95f, 0.0f));

        c.body = &c.root->CreateChild("Body");
        SceneObject& hips = c.body->CreateChild("Hips");
        // Bone offsets are local and add up: hips at 1.0, spine at 1.1 and head at 1.6 above the
        // root.
        hips.GetTransform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        SceneObject& spine = hips.CreateChild("Spine");
        spine.GetTransform().SetLocalPosition(Vec3(0.0f, 0.1f, 0.0f));
        spine.CreateChild("Head").GetTransform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
        for (const char* side : {"L", "R"}) {
            // Left is negative x. The arms use the full 0.25 and the legs half of it, 0.125.
            const float x = side[0] == 'L' ? -0.25f : 0.25f;
            SceneObject& upperArm = spine.CreateChild(std::string("UpperArm") + side);
            upperArm.GetTransform().SetLocalPosition(Vec3(x, 0.4f, 0.0f));
            upperArm.CreateChild(std::string("LowerArm") + side).GetTransform().SetLocalPosition(Vec3(0.0f, -0.32f, 0.0f));
            SceneObject& upperLeg = hips.CreateChild(std::string("UpperLeg") + side);
            upperLeg.GetTransform().SetLocalPosition(Vec3(x * 0.5f, -0.05f, 0.0f));
            upperLeg.CreateChild(std::string("LowerLeg") + side).GetTransform().SetLocalPosition(Vec3(0.0f, -0.45f, 0.0f));
        }
        c.animator = &c.body->AddComponent<Animator>();
        c.animator->SetController(GetUpController());

        SceneObject& puppet = c.root->CreateChild("Puppet");
        c.master = &puppet.AddComponent<PuppetMaster>();
        // The puppet sits beside "Body", not inside it, so searching the skeleton by name does not
        // run into the puppet's own objects.
        c.master->SetTargetRoot(c.body);
        c.master->SetMuscleSettings(std::move(muscles));
        c.behaviour = &puppet.AddComponent<PuppetBehaviour>();
        c.behaviour->SetAnimator(c.animator);
        c.behaviour->SetGetUpDelay(0.5f);
        c.behaviour->SetBlendTime(0.3f);
        // Must stay the last step: this wakes the finished character, and settings made afterwards
        // would miss that moment.
        c.root->SetActive(true);
        return c;
    }

    /// Idle plus the two get-up states, none of them moving a bone.
    static std::shared_ptr<const AnimatorController> GetUpController()
    {
        // Built on first use and shared by the characters of the whole test program; it is const,
        // so sharing cannot carry changes from one test to the next.
        static const std::shared_ptr<const AnimatorController> controller = [] {
            auto result = AnimatorController::FromJson(nlohmann::json{{"states",
                                                           {{{"name", "Idle"}, {"tag", "Idle"}},
                                                               {{"name", "GetUp Prone"}}, {{"name", "GetUp Supine"}}}}},
                "test.json");
            return result.asset;
        }();
        return controller;
    }

private:
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<AnimationSystem> _animation;
    std::unique_ptr<PuppetSystem> _puppets;
};

} // namespace Quillmont::Engine::Testing
