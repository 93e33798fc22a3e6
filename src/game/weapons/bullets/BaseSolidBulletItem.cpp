#include "game/weapons/bullets/BaseSolidBulletItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/weapons/guns/IShotInfo.h"
#include "game/weapons/hits/ISolidHittableItem.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void BaseSolidBulletItem::SetHitTarget(IShotInfo& shotInfo)
{
    const std::optional<Engine::RaycastHit>& hit = shotInfo.GetHitRaycastHit();
    if (!hit.has_value()) {
        return;
    }
    Engine::Transform& node = GetTransform();
    if (Engine::Transform* target = hit->HitTransform()) {
        // Local values kept, then the pose set in world space: the knife ends up exactly at
        // the hit point whatever the target's scale, and scales with the target from now on.
        Owner().SetParent(&target->Owner(), false);
    }
    node.SetLocalScale(Engine::Vec3(1.0f));
    node.SetPosition(hit->point);
    const std::optional<Engine::Ray>& ray = shotInfo.GetHitRay();
    if (ray.has_value() && glm::length(ray->direction) > 0.0f) {
        node.SetForward(glm::normalize(ray->direction));
    }
}

IHittableItem* BaseSolidBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return Refine<ISolidHittableItem>(BaseBulletItem::GetHittableItem(node));
}

void BaseSolidBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseBulletItem::OnHit(item, shotInfo);
    if (auto* solid = dynamic_cast<ISolidHittableItem*>(&item)) {
        OnSolidHittableItemHit(*solid, shotInfo);
    }
}

void BaseSolidBulletItem::OnSolidHittableItemHit(ISolidHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

} // namespace Quillmont::PulpBlitz::Game
