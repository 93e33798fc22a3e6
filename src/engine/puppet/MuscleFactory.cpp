#include "engine/puppet/MuscleFactory.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Quillmont::Engine {

namespace {

// A bone without meshes still needs something to collide with.
constexpr float BareBoneRadius = 0.08f;
// Speeds below which a muscle counts as resting for sleep: metres per second of its centre,
// and a spin (radians per second) at least this, or more for a thin muscle, whose surface
// moves no faster than the resting speed. A lying forearm keeps twisting about its length at
// a turn every few seconds long after the body has settled, which nobody can see.
constexpr float SleepSpeed = 0.3f;
constexpr float MinSleepSpin = 1.5f;
// Seconds a muscle rests before it may sleep: a ragdoll that has stopped stays stopped, and
// the simulation of a settled body is pure cost.
constexpr float SleepDelay = 0.5f;
constexpr float MaxSleepSpin = 8.0f;
constexpr float MinColliderSize = 0.01f;

std::optional<Bounds> MeshBounds(const SceneObject& bone)
{
    std::optional<Bounds> bounds;
    for (std::size_t i = 0; i < bone.ComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(&bone.GetComponentAt(i));
        const Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
        if (mesh == nullptr) {
            continue;
        }
        if (bounds) {
            bounds->Encapsulate(mesh->GetBounds());
        } else {
            bounds = mesh->GetBounds();
        }
    }
    return bounds;
}

int LongestAxis(const Vec3& extents)
{
    if (extents.x >= extents.y && extents.x >= extents.z) {
        return 0;
    }
    return extents.y >= extents.z ? 1 : 2;
}

// Returns the collider centre in the muscle's local space.
Vec3 AddCollider(SceneObject& object, const MuscleSettings& settings, const std::optional<Bounds>& fitted,
    Vec3& lengthAxis)
{
    const Vec3 fittedCenter = fitted ? fitted->center : Vec3(0.0f);
    const Vec3 center = settings.center.value_or(fittedCenter);
    const Vec3 extents = fitted ? glm::max(fitted->extents, Vec3(MinColliderSize * 0.5f)) : Vec3(0.0f);
    lengthAxis = Vec3(0.0f);
    const bool useSize = settings.size.has_value();
    if (!useSize && !fitted) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(BareBoneRadius);
        sphere.SetCenter(center);
        return center;
    }
    switch (settings.shape) {
    case EMuscleShape::BOX: {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(useSize ? Vec3((*settings.size)[0], (*settings.size)[1], (*settings.size)[2]) : extents * 2.0f);
        box.SetCenter(center);
        break;
    }
    case EMuscleShape::SPHERE: {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(useSize ? (*settings.size)[0] : std::max({extents.x, extents.y, extents.z}));
        sphere.SetCenter(center);
        break;
    }
    case EMuscleShape::CAPSULE: {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        int axis = static_cast<int>(settings.direction);
        float radius = 0.0f;
        float height = 0.0f;
        if (useSize) {
            radius = (*settings.size)[0];
            height = (*settings.size)[1];
        } else {
            axis = LongestAxis(extents);
            radius = std::max(extents[(axis + 1) % 3], extents[(axis + 2) % 3]);
            height = std::max(extents[axis] * 2.0f, radius * 2.0f);
        }
        capsule.SetDirection(static_cast<ECapsuleDirection>(axis));
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        capsule.SetCenter(center);
        lengthAxis[axis] = 1.0f;
        break;
    }
    }
    return center;
}

float SleepSpinFor(const SceneObject& object)
{
    float thickness = 0.0f;
    if (const auto* capsule = object.GetComponent<CapsuleCollider>()) {
        thickness = capsule->Radius();
    } else if (const auto* sphere = object.GetComponent<SphereCollider>()) {
        thickness = sphere->Radius();
    } else if (const auto* box = object.GetComponent<BoxCollider>()) {
        thickness = 0.5f * std::min({box->Size().x, box->Size().y, box->Size().z});
    }
    const Vec3 scale = glm::abs(object.GetTransform().LossyScale());
    thickness *= std::min({scale.x, scale.y, scale.z});
    if (!(thickness > 1e-3f)) {
        return MinSleepSpin;
    }
    return std::clamp(SleepSpeed / thickness, MinSleepSpin, MaxSleepSpin);
}

// Twist runs along the bone: from the joint (the bone's origin) toward the body's centre.
Vec3 TwistAxis(const Vec3& center, const Vec3& lengthAxis)
{
    if (glm::length(center) > 1e-4f) {
        return glm::normalize(center);
    }
    if (glm::length(lengthAxis) > 0.5f) {
        return lengthAxis;
    }
    return Vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

Rigidbody& MuscleFactory::Create(const Request& request)
{
    const MuscleSettings& settings = *request.settings;
    SceneObject& bone = *request.bone;
    SceneObject& object = request.puppet->CreateChild("Muscle_" + settings.bone);
    object.SetLayer(request.layer);
    const Transform& boneTransform = bone.GetTransform();
    Transform& transform = object.GetTransform();
    transform.SetPositionAndRotation(boneTransform.Position(), boneTransform.Rotation());
    // The muscle takes the bone's scale, so sizes authored in bone space fit.
    const Vec3 puppetScale = request.puppet->GetTransform().LossyScale();
    const Vec3 boneScale = boneTransform.LossyScale();
    transform.SetLocalScale(Vec3(puppetScale.x != 0.0f ? boneScale.x / puppetScale.x : 1.0f,
        puppetScale.y != 0.0f ? boneScale.y / puppetScale.y : 1.0f, puppetScale.z != 0.0f ? boneScale.z / puppetScale.z : 1.0f));

    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(settings.mass);
    body.SetCollisionGroup(request.collisionGroup);
    body.SetAngularDrag(0.5f);

    Vec3 lengthAxis(0.0f);
    const std::optional<Bounds> fitted = settings.size ? std::nullopt : MeshBounds(bone);
    const Vec3 center = AddCollider(object, settings, fitted, lengthAxis);
    // A ragdoll at rest still rocks and twists a little on its joints; below these speeds it
    // counts as lying still, so that it sleeps instead of costing a simulation forever.
    body.SetSleepThresholds(SleepSpeed, SleepSpinFor(object));
    body.SetSleepDelay(SleepDelay);

    if (request.parentBody != nullptr) {
        auto& joint = object.AddComponent<ConfigurableJoint>();
        const Vec3 twist = TwistAxis(center, lengthAxis);
        joint.SetAxis(twist);
        joint.SetSecondaryAxis(std::abs(twist.z) < 0.9f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(1.0f, 0.0f, 0.0f));
        joint.SetTwistLimits(JointLimits{settings.twistLimits.x, settings.twistLimits.y});
        joint.SetSwing1Limit(settings.swingLimit);
        joint.SetSwing2Limit(settings.swingLimit);
        joint.SetConnectedBody(request.parentBody);
    }

    object.AddComponent<MuscleCollisionReceiver>().Bind(request.behaviour, request.index);
    return body;
}

} // namespace Quillmont::Engine
