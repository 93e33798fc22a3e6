/*
 * Runs a ragdoll of physics bodies beside an animated skeleton and mixes the two bone by bone.
 * `Awake` builds the bodies; `LateStep` captures the animated bones and then writes blended poses
 * over them; `FixedUpdate` steers the bodies toward the captured poses, or places them as
 * kinematic bodies once the puppet has been fully pinned for a while. `RestoreAnimatedPose`
 * belongs between one `LateStep` and the next, before the bones are animated again, so that a
 * blend is not captured as animation. Strength, pin weights and death decide how much of each side
 * shows.
 */
#include "engine/puppet/PuppetMaster.h"

#include "engine/asset/Archive.h"
#include "engine/animation/Animator.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/MuscleFactory.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Quillmont::Engine {

namespace {

// A position and a rotation that can place a body: finite, and a rotation that normalises.
bool IsUsablePose(const Vec3& position, const Quat& rotation)
{
    return IsFinite(position) && IsFinite(rotation) && glm::length(rotation) > 1e-6f;
}

// The first node named `name` in the subtree of `node`, depth first.
SceneObject* FindBone(SceneObject& node, const std::string& name)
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

// The rotation vector (axis × angle, radians) that turns `from` into `to` along the short way.
Vec3 RotationBetween(const Quat& from, const Quat& to)
{
    Quat delta = glm::normalize(to * glm::inverse(from));
    // A quaternion and its negative are the same rotation, and a negative `w` means the long way
    // round. A 270 degree turn about +Y has a `w` of about -0.71; negated, it becomes 90 degrees
    // about -Y.
    if (delta.w < 0.0f) {
        delta = -delta;
    }
    const Vec3 axis(delta.x, delta.y, delta.z);
    const float sinHalf = glm::length(axis);
    if (sinHalf < 1e-7f) {
        return Vec3(0.0f);
    }
    const float angle = 2.0f * std::atan2(sinHalf, delta.w);
    return axis / sinHalf * angle;
}

} // namespace

PuppetMaster::PuppetMaster() = default;
PuppetMaster::~PuppetMaster() = default;

std::span<const Muscle> PuppetMaster::Muscles() const
{
    return _muscles;
}

Transform* PuppetMaster::TargetRoot() const
{
    SceneObject* root = _targetRoot.Get();
    return root != nullptr ? &root->GetTransform() : nullptr;
}

bool PuppetMaster::IsInitiated() const
{
    return _initiated;
}

bool PuppetMaster::IsDead() const
{
    return _dead;
}

float PuppetMaster::PinWeight() const
{
    return _pinWeight;
}

void PuppetMaster::SetPinWeight(float value)
{
    // `std::clamp` lets a NaN through, so non-finite values are ignored first. A lowered weight
    // has to let kinematic muscles go right away, which the check after it does.
    if (std::isfinite(value)) {
        _pinWeight = std::clamp(value, 0.0f, 1.0f);
        CheckKinematicPin();
    }
}

float PuppetMaster::MuscleWeight() const
{
    return _muscleWeight;
}

void PuppetMaster::SetMuscleWeight(float value)
{
    if (std::isfinite(value)) {
        _muscleWeight = std::clamp(value, 0.0f, 1.0f);
        CheckKinematicPin();
    }
}

float PuppetMaster::Strength() const
{
    // A dead puppet reads as zero here while `_strength` keeps its value; the drive and the
    // mapping both go through this getter.
    return _dead ? 0.0f : _strength;
}

void PuppetMaster::SetStrength(float value)
{
    if (std::isfinite(value)) {
        _strength = std::clamp(value, 0.0f, 1.0f);
        CheckKinematicPin();
    }
}

void PuppetMaster::SetMusclePinWeight(int index, float value)
{
    if (index >= 0 && static_cast<std::size_t>(index) < _muscles.size() && std::isfinite(value)) {
        _muscles[static_cast<std::size_t>(index)].pinWeight = std::clamp(value, 0.0f, 1.0f);
        CheckKinematicPin();
    }
}

void PuppetMaster::SetAllMusclePinWeights(float value)
{
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        SetMusclePinWeight(static_cast<int>(i), value);
    }
}

