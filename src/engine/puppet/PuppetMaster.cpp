/*
 * Drives a set of jointed rigid bodies toward an animated skeleton, and writes the bodies back
 * onto the bones where pins are low. BuildMuscles grows _muscles and _poses in step, so one index
 * serves both. In a frame, RestoreAnimatedPose has to come before the animation and LateStep after
 * it, as LateStep captures the pose that FixedUpdate later aims at. FixedUpdate steers the bodies
 * by velocity until full pin has lasted long enough, then makes them kinematic and places them
 * directly. Lowering a weight, a pin or the strength, or calling Kill, ends that mode.
 */
#include "engine/puppet/PuppetMaster.h"

#include "engine/asset/Archive.h"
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

namespace Quillmont::Engine {

namespace {

bool PuppetMasterFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A quaternion of almost no length is refused as well, since normalizing it would divide by nearly
// zero.
bool PuppetMasterFinite(const Quat& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) && glm::length(q) > 1e-6f;
}

// Depth first, with the node itself before its children, so the first match in child order wins
// when several nodes share a name.
SceneObject* PuppetMasterFindBone(SceneObject& node, const std::string& name)
{
    if (node.Name() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (SceneObject* found = PuppetMasterFindBone(node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The rotation vector (axis × angle, radians) that turns `from` into `to` along the short way.
Vec3 PuppetMasterRotationBetween(const Quat& from, const Quat& to)
{
    // delta * from gives to, so the turn is expressed in world axes, the form FixedUpdate needs
    // for an angular velocity.
    Quat delta = glm::normalize(to * glm::inverse(from));
    // q and -q are the same rotation, and the one with w >= 0 turns by at most 180 degrees. A turn
    // of 270 degrees has w = cos(135°) = -0.71; negated, it comes out as 90 degrees about the
    // opposite axis.
    if (delta.w < 0.0f) {
        delta = -delta;
    }
    const Vec3 axis(delta.x, delta.y, delta.z);
    const float sinHalf = glm::length(axis);
    // With almost no turn the axis is undefined, and the division below would blow up.
    if (sinHalf < 1e-7f) {
        return Vec3(0.0f);
    }
    const float angle = 2.0f * std::atan2(sinHalf, delta.w);
    return axis / sinHalf * angle;
}

} // namespace

PuppetMaster::PuppetMaster() = default;
PuppetMaster::~PuppetMaster() = default;

// The span views the vector itself, so one taken before BuildMuscles must not be used after it:
// growth may move the elements.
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
    // Comparisons with NaN are false, so std::clamp would let it through; a non-finite value
    // leaves the old weight in place.
    if (std::isfinite(value)) {
        _pinWeight = std::clamp(value, 0.0f, 1.0f);
        // Hands the bodies back to the simulation right away when the new weight is below 1,
        // without waiting for the next physics step.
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
    return _dead ? 0.0f : _strength;
}

// While dead the value is stored but Strength still returns 0, and Resurrect overwrites it with 1.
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

// The complement of the pin that FixedUpdate applies: with strength 1, puppet pin 1 and muscle pin
// 0.25 the bone shows 0.75 of its muscle. An unknown index gives 0, which means pure animation.
float PuppetMaster::MappingWeight(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _muscles.size()) {
        return 0.0f;
    }
    const float pinned = Strength() * _pinWeight * _muscles[static_cast<std::size_t>(index)].pinWeight;
    return 1.0f - std::clamp(pinned, 0.0f, 1.0f);
}

SceneObject& PuppetMaster::CharacterRoot() const
{
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? *parent : Owner();
}

Vec3 PuppetMaster::TargetPosition(int index) const
{
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it just
    // as for an index past the end.
    const CapturedPose& pose = _poses.at(static_cast<std::size_t>(index));
    return CharacterRoot().GetTransform().TransformPoint(pose.rootPosition);
}

Quat PuppetMaster::TargetRotation(int index) const
{
    const CapturedPose& pose = _poses.at(static_cast<std::size_t>(index));
    return glm::normalize(CharacterRoot().GetTransform().Rotation() * pose.rootRotation);
}

// Undoes the bone's rotation at build time. For a bone that was turned 90 degrees about Z, root up
// (0, 1, 0) becomes (1, 0, 0) in the body's own space.
Vec3 PuppetMaster::RestLocalDirection(int index, const Vec3& rootDirection) const
{
    const CapturedPose& pose = _poses.at(static_cast<std::size_t>(index));
    return glm::inverse(pose.restRootRotation) * rootDirection;
}

PuppetBehaviour* PuppetMaster::Behaviour() const
{
    if (PuppetBehaviour* bound = _behaviour.Get()) {
        return bound;
    }
    return Owner().GetComponent<PuppetBehaviour>();
}

// Also re-points the receivers already on the muscle bodies, each with its muscle's index, so hits
// reach the new behaviour. Before the muscles exist the loop does nothing, and BuildMuscles passes
// the behaviour on when it creates them.
void PuppetMaster::SetBehaviour(PuppetBehaviour* behaviour)
{
    _behaviour = Ref<PuppetBehaviour>(behaviour);
    for (const Muscle& muscle : _muscles) {
        if (Rigidbody* body = muscle.rigidbody.Get()) {
            if (auto* receiver = body->Owner().GetComponent<MuscleCollisionReceiver>()) {
                receiver->Bind(behaviour, muscle.index);
            }
        }
    }
}

EventToken PuppetMaster::AddPostLateCallback(std::function<void()> callback)
{
    if (!callback) {
        return 0;
    }
    // Tokens count from 1, which leaves the 0 above to mean that nothing was added.
    _callbacks.push_back({++_lastToken, std::move(callback), false});
    return _lastToken;
}

void PuppetMaster::RemovePostLateCallback(EventToken token)
{
    for (PostLateCallback& entry : _callbacks) {
        if (entry.token == token && !entry.removed) {
            entry.removed = true;
            break;
        }
    }
    // Entries are erased only while the list is idle. During a run they are just marked, because
    // erasing would shift the indices that RunPostLateCallbacks is stepping through; it does the
    // erasing itself once the run ends.
    if (!_runningCallbacks) {
        std::erase_if(_callbacks, [](const PostLateCallback& entry) { return entry.removed; });
    }
}

void PuppetMaster::ClearPostLateCallbacks()
{
    if (_runningCallbacks) {
        for (PostLateCallback& entry : _callbacks) {
            entry.removed = true;
        }
    } else {
        _callbacks.clear();
    }
}

void PuppetMaster::RunPostLateCallbacks()
{
    // A callback that calls this again gets nothing, so the list never runs inside itself.
    if (_runningCallbacks || _callbacks.empty()) {
        return;
    }
    _runningCallbacks = true;
    // Callbacks added while the list runs wait for the next frame; removed ones are skipped.
    const std::size_t count = _callbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_callbacks[i].removed) {
            // Copy: the callback may add entries, which can move the list.
            const std::function<void()> call = _callbacks[i].call;
            call();
        }
    }
    _runningCallbacks = false;
    std::erase_if(_callbacks, [](const PostLateCallback& entry) { return entry.removed; });
}

void PuppetMaster::Awake()
{
    BuildMuscles();
}

void PuppetMaster::OnEnable()
{
    if (PuppetSystem::HasCurrent()) {
        PuppetSystem::Current().Register(*this);
    }
}

void PuppetMaster::OnDisable()
{
    // A disabled puppet must not leave its bones showing the muscles, so the animated pose goes
    // back before the puppet leaves the system.
    RestoreAnimatedPose();
    if (PuppetSystem::HasCurrent()) {
        PuppetSystem::Current().Unregister(*this);
    }
}

// Walks the settings in list order, so a parent has to be listed before its children: its body
// must exist when the child's is created. _initiated is set only when at least one muscle was
// built, and from then on further calls do nothing.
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
    int layer = Owner().Layer();
    if (PhysicsWorld::HasCurrent()) {
        const int named = PhysicsWorld::Current().Layers().NameToLayer(_layerName);
        if (named >= 0) {
            layer = named;
        } else {
            spdlog::error("PuppetMaster '{}': unknown layer '{}'; muscles use layer {}", Owner().Name(), _layerName, layer);
        }
    }
    // One group for the muscles and the character's own body: a ragdoll never collides with
    // itself nor with the capsule that carries the character around.
    const auto group = static_cast<std::uint32_t>(InstanceId());
    if (Rigidbody* rootBody = CharacterRoot().GetComponent<Rigidbody>()) {
        rootBody->SetCollisionGroup(group);
    }

