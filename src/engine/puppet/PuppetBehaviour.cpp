/*
 * Moves a puppet between `PUPPET` and `UNPINNED` by setting strength and pin weights on its
 * `PuppetMaster`. Hits enter through `OnMuscleHit`, which adds up lost pin and drops the puppet at
 * the limit. `Update` then either heals pins and finishes a blend, or times how long the hips lie
 * still before calling `GetUp`. That returns to `PUPPET` at zero strength, and later updates raise
 * it so the bones slide from ragdoll to animation. Handlers may change the state in the middle of
 * a transition, so the state is written before events are raised.
 */
#include "engine/puppet/PuppetBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Archive.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillmont::Engine {

namespace {

// How far below the hips the ground is looked for, metres.
constexpr float GroundSearchDistance = 5.0f;

// A nearly vertical vector such as (0, 1, 0.0005) has no usable heading and gives zero, which
// `GetUp` tests for before it tries another direction.
Vec3 FlatDirection(const Vec3& v)
{
    const Vec3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    return length > 1e-3f ? flat / length : Vec3(0.0f);
}

} // namespace

PuppetBehaviour::PuppetBehaviour() = default;
PuppetBehaviour::~PuppetBehaviour() = default;

EPuppetState PuppetBehaviour::State() const
{
    return _state;
}

bool PuppetBehaviour::CanGetUp() const
{
    return _canGetUp;
}

void PuppetBehaviour::SetCanGetUp(bool value)
{
    _canGetUp = value;
    // The wait starts over, so a puppet that was held down must lie still for the full
    // `getUpDelay` once it may rise.
    _stillSeconds = 0.0f;
}

PuppetMaster* PuppetBehaviour::Master() const
{
    if (PuppetMaster* master = _master.Get()) {
        return master;
    }
    return Owner().GetComponent<PuppetMaster>();
}

void PuppetBehaviour::SetMaster(PuppetMaster* master)
{
    _master = Ref<PuppetMaster>(master);
    // Before `Awake` the reference alone is enough, because `Awake` makes the same call; a later
    // change has to reach the master's hit receivers from here.
    if (master != nullptr && HasAwoken()) {
        master->SetBehaviour(this);
    }
}

void PuppetBehaviour::SetAnimator(Animator* animator)
{
    _animator = Ref<Animator>(animator);
}

void PuppetBehaviour::Awake()
{
    if (PuppetMaster* master = Master()) {
        master->SetBehaviour(this);
    }
}

void PuppetBehaviour::SetState(EPuppetState state)
{
    if (state == _state) {
        return;
    }
    // The new state stands before any call out, so a handler of `onLoseBalance` that calls
    // `SetState` is compared with it and not with the old one.
    _state = state;
    _blending = false;
    _stillSeconds = 0.0f;
    PuppetMaster* master = Master();
    if (state == EPuppetState::UNPINNED) {
        if (master != nullptr) {
            master->SetStrength(0.0f);
            master->SetAllMusclePinWeights(0.0f);
        }
        onLoseBalance.Invoke();
        return;
    }
    _lostPin = 0.0f;
    if (master != nullptr) {
        master->SetStrength(1.0f);
        master->SetAllMusclePinWeights(1.0f);
    }
}

void PuppetBehaviour::Resurrect()
{
    // Written directly, because `SetState` would return early when the state is already `PUPPET`
    // and leave the pins and counters as they were. No event is raised.
    _state = EPuppetState::PUPPET;
    _canGetUp = true;
    _blending = false;
    _lostPin = 0.0f;
    _stillSeconds = 0.0f;
    if (PuppetMaster* master = Master()) {
        master->SetStrength(1.0f);
        master->SetAllMusclePinWeights(1.0f);
    }
}