// The share of the ragdoll in a bone: strength 1, pin weight 1 and a muscle pin of 0.75 leave
// 0.25. An unknown index gives 0, as if the animation had the bone to itself. The muscle weight
// has no part in it.
float PuppetMaster::MappingWeight(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _muscles.size()) {
        return 0.0f;
    }
    const float pinned = Strength() * _pinWeight * _muscles[static_cast<std::size_t>(index)].pinWeight;
    return 1.0f - std::clamp(pinned, 0.0f, 1.0f);
}

// Animated poses are stored relative to this node: the parent of the puppet's object, or the
// object itself when it has none.
SceneObject& PuppetMaster::CharacterRoot() const
{
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? *parent : Owner();
}

// The stored pose is relative to the root, so the target follows a root that has moved since the
// last capture. An index out of range throws from `at`.
Vec3 PuppetMaster::TargetPosition(int index) const
{
    const AnimatedBonePose& pose = _muscles.at(static_cast<std::size_t>(index)).animated;
    return CharacterRoot().GetTransform().TransformPoint(pose.rootPosition);
}

Quat PuppetMaster::TargetRotation(int index) const
{
    const AnimatedBonePose& pose = _muscles.at(static_cast<std::size_t>(index)).animated;
    return glm::normalize(CharacterRoot().GetTransform().Rotation() * pose.rootRotation);
}

// Undoes the rotation the muscle had when it was built, which gives the direction in the muscle's
// own frame. Turned by the muscle's present rotation, as `PuppetBehaviour::GetUp` does, it tells
// where that side of the character points now.
Vec3 PuppetMaster::RestLocalDirection(int index, const Vec3& rootDirection) const
{
    return glm::inverse(_muscles.at(static_cast<std::size_t>(index)).restRootRotation) * rootDirection;
}

PuppetBehaviour* PuppetMaster::Behaviour() const
{
    if (PuppetBehaviour* bound = _behaviour.Get()) {
        return bound;
    }
    return Owner().GetComponent<PuppetBehaviour>();
}

void PuppetMaster::SetBehaviour(PuppetBehaviour* behaviour)
{
    _behaviour = Ref<PuppetBehaviour>(behaviour);
    // Receivers hold their own reference to the behaviour, so each is bound again; null makes them
    // pass no hits on. Before the muscles exist the loop is empty and `BuildMuscles` hands the
    // behaviour to each new receiver, so either component may wake first.
    for (const Muscle& muscle : _muscles) {
        if (Rigidbody* body = muscle.rigidbody.Get()) {
            if (auto* receiver = body->Owner().GetComponent<MuscleCollisionReceiver>()) {
                receiver->Bind(behaviour, muscle.index);
            }
        }
    }
}

void PuppetMaster::RunPostLateCallbacks()
{
    onPostLateStep.Invoke();
}

void PuppetMaster::Awake()
{
    BuildMuscles();
}

void PuppetMaster::OnEnable()
{
    if (PuppetSystem* puppets = PuppetSystem::TryCurrent()) {
        puppets->Register(*this);
    }
    UpdateAnimationFreeze(true);
}

void PuppetMaster::OnDisable()
{
    // Called directly, since `RestoreAnimatedPose` skips a frozen skeleton and would leave the
    // ragdoll pose in the bones of a disabled puppet.
    RestoreBones();
    if (PuppetSystem* puppets = PuppetSystem::TryCurrent()) {
        puppets->Unregister(*this);
    }
    UpdateAnimationFreeze(false);
}

// Climbs from the bones to the character's root and takes the first animator it meets. The root
// itself is searched before the stop; an animator above it is not this character's and is left
// alone.
Animator* PuppetMaster::SkeletonAnimator() const
{
    const SceneObject* stop = &CharacterRoot();
    for (SceneObject* node = _targetRoot.Get(); node != nullptr; node = node->Parent()) {
        if (auto* animator = node->GetComponent<Animator>()) {
            return animator;
        }
        if (node == stop) {
            break;
        }
    }
    return nullptr;
}

void PuppetMaster::UpdateAnimationFreeze(bool active)
{
    const bool freeze = _dead && _initiated && active;
    if (freeze && !_frozenAnimator) {
        // An animator that was frozen already is not recorded, so it stays frozen when this puppet
        // lets go. `_frozenAnimator` also tells `LateStep` and `RestoreAnimatedPose` that the
        // bones are to keep the ragdoll pose.
        if (Animator* animator = SkeletonAnimator(); animator != nullptr && !animator->IsPoseFrozen()) {
            animator->SetPoseFrozen(true);
            _frozenAnimator = Ref<Animator>(animator);
        }
    } else if (!freeze && _frozenAnimator) {
        _frozenAnimator->SetPoseFrozen(false);
        _frozenAnimator = {};
    }
}