    // A copy of a live character brings copies of the muscles along; this puppet builds its own.
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject& child = Owner().GetChild(i);
        // rfind at position 0 is a "starts with" test. The rigid body is required too, so a plain
        // child that merely has such a name stays.
        if (child.Name().rfind("Muscle_", 0) == 0 && child.GetComponent<Rigidbody>() != nullptr) {
            child.SetActive(false);
            Owner().GetWorld().Destroy(child);
        }
    }

    PuppetBehaviour* behaviour = Behaviour();
    std::map<std::string, int, std::less<>> built;        // bone -> muscle index
    std::map<std::string, std::string, std::less<>> skipped; // missing bone -> its parent bone
    for (const MuscleSettings& settings : _settings) {
        if (settings.bone.empty()) {
            continue;
        }
        if (built.contains(settings.bone)) {
            spdlog::error("PuppetMaster '{}': bone '{}' is listed twice; the second muscle is skipped", Owner().Name(), settings.bone);
            continue;
        }
        SceneObject* bone = PuppetMasterFindBone(*targetRoot, settings.bone);
        if (bone == nullptr) {
            spdlog::error("PuppetMaster '{}': bone '{}' not found under '{}'; its muscle is skipped", Owner().Name(), settings.bone,
                targetRoot->Name());
            skipped.emplace(settings.bone, settings.parent);
            continue;
        }
        // The parent muscle: the named one, or past skipped ones to the nearest built ancestor.
        int parentIndex = -1;
        std::string parentName = settings.parent;
        // Follows missing bones upward. If "head" hangs from "spine", which was skipped, and
        // "spine" from "hips", which was built as muscle 0, the first round swaps "spine" for
        // "hips" and the second finds 0. The guard ends the walk when skipped entries name each
        // other as parents.
        for (std::size_t guard = 0; !parentName.empty() && guard <= _settings.size(); ++guard) {
            if (auto it = built.find(parentName); it != built.end()) {
                parentIndex = it->second;
                break;
            }
            auto it = skipped.find(parentName);
            if (it == skipped.end()) {
                spdlog::error("PuppetMaster '{}': muscle '{}' names parent '{}', which is not listed before it", Owner().Name(),
                    settings.bone, parentName);
                break;
            }
            parentName = it->second;
        }
        // Applies only to muscles that name a parent. One without a parent keeps -1 and hangs from
        // nothing, and so does the first muscle built, whatever it names.
        if (!settings.parent.empty() && parentIndex < 0 && !_muscles.empty()) {
            // Keep the body in one piece: hang it from the root muscle.
            parentIndex = 0;
        }

        const Vec3 bonePosition = bone->GetTransform().Position();
        const Quat boneRotation = bone->GetTransform().Rotation();
        if (!PuppetMasterFinite(bonePosition) || !PuppetMasterFinite(boneRotation)) {
            spdlog::error("PuppetMaster '{}': bone '{}' has a non-finite pose; its muscle is skipped", Owner().Name(), settings.bone);
            skipped.emplace(settings.bone, settings.parent);
            continue;
        }

        MuscleFactory::Request request;
        request.settings = &settings;
        request.puppet = &Owner();
        request.bone = bone;
        request.parentBody = parentIndex >= 0 ? _muscles[static_cast<std::size_t>(parentIndex)].rigidbody.Get() : nullptr;
        request.behaviour = behaviour;
        // The index is the place the muscle takes in push_back below. Nothing may be added to
        // _muscles in between, or hits would be reported for the wrong muscle.
        request.index = static_cast<int>(_muscles.size());
        request.layer = layer;
        request.collisionGroup = group;
        Rigidbody& body = MuscleFactory::Create(request);

        Muscle muscle;
        muscle.rigidbody = Ref<Rigidbody>(body);
        muscle.target = Ref<SceneObject>(bone);
        muscle.targetName = settings.bone;
        muscle.group = settings.group;
        muscle.index = request.index;
        muscle.parentIndex = parentIndex;
        built.emplace(settings.bone, muscle.index);
        _muscles.push_back(std::move(muscle));
        _poses.emplace_back();
        // Capture reads the target from _muscles and writes to _poses, so both entries have to be
        // in place first.
        Capture(_poses.size() - 1);
        // Frozen at this point: later captures replace rootRotation but leave the rest rotation
        // alone, and RestLocalDirection depends on that.
        _poses.back().restRootRotation = _poses.back().rootRotation;
    }
    _behaviour = Ref<PuppetBehaviour>(behaviour);
    _initiated = !_muscles.empty();
}

