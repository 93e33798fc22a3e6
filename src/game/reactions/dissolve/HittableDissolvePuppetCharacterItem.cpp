/*
 * Adds puppet handling to the dissolving hit item. A hit first takes the base class's path, whose
 * call to the virtual Dissolve lands in the override here; a bullet that also carries force then
 * pushes the struck muscle through HitForce and DeliverMuscleHit. Both effects can follow from one
 * hit.
 */
#include "game/reactions/dissolve/HittableDissolvePuppetCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/hits/MuscleHits.h"
#include "game/reactions/ramps/PuppetCharacterDissolver.h"
#include "game/weapons/bullets/IDissolveBulletItem.h"
#include "game/weapons/bullets/IForceBulletItem.h"
#include "game/weapons/guns/IShotInfo.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void HittableDissolvePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    HittableDissolveCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
}

void HittableDissolvePuppetCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    HittableDissolveCharacterItem::SetHit(bulletItem, shotInfo);
    // Tested separately from the base hit and whatever its outcome, so a dead character's body
    // still reacts to shots.
    if (auto* force = dynamic_cast<IForceBulletItem*>(&bulletItem)) {
        SetHit(*force, shotInfo);
    }
}

void HittableDissolvePuppetCharacterItem::SetHit(IForceBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const std::optional<Engine::RaycastHit>& hit = shotInfo.GetHitRaycastHit();
    const std::optional<Engine::Ray>& hitRay = shotInfo.GetHitRay();
    // The push needs both the struck point and the ray; a shot lacking either one pushes nothing.
    if (!hit.has_value() || !hitRay.has_value()) {
        return;
    }
    HitForce(*hit, ForceRayOf(*hit, *hitRay), bulletItem.GetUnpin(), bulletItem.GetForce());
}

void HittableDissolvePuppetCharacterItem::Dissolve(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo,
    std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("HittableDissolvePuppetCharacterItem -> Dissolve");
    // Null both when no dissolver is set and when it is not a puppet one; the base version then
    // handles either case.
    auto* dissolver = dynamic_cast<PuppetCharacterDissolver*>(GetCharacterDissolver());
    if (dissolver == nullptr) {
        HittableDissolveCharacterItem::Dissolve(bulletItem, shotInfo, std::move(callback));
        return;
    }
    std::function<void()> done =
        DissolveCompletion(bulletItem.GetDissolvedMaterial(), bulletItem.GetDisableAfterDissolve(), std::move(callback));
    // The completion is the same as the base's, so only the way the ramp starts differs; the
    // puppet is passed along for that.
    dissolver->Dissolve(_puppet.Get(), GetRenderers(), bulletItem.GetDissolveMaterial(), std::move(done));
}

void HittableDissolvePuppetCharacterItem::HitForce(const Engine::RaycastHit& hit, const Engine::Ray& /*fireRay*/, float unPin,
    float force)
{
    Engine::MuscleCollisionReceiver* receiver = FindMuscleReceiver(hit);
    if (receiver == nullptr) {
        return;
    }
    const BaseCharacterController* character = GetCharacterController();
    // The character's move transform sets what counts as up and back; without a character this
    // item's own transform stands in.
    const Engine::Transform& space = character != nullptr ? character->GetMoveTransform() : GetTransform();
    // The direction is fixed in that space and scaled by force: a force of 10 gives (0, 5, -2.5)
    // before it is turned into world space.
    DeliverMuscleHit(*receiver, unPin, space.TransformDirection(Engine::Vec3(0.0f, 0.5f, -0.25f)) * force, hit.point);
}

// A separate virtual step, so a subclass can change how the push is delivered and keep the muscle
// lookup and direction.
void HittableDissolvePuppetCharacterItem::DeliverMuscleHit(Engine::MuscleCollisionReceiver& receiver, float unPin,
    const Engine::Vec3& force, const Engine::Vec3& position)
{
    receiver.Hit(unPin, force, position);
}

} // namespace Quillmont::PulpBlitz::Game