void PuppetBehaviour::OnMuscleHit(int muscleIndex, float unPin, const Vec3& force, const Vec3& position)
{
    PuppetMaster* master = Master();
    if (master == nullptr) {
        return;
    }
    const std::span<const Muscle> muscles = master->Muscles();
    if (muscleIndex < 0 || static_cast<std::size_t>(muscleIndex) >= muscles.size()) {
        spdlog::warn("PuppetBehaviour '{}': hit on muscle {}, which does not exist; ignored", Owner().Name(), muscleIndex);
        return;
    }
    if (!std::isfinite(unPin) || !IsFinite(force) || !IsFinite(position)) {
        spdlog::error("PuppetBehaviour '{}': hit with a non-finite value refused", Owner().Name());
        return;
    }
    // A kinematic muscle ignores forces: the puppet becomes simulated first, so the hit moves it.
    master->ReleaseKinematicPin();
    const Muscle& muscle = muscles[static_cast<std::size_t>(muscleIndex)];
    if (Rigidbody* body = muscle.rigidbody.Get()) {
        body->AddForceAtPosition(force, position, EForceMode::FORCE);
    }
    if (_state != EPuppetState::PUPPET || master->IsDead()) {
        return;
    }
    // With the default resistance an `unPin` of 400 costs 0.4 pin, so a third such hit in quick
    // succession brings the total to 1.2, past the default limit of 1. The total counts hits on
    // all muscles together, and a negative `unPin` counts as zero.
    const float loss = std::max(unPin, 0.0f) * _collisionResistance;
    master->SetMusclePinWeight(muscleIndex, muscle.pinWeight - loss);
    _lostPin += loss;
    if (_lostPin >= _knockOutDistance) {
        SetState(EPuppetState::UNPINNED);
    }
}

int PuppetBehaviour::HipsIndex() const
{
    const PuppetMaster* master = Master();
    if (master == nullptr || master->Muscles().empty()) {
        return -1;
    }
    for (const Muscle& muscle : master->Muscles()) {
        if (muscle.group == EMuscleGroup::HIPS) {
            return muscle.index;
        }
    }
    return 0;
}

void PuppetBehaviour::Update()
{
    PuppetMaster* master = Master();
    if (master == nullptr || !master->IsInitiated()) {
        return;
    }
    const float dt = Time::Current().DeltaTime();
    if (_state == EPuppetState::PUPPET) {
        if (_blending) {
            _blendElapsed += dt;
            // Strength climbs in a straight line: 0.1 s into the default 0.5 s it is 0.2. A blend
            // time of zero finishes at once and avoids the division.
            const float t = _blendTime > 0.0f ? std::min(_blendElapsed / _blendTime, 1.0f) : 1.0f;
            master->SetStrength(t);
            _blending = t < 1.0f;
        }
        if (_pinRegainSpeed > 0.0f && dt > 0.0f) {
            for (const Muscle& muscle : master->Muscles()) {
                if (muscle.pinWeight < 1.0f) {
                    master->SetMusclePinWeight(muscle.index, muscle.pinWeight + _pinRegainSpeed * dt);
                }
            }
            // The total heals at the speed of a single muscle, so hits far enough apart do not add
            // up to a knock-out: at speed 1 a loss of 0.4 is forgotten after 0.4 s.
            _lostPin = std::max(0.0f, _lostPin - _pinRegainSpeed * dt);
        }
        return;
    }
    if (!_canGetUp || master->IsDead()) {
        _stillSeconds = 0.0f;
        return;
    }
    const int hips = HipsIndex();
    const Rigidbody* body = hips >= 0 ? master->Muscles()[static_cast<std::size_t>(hips)].rigidbody.Get() : nullptr;
    if (body == nullptr) {
        return;
    }
    if (glm::length(body->Velocity()) < STILL_SPEED) {
        _stillSeconds += dt;
    } else {
        _stillSeconds = 0.0f;
    }
    if (_stillSeconds >= _getUpDelay) {
        GetUp();
    }
}