bool PuppetMaster::Capture(std::size_t index)
{
    const Transform& root = CharacterRoot().GetTransform();
    return Capture(index, glm::inverse(root.LocalToWorld()), glm::inverse(root.Rotation()));
}

// The two failures differ. A bone that is gone makes the pose invalid, so its muscle is no longer
// driven or shown; a non-finite pose leaves the capture untouched, so the last good one stays in
// use. All values are checked before the first is stored, so a capture is never half updated.
bool PuppetMaster::Capture(std::size_t index, const Mat4& worldToRoot, const Quat& inverseRootRotation)
{
    CapturedPose& pose = _poses[index];
    SceneObject* bone = _muscles[index].target.Get();
    if (bone == nullptr) {
        pose.valid = false;
        return false;
    }
    const Transform& t = bone->GetTransform();
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    if (!PuppetMasterFinite(position) || !PuppetMasterFinite(rotation) || !PuppetMasterFinite(t.LocalPosition())
        || !PuppetMasterFinite(t.LocalRotation())) {
        // Logged once per puppet, or a broken bone would fill the log every frame.
        if (!_warnedNonFinite) {
            spdlog::error("PuppetMaster '{}': bone '{}' has a non-finite pose; the puppet keeps its last good one", Owner().Name(),
                _muscles[index].targetName);
            _warnedNonFinite = true;
        }
        return false;
    }
    pose.localPosition = t.LocalPosition();
    pose.localRotation = t.LocalRotation();
    pose.worldPosition = position;
    pose.worldRotation = rotation;
    // Root-relative values let the physics steps that follow aim at this pose from wherever the
    // root has moved to since.
    pose.rootPosition = Vec3(worldToRoot * Vec4(position, 1.0f));
    pose.rootRotation = glm::normalize(inverseRootRotation * rotation);
    pose.valid = true;
    return true;
}

