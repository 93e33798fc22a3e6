/*
 * Spins a blade container in flight, poses it at the strike and supplies the plane and push for
 * cutting the target. The container is separate from the flying node, so the spin leaves the node
 * that GetPlane reads unturned. Each override runs its base step as well, and its place before or
 * after that step matters.
 */
#include "game/weapons/bullets/KnifeBulletItem.h"

#include "engine/asset/Archive.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/weapons/bullets/PostSliceForceOf.h"
#include "game/weapons/hits/ISliceableHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Plane KnifeBulletItem::GetPlane() const
{
    const Engine::Transform& node = GetTransform();
    // With a level right of (1, 0, 0) and an offset of 0.3 the normal becomes (1, 0.3, 0), a tilt
    // of about 17 degrees.
    Engine::Vec3 normal = node.Right();
    // Every cut tilts a little, so no two look alike.
    normal.y += Engine::Random::Range(-0.3f, 0.3f);
    return Engine::Plane(normal, node.Position());
}

PostSliceForce KnifeBulletItem::GetPostSliceForce(ISliceableHittableItem& item, IShotInfo& shotInfo) const
{
    return PostSliceForceOf(GetForce() * 0.2f, item.GetTargetTransform(), shotInfo, GetTransform().Position());
}

IHittableItem* KnifeBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return Refine<ISliceableHittableItem>(BaseForceSolidBulletItem::GetHittableItem(node));
}

void KnifeBulletItem::HandleCollisionHit(const Engine::RaycastHit& hit, const Engine::Ray& hitRay)
{
    // The pose is set before the base step, so whatever that step triggers already finds the blade
    // in its strike pose.
    if (Engine::SceneObject* container = _containerTransform.Get()) {
        container->GetTransform().SetLocalEulerAngles(_hitRotation);
    }
    BaseForceSolidBulletItem::HandleCollisionHit(hit, hitRay);
}

void KnifeBulletItem::Restart(bool full)
{
    BaseForceSolidBulletItem::Restart(full);
    if (Engine::SceneObject* container = _containerTransform.Get()) {
        // The identity rotation (w first) clears the spin or strike pose left by the previous
        // throw, for partial restarts too.
        container->GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void KnifeBulletItem::Update()
{
    BaseForceSolidBulletItem::Update();
    // Read after the base update, which may have switched the knife off; an inactive knife must
    // not turn further.
    if (!IsActive()) {
        return;
    }
    if (Engine::SceneObject* container = _containerTransform.Get()) {
        container->GetTransform().Rotate(_rotationVector * Engine::Time::Current().DeltaTime(), true);
    }
}

void KnifeBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseForceSolidBulletItem::OnHit(item, shotInfo);
    if (auto* sliceable = dynamic_cast<ISliceableHittableItem*>(&item)) {
        OnSliceableHittableItemHit(*sliceable, shotInfo);
    }
}

void KnifeBulletItem::OnSliceableHittableItemHit(ISliceableHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

void KnifeBulletItem::Visit(Engine::Archive& archive)
{
    BaseForceSolidBulletItem::Visit(archive);
    archive.Field("containerTransform", _containerTransform);
    archive.Field("rotationVector", _rotationVector);
    archive.Field("hitRotation", _hitRotation);
}

} // namespace Quillmont::PulpBlitz::Game
