#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/reactions/dissolve/HittableDissolveCharacterItem.h"

namespace Quillmont::Engine {
class MuscleCollisionReceiver;
class PuppetMaster;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IForceBulletItem;

/// The dissolve hit item of a ragdoll character: the dissolve waits for the puppet's next late
/// step (with a puppet dissolver), and a pushing bullet knocks the struck muscle at once,
/// dead or alive, up and back from the character's point of view.
///
/// Content: those of `HittableDissolveCharacterItem`, plus `puppet` (the puppet master). Main
/// thread only.
class HittableDissolvePuppetCharacterItem : public HittableDissolveCharacterItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// The dissolve item's hit, then the push of a pushing bullet.
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    using HittableDissolveCharacterItem::SetHit;
    /// The push along the shot (no velocity reset, no state change of the puppet).
    virtual void SetHit(IForceBulletItem& bulletItem, IShotInfo& shotInfo);
    void Dissolve(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo, std::function<void()> callback) override;

    /// The struck muscle gets (0, 0.5, -0.25) in the character's space times `force`, with
    /// `unPin`, at the hit point; nothing when the hit is on no muscle.
    virtual void HitForce(const Engine::RaycastHit& hit, const Engine::Ray& fireRay, float unPin, float force);

protected:
    virtual void DeliverMuscleHit(Engine::MuscleCollisionReceiver& receiver, float unPin, const Engine::Vec3& force,
        const Engine::Vec3& position);

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
};

} // namespace Quillmont::PulpBlitz::Game
