/*
 * Runs the plain character hit and then, for a bullet that carries force, shoves the struck muscle
 * of the ragdoll a little later. The push goes from SetHit through StartHitForce into
 * HitForceRoutine, which waits, unpins the puppet and calls HitForce to find the muscle and work
 * out the force. Hit point, unpin and force are captured at the moment of impact, so the routine
 * never goes back to the bullet or the shot. Muscles and puppet state are reached through virtual
 * accessors that cope with a missing puppet or behaviour.
 */
#include "game/reactions/hits/HittablePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/hits/MuscleHits.h"
#include "game/weapons/bullets/IForceBulletItem.h"
#include "game/weapons/guns/IShotInfo.h"

#include <cmath>

namespace Quillmont::PulpBlitz::Game {

void HittablePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    HittableCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
    archive.Field("puppetBehaviour", _puppetBehaviour);
    archive.Field("damageForceOnlyIfAlive", _damageForceOnlyIfAlive);
    archive.Field("damageForces", _damageForces);
}

void HittablePuppetCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    // Damage comes first, so the life test below judges the character as this hit left it. The
    // bullet may already be switched off by then, so its unpin and force must stay readable after
    // SetActive(false, false).
    HittableCharacterItem::SetHit(bulletItem, shotInfo);
    auto* forceBullet = dynamic_cast<IForceBulletItem*>(&bulletItem);
    if (forceBullet != nullptr && (IsCharacterAlive() || !_damageForceOnlyIfAlive)) {
        SetHit(*forceBullet, shotInfo);
    }
}

void HittablePuppetCharacterItem::SetHit(IForceBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (BaseCharacterController* character = GetCharacterController()) {
        if (Engine::Rigidbody* body = character->GetMoveRigidbody()) {
            // This comes before the check for a recorded hit, so the body is stopped even when no
            // push follows.
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    }
    const std::optional<Engine::RaycastHit>& hit = shotInfo.GetHitRaycastHit();
    const std::optional<Engine::Ray>& hitRay = shotInfo.GetHitRay();
    if (!hit.has_value() || !hitRay.has_value()) {
        return;
    }
    StartHitForce(*hit, ForceRayOf(*hit, *hitRay), bulletItem.GetUnpin(), bulletItem.GetForce());
}

void HittablePuppetCharacterItem::StartHitForce(const Engine::RaycastHit& hit, const Engine::Ray& forceRay, float unPin,
    float force)
{
    Engine::StartRoutine(*this, HitForceRoutine(hit, forceRay, unPin, force));
}

// The hit and the ray are taken by value because a coroutine keeps its parameters across each
// co_await; references could dangle once SetHit has returned.
Engine::Routine HittablePuppetCharacterItem::HitForceRoutine(Engine::RaycastHit hit, Engine::Ray forceRay, float unPin,
    float force)
{
    co_await Engine::NextFrame();
    // After rendering: the ragdoll has done its own update for this frame.
    co_await Engine::EndOfFrame();
    // A puppet in another state, for example still unpinned by an earlier hit, is set to PUPPET
    // first, so that UNPINNED is requested from the same starting state for each push.
    if (GetPuppetState() != Engine::EPuppetState::PUPPET) {
        SetPuppetState(Engine::EPuppetState::PUPPET);
    }
    SetPuppetState(Engine::EPuppetState::UNPINNED);
    HitForce(hit, forceRay, unPin, force);
}

void HittablePuppetCharacterItem::HitForce(const Engine::RaycastHit& hit, const Engine::Ray& /*forceRay*/, float unPin,
    float force)
{
    Engine::MuscleCollisionReceiver* receiver = FindMuscleReceiver(hit);
    if (receiver == nullptr) {
        return;
    }
    const std::span<const Engine::Muscle> muscles = GetMuscles();
    const int index = receiver->MuscleIndex();
    // Without a puppet the span is empty, so each index is refused here before the muscle is read.
    if (index < 0 || static_cast<std::size_t>(index) >= muscles.size()) {
        return;
    }
    Engine::Vec3 local = GetDamageForce(muscles[static_cast<std::size_t>(index)].group);
    // With an authored push of (0, 1, 2) and a force of 10, the flipped vector is (0, 1, -2), and
    // a move node without rotation gives (0, 10, -20) in the world. The direction thus follows the
    // character's facing and the muscle's group, not the path of the shot.
    local.z = -local.z;
    const BaseCharacterController* character = GetCharacterController();
    const Engine::Transform& space = character != nullptr ? character->GetMoveTransform() : GetTransform();
    DeliverMuscleHit(*receiver, unPin, space.TransformDirection(local) * force, hit.point);
}

Engine::Vec3 HittablePuppetCharacterItem::GetDamageForce(Engine::EMuscleGroup group) const
{
    const auto found = _damageForces.find(group);
    // A zero push does not cancel the hit: HitForce still delivers the unpin to the muscle, only
    // without force.
    return found != _damageForces.end() ? found->second : Engine::Vec3(0.0f);
}

void HittablePuppetCharacterItem::SetPuppet(Engine::PuppetMaster* puppet, Engine::PuppetBehaviour* behaviour)
{
    _puppet = Engine::Ref<Engine::PuppetMaster>(puppet);
    _puppetBehaviour = Engine::Ref<Engine::PuppetBehaviour>(behaviour);
}

std::span<const Engine::Muscle> HittablePuppetCharacterItem::GetMuscles() const
{
    if (const Engine::PuppetMaster* puppet = _puppet.Get()) {
        return puppet->Muscles();
    }
    return {};
}

Engine::EPuppetState HittablePuppetCharacterItem::GetPuppetState() const
{
    const Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get();
    return behaviour != nullptr ? behaviour->State() : Engine::EPuppetState::PUPPET;
}

void HittablePuppetCharacterItem::SetPuppetState(Engine::EPuppetState state)
{
    if (Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
        behaviour->SetState(state);
    }
}

void HittablePuppetCharacterItem::DeliverMuscleHit(Engine::MuscleCollisionReceiver& receiver, float unPin,
    const Engine::Vec3& force, const Engine::Vec3& position)
{
    receiver.Hit(unPin, force, position);
}

} // namespace Quillmont::PulpBlitz::Game