// Without this, a bone that nothing animates would be captured next time with the blend still on
// it, and the target would creep toward the muscle. Local poses do not depend on the order in
// which parents and children are restored. Bones that were not written are left alone, along with
// any change made to them since.
void PuppetMaster::RestoreAnimatedPose()
{
    if (!_bonesWritten) {
        return;
    }
    _bonesWritten = false;
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        CapturedPose& pose = _poses[i];
        if (!pose.written) {
            continue;
        }
        pose.written = false;
        if (SceneObject* bone = _muscles[i].target.Get()) {
            bone->GetTransform().SetLocalPose(pose.localPosition, pose.localRotation);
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
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        Capture(i, worldToRoot, inverseRootRotation);
    }
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        CapturedPose& pose = _poses[i];
        const float weight = MappingWeight(static_cast<int>(i));
        SceneObject* bone = _muscles[i].target.Get();
        const Rigidbody* body = _muscles[i].rigidbody.Get();
        // A bone with next to no mapping weight is not written at all, so a pinned puppet keeps
        // its animated bones exactly and has nothing to restore.
        if (weight <= 1e-4f || !pose.valid || bone == nullptr || body == nullptr) {
            continue;
        }
        const Transform& muscle = body->GetTransform();
        const Vec3 musclePosition = muscle.Position();
        const Quat muscleRotation = muscle.Rotation();
        if (!PuppetMasterFinite(musclePosition) || !PuppetMasterFinite(muscleRotation)) {
            continue;
        }
        // Blends from the captured pose, not from the bone's present one, which may already have
        // moved with a parent written earlier in this loop. Writing world poses with parents first
        // lets each child end up where its own blend puts it. At weight 0.75 the bone sits three
        // quarters of the way to the muscle.
        const Vec3 position = glm::mix(pose.worldPosition, musclePosition, weight);
        const Quat rotation = glm::normalize(glm::slerp(pose.worldRotation, muscleRotation, weight));
        bone->GetTransform().SetPositionAndRotation(position, rotation);
        pose.written = true;
        _bonesWritten = true;
    }
}