// State shared by the steps of one build. `built` and `skipped` grow in list order, which lets
// `ParentMuscleIndex` find an earlier muscle or step over a missing bone.
struct PuppetMaster::MuscleBuild {
    SceneObject& targetRoot;
    PuppetBehaviour* behaviour = nullptr;
    int layer = 0;
    std::uint32_t collisionGroup = 0;
    std::map<std::string, int, std::less<>> built;           // bone -> muscle index
    std::map<std::string, std::string, std::less<>> skipped; // missing bone -> its parent bone
};

void PuppetMaster::BuildMuscles()
{
    if (_initiated) {
        return;
    }
    SceneObject* targetRoot = _targetRoot.Get();
    if (targetRoot == nullptr) {
        spdlog::error("PuppetMaster '{}': no targetRoot; the puppet has no muscles", Owner().Name());
        return;
    }
    const int layer = MuscleLayer();
    const std::uint32_t group = ShareCollisionGroup();
    // Has to come before the new muscles are made, as those carry the same `Muscle_` prefix and
    // would be destroyed too.
    DestroyCopiedMuscles();
    MuscleBuild build{*targetRoot, Behaviour(), layer, group, {}, {}};
    for (const MuscleSettings& settings : _settings) {
        AddMuscle(settings, build);
    }
    _behaviour = Ref<PuppetBehaviour>(build.behaviour);
    // A puppet that ends up without a single muscle stays uninitiated, so `LateStep` and
    // `FixedUpdate` return at once.
    _initiated = !_muscles.empty();
}

int PuppetMaster::MuscleLayer() const
{
    const int own = Owner().Layer();
    const PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    if (physics == nullptr) {
        return own;
    }
    const int named = physics->Layers().NameToLayer(_layerName);
    if (named < 0) {
        spdlog::error("PuppetMaster '{}': unknown layer '{}'; muscles use layer {}", Owner().Name(), _layerName, own);
        return own;
    }
    return named;
}

std::uint32_t PuppetMaster::ShareCollisionGroup()
{
    // A ragdoll never collides with itself nor with the capsule that carries the character
    // around.
    const auto group = static_cast<std::uint32_t>(InstanceId());
    if (Rigidbody* rootBody = CharacterRoot().GetComponent<Rigidbody>()) {
        rootBody->SetCollisionGroup(group);
    }
    return group;
}

void PuppetMaster::DestroyCopiedMuscles()
{
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject& child = Owner().GetChild(i);
        // Both the name prefix and a rigid body are required, so a child that merely has such a
        // name is kept.
        if (child.Name().rfind("Muscle_", 0) == 0 && child.GetComponent<Rigidbody>() != nullptr) {
            child.SetActive(false);
            Owner().GetWorld().Destroy(child);
        }
    }
}

void PuppetMaster::AddMuscle(const MuscleSettings& settings, MuscleBuild& build)
{
    if (settings.bone.empty()) {
        return;
    }
    if (build.built.contains(settings.bone)) {
        spdlog::error("PuppetMaster '{}': bone '{}' is listed twice; the second muscle is skipped", Owner().Name(), settings.bone);
        return;
    }
    SceneObject* bone = FindBone(build.targetRoot, settings.bone);
    if (bone == nullptr) {
        spdlog::error("PuppetMaster '{}': bone '{}' not found under '{}'; its muscle is skipped", Owner().Name(), settings.bone,
            build.targetRoot.Name());
        // Kept with its parent's name, so that muscles below this bone can attach to the next one
        // up.
        build.skipped.emplace(settings.bone, settings.parent);
        return;
    }
    const int parentIndex = ParentMuscleIndex(settings, build);
    if (!IsUsablePose(bone->GetTransform().Position(), bone->GetTransform().Rotation())) {
        spdlog::error("PuppetMaster '{}': bone '{}' has a non-finite pose; its muscle is skipped", Owner().Name(), settings.bone);
        build.skipped.emplace(settings.bone, settings.parent);
        return;
    }
    CreateMuscle(settings, *bone, parentIndex, build);
}

