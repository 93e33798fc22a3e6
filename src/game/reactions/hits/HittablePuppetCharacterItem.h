#pragma once

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/puppet/EMuscleGroup.h"
#include "engine/puppet/EPuppetState.h"
#include "engine/puppet/Muscle.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/routine/Routine.h"
#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/weapons/hits/IForceHittableItem.h"

#include <map>
#include <span>

namespace Quillmont::PulpBlitz::Game {

class IForceBulletItem;

/// The hit receiver of an active-ragdoll character: the plain character hit, then a pushing
/// bullet (knife, fireball, freezeball) knocks the ragdoll loose and shoves the struck muscle.
/// The push waits a frame and then for the end of that frame, so it lands after the ragdoll's
/// own update; it is dropped when the item's object is switched off meanwhile.
///
/// The push of a muscle is its group's entry in `damageForces`, authored in the character's
/// move-node space with z pointing back at the shooter (it is negated), turned into the world
/// and scaled by the bullet's force.
///
/// Content, besides `HittableCharacterItem`'s: `puppet` (the `PuppetMaster`),
/// `puppetBehaviour`, `damageForceOnlyIfAlive` [false] (no push for the hit that kills, nor
/// for the dead), `damageForces` ({"HIPS": [x, y, z], ...}; a group left out pushes nothing).
/// Main thread only.
class HittablePuppetCharacterItem : public HittableCharacterItem, public virtual IForceHittableItem {
public:
    void Visit(Engine::Archive& archive) override;

    using HittableCharacterItem::SetHit;
    /// The character hit, then the push for a pushing bullet while the character is alive (or
    /// always, unless `damageForceOnlyIfAlive`).
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// Stops the character's body and starts the push from the shot's hit point along the hit
    /// ray; nothing when the shot recorded no hit.
    void SetHit(IForceBulletItem& bulletItem, IShotInfo& shotInfo) override;

    /// Starts `HitForceRoutine` on this component (refused while its object is off).
    void StartHitForce(const Engine::RaycastHit& hit, const Engine::Ray& forceRay, float unPin, float force);
    /// Shoves the muscle whose body the hit collider belongs to; nothing when that body has no
    /// muscle receiver.
    void HitForce(const Engine::RaycastHit& hit, const Engine::Ray& forceRay, float unPin, float force);

    /// The authored push of `group` (zero when absent), as written in content.
    [[nodiscard]] Engine::Vec3 GetDamageForce(Engine::EMuscleGroup group) const;
    void SetDamageForce(Engine::EMuscleGroup group, const Engine::Vec3& value) { _damageForces[group] = value; }
    void SetDamageForceOnlyIfAlive(bool value) { _damageForceOnlyIfAlive = value; }
    void SetPuppet(Engine::PuppetMaster* puppet, Engine::PuppetBehaviour* behaviour);

protected:
    /// Next frame, end of that frame: the puppet goes (back to `PUPPET` and then) `UNPINNED`,
    /// then `HitForce`.
    virtual Engine::Routine HitForceRoutine(Engine::RaycastHit hit, Engine::Ray forceRay, float unPin, float force);

    // The puppet as the item sees it. Without a puppet there are no muscles; without a
    // behaviour the state reads `PUPPET` and setting it does nothing.
    [[nodiscard]] virtual std::span<const Engine::Muscle> GetMuscles() const;
    [[nodiscard]] virtual Engine::EPuppetState GetPuppetState() const;
    virtual void SetPuppetState(Engine::EPuppetState state);
    virtual void DeliverMuscleHit(Engine::MuscleCollisionReceiver& receiver, float unPin, const Engine::Vec3& force,
        const Engine::Vec3& position);

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
    Engine::Ref<Engine::PuppetBehaviour> _puppetBehaviour;
    bool _damageForceOnlyIfAlive = false;
    std::map<Engine::EMuscleGroup, Engine::Vec3> _damageForces;
};

} // namespace Quillmont::PulpBlitz::Game