// Relies on `Update` having found a master and a hips body, since neither is checked here. The
// hips pose is read before the events and the root move can change it.
void PuppetBehaviour::GetUp()
{
    PuppetMaster& master = *Master();
    const int hips = HipsIndex();
    const Transform& hipsNode = master.Muscles()[static_cast<std::size_t>(hips)].rigidbody->GetTransform();
    const Vec3 hipsPosition = hipsNode.Position();
    const Quat hipsRotation = hipsNode.Rotation();
    // Which way the character's front and head point now, from how they sat in the hips when
    // the puppet was built.
    const Vec3 front = hipsRotation * master.RestLocalDirection(hips, Vec3(0.0f, 0.0f, 1.0f));
    const Vec3 head = hipsRotation * master.RestLocalDirection(hips, Vec3(0.0f, 1.0f, 0.0f));
    const bool prone = front.y < 0.0f;
    // Up from the belly the character faces where its head was; up from the back, its feet.
    Vec3 facing = FlatDirection(prone ? head : -head);
    // With the head pointing straight up or down there is no heading in it, so the front axis
    // decides, and after that the root's own forward.
    if (facing == Vec3(0.0f)) {
        facing = FlatDirection(prone ? -front : front);
    }
    const Transform& root = master.CharacterRoot().GetTransform();
    if (facing == Vec3(0.0f)) {
        facing = FlatDirection(root.Forward());
    }
    const float groundY = GroundHeightBelow(hipsPosition, root.Position().y);

    // Set before the handlers run, so one of them can drop the puppet again with `SetState`, which
    // would ignore `UNPINNED` if that were still the state.
    _state = EPuppetState::PUPPET;
    _stillSeconds = 0.0f;
    _lostPin = 0.0f;
    _blending = true;
    _blendElapsed = 0.0f;
    // Full pins at zero strength leave the muscles loose for now; the blend in `Update` then has a
    // single value to raise.
    master.SetStrength(0.0f);
    master.SetAllMusclePinWeights(1.0f);

    if (prone) {
        onGetUpProne.Invoke();
    } else {
        onGetUpSupine.Invoke();
    }
    if (!Master() || Master() != &master || _state != EPuppetState::PUPPET) {
        return; // a handler took the puppet elsewhere
    }
    const Quat facingRotation = facing == Vec3(0.0f) ? root.Rotation() : LookRotation(facing);
    // The root goes to the ground under the hips while the muscles stay where they lie, so the
    // animation starts at the body's own place.
    master.MoveRootKeepingMuscles(Vec3(hipsPosition.x, groundY, hipsPosition.z), facingRotation);
    if (Animator* animator = _animator.Get(); animator != nullptr && animator->IsActiveAndEnabled()) {
        animator->Play(prone ? _getUpProneState : _getUpSupineState, 0, 0.0f);
    }
}

float PuppetBehaviour::GroundHeightBelow(const Vec3& point, float fallback) const
{
    const PuppetMaster* master = Master();
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (world == nullptr || master == nullptr) {
        return fallback;
    }
    PhysicsWorld& physics = *world;
    const Rigidbody* anyMuscle = master->Muscles().front().rigidbody.Get();
    const int layer = anyMuscle != nullptr ? anyMuscle->Owner().Layer() : Owner().Layer();
    std::array<RaycastHit, 16> hits;
    const Ray ray{point, Vec3(0.0f, -1.0f, 0.0f)};
    const int count = physics.RaycastNonAlloc(ray, hits, GroundSearchDistance, physics.Layers().CollisionMask(layer));
    const Rigidbody* ownRoot = master->CharacterRoot().GetComponent<Rigidbody>();
    for (int i = 0; i < count; ++i) {
        const Rigidbody* hitBody = hits[static_cast<std::size_t>(i)].rigidbody.Get();
        // The root's own rigid body is passed over as well as the muscles, or the character could
        // be set down on itself.
        bool own = hitBody != nullptr && hitBody == ownRoot;
        for (const Muscle& muscle : master->Muscles()) {
            own = own || (hitBody != nullptr && muscle.rigidbody.Get() == hitBody);
        }
        if (!own) {
            return hits[static_cast<std::size_t>(i)].point.y;
        }
    }
    return fallback;
}

void PuppetBehaviour::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("master", _master);
    archive.Field("animator", _animator);
    archive.Field("knockOutDistance", _knockOutDistance);
    archive.Field("collisionResistance", _collisionResistance);
    archive.Field("getUpDelay", _getUpDelay);
    archive.Field("blendTime", _blendTime);
    archive.Field("pinRegainSpeed", _pinRegainSpeed);
    archive.Field("getUpProneState", _getUpProneState);
    archive.Field("getUpSupineState", _getUpSupineState);
    if (!archive.IsReading()) {
        return;
    }
    // A rejected value, NaN included, is replaced by the same number the member starts with, so
    // reading goes on with a usable setting.
    auto keepNonNegative = [&](const char* key, float& value, float fallback) {
        if (!std::isfinite(value) || value < 0.0f) {
            archive.ErrorAt(key, "must be zero or more");
            value = fallback;
        }
    };
    keepNonNegative("knockOutDistance", _knockOutDistance, 1.0f);
    keepNonNegative("collisionResistance", _collisionResistance, 0.001f);
    keepNonNegative("getUpDelay", _getUpDelay, 1.5f);
    keepNonNegative("blendTime", _blendTime, 0.5f);
    keepNonNegative("pinRegainSpeed", _pinRegainSpeed, 1.0f);
}

} // namespace Quillmont::Engine