void PuppetMaster::CreateMuscle(const MuscleSettings& settings, SceneObject& bone, int parentIndex, MuscleBuild& build)
{
    MuscleFactory::Request request;
    request.settings = &settings;
    request.puppet = &Owner();
    request.bone = &bone;
    request.parentBody = parentIndex >= 0 ? _muscles[static_cast<std::size_t>(parentIndex)].rigidbody.Get() : nullptr;
    request.behaviour = build.behaviour;
    // The index is the place the muscle is about to take in `_muscles`. Receivers, parent links
    // and the weight setters rely on the two being equal, so muscles must not be reordered or
    // removed afterwards.
    request.index = static_cast<int>(_muscles.size());
    request.layer = build.layer;
    request.collisionGroup = build.collisionGroup;
    Rigidbody& body = MuscleFactory::Create(request);

    Muscle& muscle = _muscles.emplace_back();
    muscle.rigidbody = Ref<Rigidbody>(body);
    muscle.target = Ref<SceneObject>(bone);
    muscle.targetName = settings.bone;
    muscle.group = settings.group;
    muscle.index = request.index;
    muscle.parentIndex = parentIndex;
    build.built.emplace(settings.bone, muscle.index);
    // Captured at once, so the muscle has a target before the first `LateStep`; the pose at this
    // moment also becomes the rest pose.
    Capture(muscle);
    muscle.restRootRotation = muscle.animated.rootRotation;
}

int PuppetMaster::ParentMuscleIndex(const MuscleSettings& settings, const MuscleBuild& build) const
{
    std::string parentName = settings.parent;
    // Walks up through skipped bones. If `Spine` is missing and its parent is `Hips`, a `Chest`
    // under `Spine` finds `Spine` in `skipped`, goes on to `Hips` and returns its index. The guard
    // ends the walk when skipped bones name each other in a circle.
    for (std::size_t guard = 0; !parentName.empty() && guard <= _settings.size(); ++guard) {
        if (auto it = build.built.find(parentName); it != build.built.end()) {
            return it->second;
        }
        auto it = build.skipped.find(parentName);
        if (it == build.skipped.end()) {
            spdlog::error("PuppetMaster '{}': muscle '{}' names parent '{}', which is not listed before it", Owner().Name(),
                settings.bone, parentName);
            break;
        }
        parentName = it->second;
    }
    // Keep the body in one piece: a muscle whose parent is missing hangs from the root muscle.
    return !settings.parent.empty() && !_muscles.empty() ? 0 : -1;
}

bool PuppetMaster::Capture(Muscle& muscle)
{
    const Transform& root = CharacterRoot().GetTransform();
    return Capture(muscle, glm::inverse(root.LocalToWorld()), glm::inverse(root.Rotation()));
}

// A missing bone clears `valid`, but a non-finite pose leaves the last good one in use. That error
// is logged once per puppet, since a broken bone would otherwise fill the log frame after frame.
bool PuppetMaster::Capture(Muscle& muscle, const Mat4& worldToRoot, const Quat& inverseRootRotation)
{
    AnimatedBonePose& pose = muscle.animated;
    SceneObject* bone = muscle.target.Get();
    if (bone == nullptr) {
        pose.valid = false;
        return false;
    }
    const Transform& t = bone->GetTransform();
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    if (!IsUsablePose(position, rotation) || !IsUsablePose(t.LocalPosition(), t.LocalRotation())) {
        if (!_warnedNonFinite) {
            spdlog::error("PuppetMaster '{}': bone '{}' has a non-finite pose; the puppet keeps its last good one", Owner().Name(),
                muscle.targetName);
            _warnedNonFinite = true;
        }
        return false;
    }
    // The same pose in three forms: local to put the bone back, world to blend from in
    // `WriteBone`, and relative to the root to aim the muscles in later physics steps.
    pose.localPosition = t.LocalPosition();
    pose.localRotation = t.LocalRotation();
    pose.worldPosition = position;
    pose.worldRotation = rotation;
    pose.rootPosition = Vec3(worldToRoot * Vec4(position, 1.0f));
    pose.rootRotation = glm::normalize(inverseRootRotation * rotation);
    pose.valid = true;
    return true;
}

void PuppetMaster::RestoreAnimatedPose()
{
    // Nothing animates a frozen skeleton: its bones stay on the ragdoll.
    if (!_frozenAnimator) {
        RestoreBones();
    }
}