void PuppetMaster::FixedUpdate()
{
    if (!_initiated) {
        return;
    }
    const float step = Time::Current().DeltaTime();
    // The wanted velocities below are distances divided by step, so a zero step has to stop here.
    if (step <= 0.0f) {
        return;
    }
    // Either the puppet is still fully pinned and placing the bodies is all this step does, or
    // they are released and steered by velocity within the same step.
    if (_kinematicPin) {
        if (IsFullyPinned()) {
            PlaceKinematicMuscles(_jumpKinematic);
            _jumpKinematic = false;
            return;
        }
        ReleaseKinematicPin();
    }
    // With steps of 0.02 s the count reaches 0.24 after 12 steps and passes the 0.25 delay on the
    // 13th. Any step below full pin starts it over. A new puppet begins with the delay already
    // served and can switch on its first step.
    if (IsFullyPinned()) {
        _fullPinSeconds += step;
        if (_fullPinSeconds >= KINEMATIC_PIN_DELAY) {
            EnterKinematicPin();
            return;
        }
    } else {
        _fullPinSeconds = 0.0f;
    }
    const float strength = Strength();
    const Vec3 gravity = PhysicsWorld::HasCurrent() ? PhysicsWorld::Current().Gravity() : Vec3(0.0f);
    // The root's pose is read afresh in each step, so the targets travel with a character that
    // moves between two frames.
    const Transform& root = CharacterRoot().GetTransform();
    const Quat rootRotation = root.Rotation();
    const Mat4& rootMatrix = root.LocalToWorld();
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        const Muscle& muscle = _muscles[i];
        const CapturedPose& pose = _poses[i];
        Rigidbody* body = muscle.rigidbody.Get();
        // The puppet's own kinematic mode is off by now, so a body that is still kinematic belongs
        // to other code and is not steered.
        if (body == nullptr || body->IsKinematic() || !pose.valid) {
            continue;
        }
        const float pin = std::clamp(strength * _pinWeight * muscle.pinWeight, 0.0f, 1.0f);
        // A muscle that lost pin to a hit also goes limp for a moment, or its joint would hold
        // it where the animation wants it.
        const float turn = std::clamp(strength * _muscleWeight * muscle.pinWeight, 0.0f, 1.0f);
        if (pin <= 0.0f && turn <= 0.0f) {
            continue;
        }
        const Vec3 targetPosition = Vec3(rootMatrix * Vec4(pose.rootPosition, 1.0f));
        const Quat targetRotation = glm::normalize(rootRotation * pose.rootRotation);
        const Transform& node = body->GetTransform();
        const Vec3 position = node.Position();
        const Quat rotation = node.Rotation();
        if (pin > 0.0f) {
            // Steer the centre of mass to where it sits when the node is on its target, and
            // cancel the pull of gravity in proportion, so a pinned body rests on its target.
            const Vec3 centre = body->WorldCenterOfMass();
            // The centre's offset is taken into the body's own space and turned by the target
            // rotation. A centre 0.2 up the body's Y axis, with a target turned 90 degrees about
            // Z, belongs at targetPosition + (-0.2, 0, 0).
            const Vec3 centreTarget = targetPosition + targetRotation * (glm::inverse(rotation) * (centre - position));
            const Vec3 velocity = body->Velocity();
            const Vec3 wanted = (centreTarget - centre) / step;
            // wanted would close the gap in a single step, and pin sets how much of it replaces
            // the present velocity. A resting body 0.04 from its target, with a step of 0.02,
            // wants a speed of 2; at pin 0.5 it gets 1 and at pin 1 the full 2.
            Vec3 next = velocity + pin * (wanted - velocity);
            if (body->UseGravity()) {
                next -= pin * gravity * step;
            }
            body->SetVelocity(next);
        }
        if (turn > 0.0f) {
            const Vec3 spin = body->AngularVelocity();
            // Radians over seconds: the whole remaining turn within one step, blended in below the
            // same way as the velocity.
            const Vec3 wanted = PuppetMasterRotationBetween(rotation, targetRotation) / step;
            body->SetAngularVelocity(spin + turn * (wanted - spin));
        }
    }
}