// Puts back what `WriteBone` changed, using the local pose captured before it. Otherwise a bone
// that the animator does not write would be captured with last frame's blend in it, and the blend
// would feed on itself.
void PuppetMaster::RestoreBones()
{
    if (!_bonesWritten) {
        return;
    }
    _bonesWritten = false;
    for (Muscle& muscle : _muscles) {
        if (!muscle.boneWritten) {
            continue;
        }
        muscle.boneWritten = false;
        if (SceneObject* bone = muscle.target.Get()) {
            bone->GetTransform().SetLocalPose(muscle.animated.localPosition, muscle.animated.localRotation);
        }
    }
}

void PuppetMaster::LateStep()
{
    if (!_initiated) {
        return;
    }
    // Every animated pose first: writing a parent bone moves its children.
    const Transform& root = CharacterRoot().GetTransform();
    const Mat4 worldToRoot = glm::inverse(root.LocalToWorld());
    const Quat inverseRootRotation = glm::inverse(root.Rotation());
    // A frozen skeleton was not animated this frame: its bones hold last frame's ragdoll
    // pose, nothing to capture, and a dead puppet needs no animated pose anyway.
    if (!_frozenAnimator) {
        for (Muscle& muscle : _muscles) {
            Capture(muscle, worldToRoot, inverseRootRotation);
        }
    }
    // World poses are set in list order, so a child listed after its parent is placed after the
    // parent's move has carried it along.
    for (Muscle& muscle : _muscles) {
        WriteBone(muscle);
    }
}

void PuppetMaster::WriteBone(Muscle& muscle)
{
    const AnimatedBonePose& pose = muscle.animated;
    const float weight = MappingWeight(muscle.index);
    SceneObject* bone = muscle.target.Get();
    const Rigidbody* body = muscle.rigidbody.Get();
    // Fully loose, the bone shows the muscle alone and needs no animated pose.
    const bool loose = weight >= 1.0f;
    if (weight <= 1e-4f || (!pose.valid && !loose) || bone == nullptr || body == nullptr) {
        return;
    }
    const Transform& node = body->GetTransform();
    const Vec3 musclePosition = node.Position();
    const Quat muscleRotation = node.Rotation();
    if (!IsUsablePose(musclePosition, muscleRotation)) {
        return;
    }
    // At a weight of 0.25 the bone sits a quarter of the way from the animation to the muscle.
    const Vec3 position = pose.valid ? glm::mix(pose.worldPosition, musclePosition, weight) : musclePosition;
    const Quat rotation = pose.valid ? glm::normalize(glm::slerp(pose.worldRotation, muscleRotation, weight)) : muscleRotation;
    bone->GetTransform().SetPositionAndRotation(position, rotation);
    muscle.boneWritten = true;
    _bonesWritten = true;
}

void PuppetMaster::FixedUpdate()
{
    if (!_initiated) {
        return;
    }
    const float step = Time::Current().DeltaTime();
    // `DriveMuscle` divides by the step, so a zero one must stop here. While the kinematic pin
    // holds, the muscles have already been placed and need no driving.
    if (step <= 0.0f || StepKinematicPin(step)) {
        return;
    }
    const Transform& root = CharacterRoot().GetTransform();
    DriveStep drive;
    drive.seconds = step;
    drive.strength = Strength();
    const PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    drive.gravity = physics != nullptr ? physics->Gravity() : Vec3(0.0f);
    drive.rootMatrix = root.LocalToWorld();
    drive.rootRotation = root.Rotation();
    for (const Muscle& muscle : _muscles) {
        DriveMuscle(muscle, drive);
    }
}

// Returns true when the muscles were placed directly and must not be driven by velocity. Full
// pinning has to last `KINEMATIC_PIN_DELAY` seconds without a break before the switch, so a puppet
// that is hit now and then does not flip back and forth.
bool PuppetMaster::StepKinematicPin(float step)
{
    if (_kinematicPin) {
        // Tested again at each step, because a muscle that loses its bone clears `valid` without
        // passing through a weight setter.
        if (IsFullyPinned()) {
            PlaceKinematicMuscles(_jumpKinematic);
            _jumpKinematic = false;
            return true;
        }
        ReleaseKinematicPin();
    }
    if (!IsFullyPinned()) {
        _fullPinSeconds = 0.0f;
        return false;
    }
    _fullPinSeconds += step;
    if (_fullPinSeconds < KINEMATIC_PIN_DELAY) {
        return false;
    }
    EnterKinematicPin();
    return true;
}

void PuppetMaster::DriveMuscle(const Muscle& muscle, const DriveStep& drive) const
{
    const float step = drive.seconds;
    const AnimatedBonePose& pose = muscle.animated;
    Rigidbody* body = muscle.rigidbody.Get();
    if (body == nullptr || body->IsKinematic() || !pose.valid) {
        return;
    }
    const float pin = std::clamp(drive.strength * _pinWeight * muscle.pinWeight, 0.0f, 1.0f);
    // A muscle that lost pin to a hit also goes limp for a moment, or its joint would hold
    // it where the animation wants it.
    const float turn = std::clamp(drive.strength * _muscleWeight * muscle.pinWeight, 0.0f, 1.0f);
    if (pin <= 0.0f && turn <= 0.0f) {
        return;
    }
    const Vec3 targetPosition = Vec3(drive.rootMatrix * Vec4(pose.rootPosition, 1.0f));
    const Quat targetRotation = glm::normalize(drive.rootRotation * pose.rootRotation);
    const Transform& node = body->GetTransform();
    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    if (pin > 0.0f) {
        // Steer the centre of mass to where it sits when the node is on its target, and
        // cancel the pull of gravity in proportion, so a pinned body rests on its target.
        const Vec3 centre = body->WorldCenterOfMass();
        // The offset of the centre is taken back into the muscle's own frame and then turned into
        // the target's, so steering the centre there also brings the node onto its target once the
        // rotation matches.
        const Vec3 centreTarget = targetPosition + targetRotation * (glm::inverse(rotation) * (centre - position));
        const Vec3 velocity = body->Velocity();
        const Vec3 wanted = (centreTarget - centre) / step;
        // Moves the present velocity toward the one that arrives within one step. From rest, 0.1 m
        // off with a step of 0.02 s, `wanted` is 5 m/s; a pin of 0.5 gives 2.5 and a pin of 1 the
        // full 5.
        Vec3 next = velocity + pin * (wanted - velocity);
        if (body->UseGravity()) {
            next -= pin * drive.gravity * step;
        }
        body->SetVelocity(next);
    }
    if (turn > 0.0f) {
        const Vec3 spin = body->AngularVelocity();
        // The rotation vector divided by the step is the spin that reaches the target in one step;
        // `turn` blends toward it as `pin` does for the velocity.
        const Vec3 wanted = RotationBetween(rotation, targetRotation) / step;
        body->SetAngularVelocity(spin + turn * (wanted - spin));
    }
}

// Kinematic muscles cannot give way, so each source of looseness is ruled out: the weights, death,
// a muscle without a captured pose, and a behaviour that is down or still blending back.
// `PlaceKinematicMuscles` relies on the pose test, as it does not look at `valid` itself.
bool PuppetMaster::IsFullyPinned() const
{
    if (!_initiated || _dead || _strength < 1.0f || _pinWeight < 1.0f || _muscleWeight < 1.0f) {
        return false;
    }
    for (const Muscle& muscle : _muscles) {
        if (muscle.pinWeight < 1.0f || !muscle.animated.valid) {
            return false;
        }
    }
    if (const PuppetBehaviour* behaviour = Behaviour()) {
        return behaviour->State() == EPuppetState::PUPPET && !behaviour->IsBlendingBack();
    }
    return true;
}

void PuppetMaster::EnterKinematicPin()
{
    for (Muscle& muscle : _muscles) {
        muscle.madeKinematic = false;
        Rigidbody* body = muscle.rigidbody.Get();
        // A muscle game code made kinematic is its business; it stays as it is on release.
        if (body == nullptr || body->IsKinematic()) {
            continue;
        }
        body->SetIsKinematic(true);
        muscle.madeKinematic = true;
        if (Joint* joint = body->Owner().GetComponent<Joint>()) {
            joint->SetSolved(false);
        }
    }
    _kinematicPin = true;
    PlaceKinematicMuscles(false);
}