// Exact comparisons with 1 work because the setters clamp to 1; a pin of 0.999 keeps the puppet
// simulated. A muscle without a valid capture also rules full pin out, as there is no pose to
// place it on. Without a behaviour the weights alone decide.
bool PuppetMaster::IsFullyPinned() const
{
    if (!_initiated || _dead || _strength < 1.0f || _pinWeight < 1.0f || _muscleWeight < 1.0f) {
        return false;
    }
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        if (_muscles[i].pinWeight < 1.0f || !_poses[i].valid) {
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
    // Has to match _muscles in size before PlaceKinematicMuscles runs, which looks up each muscle
    // in it.
    _madeKinematic.assign(_muscles.size(), false);
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        Rigidbody* body = _muscles[i].rigidbody.Get();
        // A muscle game code made kinematic is its business; it stays as it is on release.
        if (body == nullptr || body->IsKinematic()) {
            continue;
        }
        body->SetIsKinematic(true);
        _madeKinematic[i] = true;
        // The body is now placed directly, so its joint has nothing left to work out.
        if (Joint* joint = body->Owner().GetComponent<Joint>()) {
            joint->SetSolved(false);
        }
    }
    _kinematicPin = true;
    PlaceKinematicMuscles(false);
}

// Aims at the last captured pose carried along with the root, as FixedUpdate does, but sets it
// outright. Must run only while the kinematic pin is on, since _madeKinematic is empty otherwise.
void PuppetMaster::PlaceKinematicMuscles(bool jump)
{
    const Transform& root = CharacterRoot().GetTransform();
    const Quat rootRotation = root.Rotation();
    const Mat4& rootMatrix = root.LocalToWorld();
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        Rigidbody* body = _muscles[i].rigidbody.Get();
        if (body == nullptr || !_madeKinematic[i]) {
            continue;
        }
        const CapturedPose& pose = _poses[i];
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
    // Starts the delay over. Otherwise a puppet still at full pin would turn kinematic again on
    // the next step, and a push that took no pin away would never show.
    _fullPinSeconds = 0.0f;
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        Rigidbody* body = _muscles[i].rigidbody.Get();
        if (body == nullptr || !_madeKinematic[i]) {
            continue;
        }
        // The motion the animation gave it in the last step carries on, so a body let go
        // mid-swing keeps swinging instead of stopping dead.
        const Vec3 velocity = body->Velocity();
        const Vec3 spin = body->AngularVelocity();
        body->SetIsKinematic(false);
        body->SetVelocity(velocity);
        body->SetAngularVelocity(spin);
        if (Joint* joint = body->Owner().GetComponent<Joint>()) {
            joint->SetSolved(true);
        }
    }
    _madeKinematic.clear();
}