// Targets are worked out from the root's present transform at each call, so the muscles follow a
// root that moves between captures. `jump` marks the move as a jump, so that the body does not
// take a velocity from it.
void PuppetMaster::PlaceKinematicMuscles(bool jump)
{
    const Transform& root = CharacterRoot().GetTransform();
    const Quat rootRotation = root.Rotation();
    const Mat4& rootMatrix = root.LocalToWorld();
    for (const Muscle& muscle : _muscles) {
        Rigidbody* body = muscle.rigidbody.Get();
        if (body == nullptr || !muscle.madeKinematic) {
            continue;
        }
        const AnimatedBonePose& pose = muscle.animated;
        const Vec3 position = Vec3(rootMatrix * Vec4(pose.rootPosition, 1.0f));
        const Quat rotation = glm::normalize(rootRotation * pose.rootRotation);
        body->GetTransform().SetPositionAndRotation(position, rotation);
        if (jump) {
            body->JumpKinematicOnNextMove();
        }
    }
}

void PuppetMaster::ReleaseKinematicPin()
{
    if (!_kinematicPin) {
        return;
    }
    _kinematicPin = false;
    _jumpKinematic = false;
    _fullPinSeconds = 0.0f;
    for (Muscle& muscle : _muscles) {
        Rigidbody* body = muscle.rigidbody.Get();
        const bool madeKinematic = muscle.madeKinematic;
        muscle.madeKinematic = false;
        if (body == nullptr || !madeKinematic) {
            continue;
        }
        // The motion the animation gave it in the last step carries on, so a body let go
        // mid-swing keeps swinging instead of stopping dead.
        const Vec3 velocity = body->Velocity();
        const Vec3 spin = body->AngularVelocity();
        // Both velocities are read before the switch and written back after it, so they hold
        // whatever the change of body type does to them.
        body->SetIsKinematic(false);
        body->SetVelocity(velocity);
        body->SetAngularVelocity(spin);
        if (Joint* joint = body->Owner().GetComponent<Joint>()) {
            joint->SetSolved(true);
        }
    }
}

// Lets a weight change act at once instead of at the next fixed step. The muscles are looked
// through only while the pin is on.
void PuppetMaster::CheckKinematicPin()
{
    if (_kinematicPin && !IsFullyPinned()) {
        ReleaseKinematicPin();
    }
}

void PuppetMaster::SnapMusclesToTargets()
{
    for (const Muscle& muscle : _muscles) {
        Rigidbody* body = muscle.rigidbody.Get();
        if (body == nullptr || !muscle.animated.valid) {
            continue;
        }
        body->GetTransform().SetPositionAndRotation(TargetPosition(muscle.index), TargetRotation(muscle.index));
    }
    // Kinematic muscles would take a velocity from the jump and push what lies between.
    _jumpKinematic = _kinematicPin;
    ZeroMuscleVelocities();
}

void PuppetMaster::ZeroMuscleVelocities()
{
    for (const Muscle& muscle : _muscles) {
        if (Rigidbody* body = muscle.rigidbody.Get()) {
            body->SetVelocity(Vec3(0.0f));
            body->SetAngularVelocity(Vec3(0.0f));
        }
    }
}

void PuppetMaster::Resurrect()
{
    // Cleared first, because the freeze reads `_dead` and `Strength` stays zero until it is false.
    // The muscles snap last, when weights and state are back to full.
    _dead = false;
    UpdateAnimationFreeze(IsActiveAndEnabled());
    _strength = 1.0f;
    SetAllMusclePinWeights(1.0f);
    if (PuppetBehaviour* behaviour = Behaviour()) {
        behaviour->Resurrect();
    }
    if (_initiated) {
        // The bones may still show the ragdoll: aim at the animation, not at them.
        SnapMusclesToTargets();
    }
}

void PuppetMaster::Kill()
{
    ReleaseKinematicPin();
    // Set before the behaviour is told, so handlers of `onLoseBalance` already see a dead puppet.
    // `SetState` does nothing if the puppet was down before, and there may be no behaviour, so the
    // pins are dropped here as well.
    _dead = true;
    UpdateAnimationFreeze(IsActiveAndEnabled());
    SetAllMusclePinWeights(0.0f);
    if (PuppetBehaviour* behaviour = Behaviour()) {
        behaviour->SetState(EPuppetState::UNPINNED);
    }
}