// Works in one direction only: it can end the kinematic mode but not begin it. Raising a weight
// back to 1 therefore has to wait for FixedUpdate to count out the delay.
void PuppetMaster::CheckKinematicPin()
{
    if (_kinematicPin && !IsFullyPinned()) {
        ReleaseKinematicPin();
    }
}

void PuppetMaster::SnapMusclesToTargets()
{
    for (std::size_t i = 0; i < _muscles.size(); ++i) {
        Rigidbody* body = _muscles[i].rigidbody.Get();
        if (body == nullptr || !_poses[i].valid) {
            continue;
        }
        // The targets come from the captures, so this holds even while the bones themselves show
        // the muscles.
        body->GetTransform().SetPositionAndRotation(TargetPosition(static_cast<int>(i)), TargetRotation(static_cast<int>(i)));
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

// Brings back the strength and each muscle's own pin; _pinWeight and _muscleWeight stay as they
// were set. _dead is cleared first, so Strength no longer reads 0 when the behaviour is called.
void PuppetMaster::Resurrect()
{
    _dead = false;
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

// Releasing first lets the bodies fall with the motion the animation gave them. With _dead set
// Strength is 0, so FixedUpdate stops steering and MappingWeight becomes 1: the bones then show
// the muscles entirely. The dropped pins also keep muscles loose until something raises them
// again.
void PuppetMaster::Kill()
{
    ReleaseKinematicPin();
    _dead = true;
    SetAllMusclePinWeights(0.0f);
    if (PuppetBehaviour* behaviour = Behaviour()) {
        behaviour->SetState(EPuppetState::UNPINNED);
    }
}

void PuppetMaster::Teleport(const Vec3& position, const Quat& rotation, bool moveRagdoll)
{
    if (!PuppetMasterFinite(position) || !PuppetMasterFinite(rotation)) {
        spdlog::error("PuppetMaster '{}': Teleport to a non-finite pose refused", Owner().Name());
        return;
    }
    // The muscles stay where they are in the world, and only the character root goes to the new
    // pose.
    if (!moveRagdoll) {
        MoveRootKeepingMuscles(position, glm::normalize(rotation));
        return;
    }
    // The muscles are children of the root's subtree: they move along with it.
    CharacterRoot().GetTransform().SetPositionAndRotation(position, glm::normalize(rotation));
    // Kinematic bodies would otherwise turn the distance of the teleport into a velocity at their
    // next placement.
    _jumpKinematic = _kinematicPin;
    if (Rigidbody* rootBody = CharacterRoot().GetComponent<Rigidbody>()) {
        rootBody->SetVelocity(Vec3(0.0f));
    }
    ZeroMuscleVelocities();
}

// The muscles sit below the root and would be dragged along, so their world poses are noted, the
// root is moved, and the poses are put back. Muscle velocities are not touched. The captures are
// relative to the root, so the targets do move with it at once.
void PuppetMaster::MoveRootKeepingMuscles(const Vec3& position, const Quat& rotation)
{
    if (!PuppetMasterFinite(position) || !PuppetMasterFinite(rotation)) {
        spdlog::error("PuppetMaster '{}': moving the character to a non-finite pose refused", Owner().Name());
        return;
    }
    std::vector<std::pair<Vec3, Quat>> kept;
    kept.reserve(_muscles.size());
    for (const Muscle& muscle : _muscles) {
        const Rigidbody* body = muscle.rigidbody.Get();
        // A muscle whose body is gone gets a filler entry, which keeps the list in step with
        // _muscles; the loop below skips it.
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

void PuppetMaster::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("targetRoot", _targetRoot);
    archive.Field("muscles", _settings);
    // The weights pass through local copies, so a bad value in the content never reaches the
    // members. When writing, the copies simply carry the current values out.
    float pin = _pinWeight;
    float muscle = _muscleWeight;
    archive.Field("pinWeight", pin);
    archive.Field("muscleWeight", muscle);
    archive.Field("layer", _layerName);
    if (!archive.IsReading()) {
        return;
    }
    // Stricter than SetPinWeight: 1.5 is reported and the previous weight stays, where the setter
    // would clamp it to 1.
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