void PuppetMaster::Teleport(const Vec3& position, const Quat& rotation, bool moveRagdoll)
{
    if (!IsUsablePose(position, rotation)) {
        spdlog::error("PuppetMaster '{}': Teleport to a non-finite pose refused", Owner().Name());
        return;
    }
    // Without the ragdoll the root moves alone and the muscles keep their place in the world; with
    // it, both go together and lose their speed.
    if (!moveRagdoll) {
        MoveRootKeepingMuscles(position, glm::normalize(rotation));
        return;
    }
    // The muscles are children of the root's subtree: they move along with it.
    CharacterRoot().GetTransform().SetPositionAndRotation(position, glm::normalize(rotation));
    _jumpKinematic = _kinematicPin;
    if (Rigidbody* rootBody = CharacterRoot().GetComponent<Rigidbody>()) {
        rootBody->SetVelocity(Vec3(0.0f));
    }
    ZeroMuscleVelocities();
}

void PuppetMaster::MoveRootKeepingMuscles(const Vec3& position, const Quat& rotation)
{
    if (!IsUsablePose(position, rotation)) {
        spdlog::error("PuppetMaster '{}': moving the character to a non-finite pose refused", Owner().Name());
        return;
    }
    // The muscles lie under the root and would be dragged along, so their world poses are noted
    // before the move and written back after it. A muscle without a body gets a filler entry,
    // which keeps `kept` in step with `_muscles`.
    std::vector<std::pair<Vec3, Quat>> kept;
    kept.reserve(_muscles.size());
    for (const Muscle& muscle : _muscles) {
        const Rigidbody* body = muscle.rigidbody.Get();
        kept.emplace_back(body ? body->GetTransform().Position() : Vec3(0.0f),
            body ? body->GetTransform().Rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    CharacterRoot().GetTransform().SetPositionAndRotation(position, rotation);
    if (Rigidbody* rootBody = CharacterRoot().GetComponent<Rigidbody>()) {
        rootBody->SetVelocity(Vec3(0.0f));
    }
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        if (Rigidbody* body = _muscles[i].rigidbody.Get()) {
            body->GetTransform().SetPositionAndRotation(kept[i].first, kept[i].second);
        }
    }
    // Kinematic muscles go back onto their targets at the next step: a jump, not a swing.
    _jumpKinematic = _kinematicPin;
}

void PuppetMaster::Validate(ComponentValidation& validation) const
{
    SceneObject* targetRoot = _targetRoot.Get();
    if (targetRoot == nullptr) {
        validation.Error("/targetRoot", "a puppet needs the node that holds its animated bones");
        return;
    }
    std::set<std::string, std::less<>> listed;
    for (std::size_t i = 0; i < _settings.size(); ++i) {
        const MuscleSettings& settings = _settings[i];
        const std::string at = "/muscles/" + std::to_string(i);
        if (settings.bone.empty()) {
            continue; // reported when read
        }
        if (FindBone(*targetRoot, settings.bone) == nullptr) {
            validation.Error(at + "/bone", "no bone '" + settings.bone + "' under '" + targetRoot->Name() + "'");
        }
        // The bone joins `listed` after this test, so a muscle that names itself as parent is
        // reported. A missing bone is listed too, which spares its children a second error.
        if (!settings.parent.empty() && !listed.contains(settings.parent)) {
            validation.Error(at + "/parent", "parent '" + settings.parent + "' is not listed before this muscle");
        }
        if (!listed.insert(settings.bone).second) {
            validation.Error(at + "/bone", "bone '" + settings.bone + "' is listed twice");
        }
    }
}

void PuppetMaster::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("targetRoot", _targetRoot);
    archive.Field("muscles", _settings);
    // Read into locals, so a value out of range is reported while the weight in use stays as it
    // was.
    float pin = _pinWeight;
    float muscle = _muscleWeight;
    archive.Field("pinWeight", pin);
    archive.Field("muscleWeight", muscle);
    archive.Field("layer", _layerName);
    if (!archive.IsReading()) {
        return;
    }
    if (std::isfinite(pin) && pin >= 0.0f && pin <= 1.0f) {
        _pinWeight = pin;
    } else {
        archive.ErrorAt("pinWeight", "must be between 0 and 1");
    }
    if (std::isfinite(muscle) && muscle >= 0.0f && muscle <= 1.0f) {
        _muscleWeight = muscle;
    } else {
        archive.ErrorAt("muscleWeight", "must be between 0 and 1");
    }
}

} // namespace Quillmont::Engine
